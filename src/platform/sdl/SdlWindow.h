#pragma once

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandles.h"

namespace fm {

class DebugLog;

// The game's window: portrait, resizable, the 9:16 canvas letterboxed inside it; F11 toggles fullscreen.
// It keeps track of its size and of whether it has the focus (the game pauses without it).
class SdlWindow {
public:
    explicit SdlWindow(DebugLog& log, int width = 540, int height = 960);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return _renderer != nullptr; }
    // True when no display could be reached: SDL fell back to a driver that shows nothing, which nobody
    // asked for through SDL_VIDEODRIVER.
    bool noDisplay() const { return _noDisplay; }
    SDL_Renderer* renderer() const { return _renderer.get(); }
    // The canvas in drawing pixels, and in window points (where pointer positions are given).
    const Letterbox& pixels() const { return _pixels; }
    const Letterbox& points() const { return _points; }
    bool focused() const { return _focused; }
    // The refresh rate of the window's display; 60 when the display does not say.
    int refreshRate() const;
    // True when frames are drawn in software straight into the window's surface, which keeps the frame shown
    // until it is drawn over: a frame may then draw only what changed.
    bool keepsFrames() const { return _keepsFrames; }
    // Shows the frame drawn: only `changed` of it when the window keeps frames, nothing when that is empty.
    void Present(const SDL_Rect& changed);

    // Follows size, focus and F11. True when the drawing size changed.
    bool Handle(const SDL_Event& e);
    void ToggleFullscreen();

private:
    static void PresentSoftwareDirectly();
    void Measure();

    DebugLog& _log;
    bool _videoStarted = false;
    bool _noDisplay = false;
    WindowPtr _window;
    RendererPtr _renderer;
    Letterbox _pixels;
    Letterbox _points;
    bool _focused = true;
    bool _keepsFrames = false;
};

} // namespace fm
