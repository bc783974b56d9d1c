/*
 * Renders a scene to a PNG file with no visible window. The first save sets up SDL video, a hidden
 * window, a software renderer and the drawer, which later saves reuse. Each save then collects the
 * scene into the queue, draws it, reads the pixels back and writes them out; a failing step is
 * logged and ends the save with false.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <SDL_image.h>
#include <limits>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "platform/sdl/SdlRenderer.h"

namespace fm {

SdlScreenshot::SdlScreenshot(std::filesystem::path assetFolder, DebugLog& log, int width, int height)
    : _assets(std::move(assetFolder)), _log(log), _width(width), _height(height) {}

// The order matters: the drawer's textures belong to the renderer and the renderer draws into the
// window, so each goes before what it depends on, and video stops last.
SdlScreenshot::~SdlScreenshot() {
    _drawer.reset();
    _renderer.reset();
    _window.reset();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlScreenshot::Start() {
    if (_drawer) return true;
    if (_failed) return false;
    // Set ahead of the attempt, so either early return below leaves it set and later saves give up
    // at once instead of retrying and logging again.
    _failed = true;
    // Never a real window here, whatever the environment asks for.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Plain memory for the window's pixels, not a texture of a hidden OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _log.LogWarning(std::string("screenshot: cannot start the offscreen video driver: ") +
                        SDL_GetError());
        return false;
    }
    _videoStarted = true;
    _window.reset(SDL_CreateWindow("Fablemoor", 0, 0, _width, _height, SDL_WINDOW_HIDDEN));
    if (_window) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    // Catches a failed window too, since the renderer then stays null.
    if (!_renderer) {
        _log.LogWarning(std::string("screenshot: cannot make a software renderer: ") + SDL_GetError());
        return false;
    }
    // A still picture: every picture at the size it is drawn at.
    _drawer = std::make_unique<SdlRenderer>(_renderer.get(), _assets, _log, std::numeric_limits<int>::max());
    _failed = false;
    return true;
}

bool SdlScreenshot::Save(const Scene& scene, const std::filesystem::path& file) {
    if (!Start()) return false;
    _queue.Collect(scene);
    _drawer->Draw(_queue, Letterbox(_width, _height));
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    // The null check comes first because the read dereferences the surface; its pitch is passed as
    // rows may be padded.
    if (!shot || SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                      shot->pitch) != 0) {
        _log.LogWarning(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
        _log.LogWarning("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace fm
