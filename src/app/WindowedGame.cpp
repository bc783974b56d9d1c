#include "app/WindowedGame.h"

#include <algorithm>
#include <string>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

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
    bool redraw = true;
    bool wasFocused = true;

    for (;;) {
        SDL_Event e;
        // Without the focus the loop only waits for events.
        bool got = _window.focused() ? SDL_PollEvent(&e) != 0 : SDL_WaitEventTimeout(&e, 100) != 0;
        while (got) {
            if (e.type == SDL_QUIT) return 0;
            if (_window.Handle(e)) renderer.ClearCaches();
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
            input.Handle(e, _window.points());
            got = SDL_PollEvent(&e) != 0;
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
        const double period = 1.0 / std::max(rate, 1);
        Uint64 now = SDL_GetPerformanceCounter();
        behind = std::min(behind + static_cast<double>(now - last) / frequency, kMostBehind);
        last = now;
        int ticks = 0;
        while (_window.focused() && behind >= period && ticks < kMostTicksPerFrame) {
            input.Update();
            _scene.Tick(static_cast<float>(period));
            behind -= period;
            ++ticks;
        }
        if (ticks > 0 || redraw) {
            queue.Collect(_scene);
            renderer.Draw(queue, _window.pixels());
            SDL_RenderPresent(_window.renderer());
            redraw = false;
        } else if (_window.focused()) {
            // Wait for the next tick, waking a little early.
            double wait = (period - behind) * 1000.0 - 1.0;
            if (wait >= 1.0) SDL_Delay(static_cast<Uint32>(wait));
        }
    }
}

} // namespace fm
