#include "app/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "platform/Host.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace fm {

namespace {

// After a stall (a dragged window, a slow disk) the game skips ahead instead of racing to catch up.
constexpr double kMostBehind = 0.25;
constexpr int kMostTicksPerFrame = 4;

} // namespace

WindowedGame::WindowedGame(Scene& scene, SdlWindow& window, SdlAudioBackend& audio,
                           std::filesystem::path assetFolder, DebugLog& log)
    : _scene(scene), _window(window), _audio(audio), _assets(std::move(assetFolder)), _log(log) {
    _padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_padsStarted) _log.LogWarning(std::string("gamepads: cannot start: ") + SDL_GetError());
}

WindowedGame::~WindowedGame() {
    if (_padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int WindowedGame::Run() {
    SdlRenderer renderer(_window.renderer(), _assets, _log);
    SdlInput input(_scene.input());
    RenderQueue queue;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0.0;
    double period = 1.0 / 60.0;
    bool redraw = true;
    bool wasFocused = true;
    uint64_t shown = 0; // the fingerprint of the frame on screen
    int ticks = 0;
    bool drew = false;

    auto frame = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            if (e.type == SDL_QUIT) return false;
            if (_window.Handle(e)) renderer.ClearCaches();
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
            input.Handle(e, _window.points());
        }

        if (_window.focused() != wasFocused) {
            wasFocused = _window.focused();
            _audio.SetPaused(!wasFocused);
            _scene.input().SetFocused(wasFocused);
            if (!wasFocused) {
                input.ReleaseAll();
                _scene.Tick(0.0f); // a frame without time, so the game shows that it stands still
            }
            last = SDL_GetPerformanceCounter();
            behind = 0.0;
            redraw = true;
        }

        int rate = _scene.time().targetFrameRate > 0 ? _scene.time().targetFrameRate : _window.refreshRate();
        period = 1.0 / std::max(rate, 1);
        Uint64 now = SDL_GetPerformanceCounter();
        behind = std::min(behind + static_cast<double>(now - last) / frequency, kMostBehind);
        last = now;
        ticks = 0;
        while (_window.focused() && behind >= period && ticks < kMostTicksPerFrame) {
            input.Update();
            _scene.Tick(static_cast<float>(period));
            behind -= period;
            ++ticks;
        }
        if (ticks > 0) queue.Collect(_scene);
        // A frame that looks like the one on screen is not drawn again: a still screen costs next to nothing.
        drew = (ticks > 0 && queue.fingerprint() != shown) || redraw;
        if (drew) {
            if (ticks == 0) queue.Collect(_scene);
            if (redraw) renderer.Forget(); // the whole window is shown again
            // Where the window keeps the frame shown, only what changed is drawn over it: a pennant waving
            // on the main screen costs its own few pixels instead of the whole screen.
            if (_window.keepsFrames()) {
                _window.Present(renderer.DrawChanges(queue, _window.pixels()));
            } else {
                renderer.Draw(queue, _window.pixels());
                _window.Present({});
            }
            shown = queue.fingerprint();
            redraw = false;
        }
        return true;
    };

    auto idle = [&] {
        // Without the focus the loop only waits for events.
        if (!_window.focused()) {
            SDL_WaitEventTimeout(nullptr, 100);
        } else if (!drew && ticks == 0) {
            // Sleep until the next tick is due: no spinning on the events while waiting. Oversleeping a
            // little only moves the time into the next frame's ticks.
            std::this_thread::sleep_for(std::chrono::duration<double>(period - behind));
        }
    };

    Host::RunFrames(frame, idle);
    return 0;
}

} // namespace fm
