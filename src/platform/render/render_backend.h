#pragma once
// What draws the gathered frame: OpenGL into a window, or nothing at all when headless.
#include "platform/core/result.h"
#include "platform/render/image.h"
#include "platform/render/screen.h"

namespace tank {

struct RenderFrame;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Size of the output in pixels (the window's drawable area).
    virtual glm::ivec2 OutputSize() const = 0;
    /// Draws `frame` and shows it.
    virtual void Draw(const RenderFrame& frame) = 0;
    /// The last frame shown, as it was shown.
    virtual Result<Image> CaptureFrame() = 0;
    /// Draw calls the last Draw made.
    virtual int DrawCalls() const { return 0; }
    /// False when nothing is ever seen: the renderer then builds no draw list and no overlay for it.
    virtual bool ShowsFrames() const { return true; }
};

/// Headless: nothing is shown, so nothing is gathered either.
class NullBackend final : public RenderBackend {
public:
    glm::ivec2 OutputSize() const override { return Screen::kHeadlessSize; }
    void Draw(const RenderFrame&) override {}
    Result<Image> CaptureFrame() override { return Error{"no window to capture: running headless"}; }
    bool ShowsFrames() const override { return false; }
};

/// Draws nothing, but has every frame built as for a window of the headless size: for tests and tools that read
/// the renderer's LastFrame and LastOverlay.
class RecordingBackend final : public RenderBackend {
public:
    glm::ivec2 OutputSize() const override { return Screen::kHeadlessSize; }
    void Draw(const RenderFrame&) override {}
    Result<Image> CaptureFrame() override { return Error{"no window to capture: running headless"}; }
};

}  // namespace tank
