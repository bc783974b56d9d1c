#include "platform/sdl/SdlWindow.h"

#include <string>
#include <string_view>

#include "engine/system/DebugLog.h"

namespace fm {

SdlWindow::SdlWindow(DebugLog& log, int width, int height) : _log(log) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _log.LogWarning(std::string("window: cannot start SDL video: ") + SDL_GetError());
        return;
    }
    _videoStarted = true;
    // Without X11 or Wayland SDL settles on its offscreen or dummy driver: the window would exist, unseen,
    // and the game would run on for nobody. Asked for by name, they are what the caller wants.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        _log.LogWarning("window: no display to show the window on (SDL found only its " +
                        std::string(driver) + " driver)");
        _noDisplay = true;
        return;
    }
    _window.reset(SDL_CreateWindow("Fablemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        _log.LogWarning(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && SDL_strcasecmp(named, "software") == 0) PresentSoftwareDirectly();
    _renderer.reset(
        SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) {
        _log.LogWarning(std::string("window: no accelerated renderer, drawing in software: ") +
                        SDL_GetError());
        PresentSoftwareDirectly();
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_renderer) {
        _log.LogWarning(std::string("window: cannot draw: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    _keepsFrames = SDL_GetRendererInfo(_renderer.get(), &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                   SDL_GetRenderTarget(_renderer.get()) == nullptr;
    Measure();
}

// Frames drawn in software go to the window as they are. By default SDL would hand them over through a
// texture of a GL renderer, which without a graphics card is Mesa's software rasteriser: on the idle main
// screen that costs four times the drawing itself. Only where the video driver has a window framebuffer of
// its own (X11, offscreen; SDL 2's Wayland driver has none and needs the texture). A setting in the
// environment still wins.
void SdlWindow::PresentSoftwareDirectly() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "x11" || driver == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlWindow::~SdlWindow() {
    _renderer.reset();
    _window.reset();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = _window ? SDL_GetWindowDisplayIndex(_window.get()) : -1;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

// The software renderer's present hands the whole surface to the window; the changed part is enough.
void SdlWindow::Present(const SDL_Rect& changed) {
    if (!_keepsFrames) {
        SDL_RenderPresent(_renderer.get());
        return;
    }
    if (SDL_RectEmpty(&changed)) return;
    SDL_RenderFlush(_renderer.get());
    SDL_UpdateWindowSurfaceRects(_window.get(), &changed, 1);
}

bool SdlWindow::Handle(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        ToggleFullscreen();
        return false;
    }
    if (e.type != SDL_WINDOWEVENT || !_window || e.window.windowID != SDL_GetWindowID(_window.get()))
        return false;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: _focused = true; return false;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: _focused = false; return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int w = _pixels.windowWidth(), h = _pixels.windowHeight();
        Measure();
        return w != _pixels.windowWidth() || h != _pixels.windowHeight();
    }
    default: return false;
    }
}

void SdlWindow::ToggleFullscreen() {
    if (!_window) return;
    bool full = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        _log.LogWarning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
    }
}

void SdlWindow::Measure() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    _pixels = Letterbox(w, h);
    SDL_GetWindowSize(_window.get(), &w, &h);
    _points = Letterbox(w, h);
}

} // namespace fm
