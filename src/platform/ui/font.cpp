/*
 * Finds one typeface through fontconfig, opens it with SDL2_ttf and answers metrics and glyph
 * pictures for single characters at whatever pixel size the caller names. One TTF handle serves
 * all sizes, so each query first switches it with UseSize; that current size is shared state, and
 * calls must not overlap on several threads. When the constructor leaves _face null, metrics come
 * from arithmetic on the pixel size and Draw returns false.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace tank::ui {
namespace {

constexpr const char* kPattern = "sans:lang=zh-cn";
// Only the size the face is opened at; UseSize changes it on the first request for another.
constexpr int kOpenSize = 32;

struct FoundFace {
    std::string File;
    int Index = 0;
    bool CoversChinese = false;
};

/// What fontconfig picks for the pattern; an empty file when it picks nothing.
FoundFace FindFace() {
    FoundFace found;
    // This loads a separate configuration owned by the function, so every path past the null check
    // must reach FcConfigDestroy.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kPattern));
    if (pattern) {
        // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // The match is the nearest font, not necessarily one with the requested language, which is
        // why the languages are checked separately below.
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            // The string belongs to the pattern, so it is copied into File before match is
            // destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found.File = reinterpret_cast<const char*>(file);
            // One file can hold several faces; if the pattern has no index, Index keeps its 0, the
            // first face.
            FcPatternGetInteger(match, FC_INDEX, 0, &found.Index);
            FcLangSet* languages = nullptr;
            if (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch && languages)
                found.CoversChinese =
                    FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

bool IsWide(char32_t character) {
    // CJK, kana, hangul and full-width forms take a whole em; everything else about half.
    return (character >= 0x1100 && character <= 0x115F) || (character >= 0x2E80 && character <= 0xA4CF) ||
           (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFE30 && character <= 0xFE4F) || (character >= 0xFF00 && character <= 0xFF60) ||
           (character >= 0xFFE0 && character <= 0xFFE6) || character >= 0x20000;
}

}  // namespace

struct Font::Face {
    TTF_Font* Handle = nullptr;
};

Font& Font::Shared() {
    static Font font;
    return font;
}

Font::Font() {
    const FoundFace found = FindFace();
    if (found.File.empty()) {
        Log::Warning("No font matches \"{}\": UI text is measured with fixed advances and not drawn", kPattern);
        return;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning("Cannot start SDL2_ttf ({}): UI text is measured with fixed advances and not drawn",
                     TTF_GetError());
        return;
    }
    TTF_Font* handle = TTF_OpenFontIndex(found.File.c_str(), kOpenSize, found.Index);
    if (!handle) {
        Log::Warning("Cannot open font {} face {} ({}): UI text is measured with fixed advances and not drawn",
                     found.File, found.Index, TTF_GetError());
        TTF_Quit();
        return;
    }
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    _face = new Face{handle};
    // Set only once the open has succeeded, so FaceFile stays empty whenever HasFace is false.
    _file = found.File;
    _size = kOpenSize;
    if (!found.CoversChinese) Log::Warning("Font {} may not cover Chinese text", found.File);
    Log::Info("UI font: {} (face {})", found.File, found.Index);
}

// The handle must be closed while SDL2_ttf is still running, so TTF_Quit comes last.
Font::~Font() {
    if (!_face) return;
    TTF_CloseFont(_face->Handle);
    delete _face;
    TTF_Quit();
}

// Needs an open face: callers return early without one and raise the size to at least 1.
void Font::UseSize(int pixelSize) {
    // A size change makes SDL2_ttf drop its cached glyphs, so repeated requests for one size stop
    // here.
    if (pixelSize == _size) return;
    TTF_SetFontSize(_face->Handle, pixelSize);
    _size = pixelSize;
}

int Font::LineHeight(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    // Size 32 gives 38.4, rounded up to 39.
    if (!_face) return static_cast<int>(std::ceil(pixelSize * 1.2f));
    UseSize(pixelSize);
    return TTF_FontLineSkip(_face->Handle);
}

int Font::Advance(int pixelSize, char32_t character) {
    pixelSize = std::max(pixelSize, 1);
    // Halves round up: at size 15 a Latin letter takes 8 pixels and a CJK character 15.
    if (!_face) return IsWide(character) ? pixelSize : (pixelSize + 1) / 2;
    UseSize(pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_face->Handle, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

int Font::Kerning(int pixelSize, char32_t previous, char32_t character) {
    if (!_face) return 0;
    UseSize(std::max(pixelSize, 1));
    return TTF_GetFontKerningSizeGlyphs32(_face->Handle, previous, character);
}

bool Font::Draw(int pixelSize, char32_t character, Bitmap& out) {
    // Cleared first, so each early return leaves an empty bitmap rather than the previous glyph.
    out = Bitmap{};
    if (!_face) return false;
    UseSize(std::max(pixelSize, 1));
    // Drawn in opaque white because only the alpha channel is read.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(_face->Handle, character, SDL_Color{255, 255, 255, 255});
    if (!surface) return false;
    // Blended glyphs come as 32-bit ARGB covering the whole line height from the pen; only the ink is kept.
    SDL_LockSurface(surface);
    const auto alphaAt = [surface](int x, int y) {
        // Rows lie pitch bytes apart, which can be more than four times the width.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
        return static_cast<uint8_t>((pixel & surface->format->Amask) >> surface->format->Ashift);
    };
    // The bounds start inside out. Without any ink maxX stays -1, the block below is skipped and
    // the width of 0 makes the result false.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX >= minX) {
        // Both bounds are inclusive: ink in columns 3 to 7 gives a width of 5 and an OffsetX of 3.
        out.Width = maxX - minX + 1;
        out.Height = maxY - minY + 1;
        out.OffsetX = minX;
        out.OffsetY = minY;
        out.Coverage.resize(static_cast<size_t>(out.Width) * out.Height);
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x)
                out.Coverage[static_cast<size_t>(y) * out.Width + x] = alphaAt(minX + x, minY + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out.Width > 0;
}

}  // namespace tank::ui
