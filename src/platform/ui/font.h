#pragma once
// The UI's typeface: the face fontconfig picks for "sans:lang=zh-cn" (so Chinese shows), opened with SDL2_ttf at
// whatever pixel sizes the texts need. Without such a face (a bare machine, a failed open) it measures with fixed
// advances (half the size for Latin, the whole size for CJK) and draws nothing, which keeps layout and hit
// testing working headless; that is logged once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tank::ui {

class Font {
public:
    /// A glyph drawn as coverage, trimmed to its ink.
    struct Bitmap {
        int Width = 0;
        int Height = 0;
        /// From the pen position and the top of the line to the bitmap's top left, pixels (y down).
        int OffsetX = 0;
        int OffsetY = 0;
        /// Width × Height bytes, top row first.
        std::vector<uint8_t> Coverage;
    };

    /// The UI's font, found and opened on first use.
    static Font& Shared();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// A face was found and opened.
    bool HasFace() const { return _face != nullptr; }
    /// The face's file, empty without one.
    const std::string& FaceFile() const { return _file; }

    /// Distance between the tops of two lines at `pixelSize`, pixels.
    int LineHeight(int pixelSize);
    /// How far the pen moves past `character`, pixels.
    int Advance(int pixelSize, char32_t character);
    /// Extra pen movement between two characters (usually 0 or negative), pixels.
    int Kerning(int pixelSize, char32_t previous, char32_t character);
    /// Draws `character`; false (and an empty bitmap) without a face or for an empty glyph (a space).
    bool Draw(int pixelSize, char32_t character, Bitmap& out);

private:
    Font();
    /// Sets the face to `pixelSize` unless it already is.
    void UseSize(int pixelSize);

    struct Face;  // TTF_Font
    Face* _face = nullptr;
    std::string _file;
    int _size = 0;
};

}  // namespace tank::ui
