#include <SDL.h>
#include <benchmark/benchmark.h>
#include <optional>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

#include "BenchGame.h"
#include "FullBattle.h"

namespace fm {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// SDL's software renderer on a hidden offscreen window of the game's size, as the screenshots draw.
class SoftwareTarget {
public:
    explicit SoftwareTarget(DebugLog& log) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        _window.reset(SDL_CreateWindow("Fablemoor", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
        if (_window) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (_renderer) drawer.emplace(_renderer.get(), FABLEMOOR_ASSET_DIR, log);
    }
    ~SoftwareTarget() {
        drawer.reset();
        _renderer.reset();
        _window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Draws the scene in full each frame: collect, draw, present.
    void Frame(const Scene& scene) {
        queue.Collect(scene);
        drawer->Draw(queue, Letterbox(kWidth, kHeight));
        SDL_RenderPresent(_renderer.get());
    }
    // Draws the scene as the windowed game does with a window that keeps its frames: only what changed
    // since the last frame, and shows that part. Returns the pixels drawn again.
    long long Changes(const Scene& scene) {
        queue.Collect(scene);
        const SDL_Rect changed = drawer->DrawChanges(queue, Letterbox(kWidth, kHeight));
        SDL_RenderFlush(_renderer.get());
        if (!SDL_RectEmpty(&changed)) SDL_UpdateWindowSurfaceRects(_window.get(), &changed, 1);
        return static_cast<long long>(changed.w) * changed.h;
    }

    std::optional<SdlRenderer> drawer;
    RenderQueue queue;

private:
    WindowPtr _window;
    RendererPtr _renderer;
};

// A frame of the battle at full load, the scene moving on by a step between the frames (not timed), so
// the animated pictures change as they do in play.
void BM_RenderFullLoadFrame(benchmark::State& state) {
    FullBattle battle;
    SoftwareTarget target(battle.log);
    if (!target.drawer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < FullBattle::kWarmUpSteps; ++i) {
        battle.Refill();
        battle.scene.Tick(FullBattle::kStep);
        target.Frame(battle.scene);
    }
    double sprites = 0, widgets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Refill();
        battle.scene.Tick(FullBattle::kStep);
        state.ResumeTiming();
        target.Frame(battle.scene);
        sprites += static_cast<double>(target.queue.sprites().size());
        widgets +=
            static_cast<double>(target.queue.worldWidgets().size() + target.queue.screenWidgets().size());
    }
    state.counters["sprites"] = benchmark::Counter(sprites, benchmark::Counter::kAvgIterations);
    state.counters["widgets"] = benchmark::Counter(widgets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFullLoadFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

// Presses through the first start's tutorial, daily reward and review prompt, as a new player does.
void CloseStartPanels(Scene& scene) {
    auto press = [&](const char* name) {
        if (GameObject* button = scene.Find(name)) button->GetComponent<Button>()->Click();
        scene.Tick(1.0f / 60);
    };
    for (int i = 0; i < 60; ++i) // the panels open once the scene has started
        scene.Tick(1.0f / 60);
    for (int page = 0; page < 10 && scene.Find("TutorialPanel"); ++page)
        press("TutorialNextBtn");
    press("DailyRewardBtn");
    if (scene.Find("DailyRewardPaenl")) press("DailyCloseBtn");
    if (scene.Find("ReviewPanel")) press("ReviewCloseBtn");
}

// A frame of the main screen, nobody playing, drawn every frame as if it changed: as the game first opens
// (the tutorial, daily reward and sign-in prompt stacked on it), and once those are closed. With
// `changesOnly`, only what changed is drawn, as the windowed game does in software.
void RenderMainScreen(benchmark::State& state, bool closeStartPanels, bool changesOnly = false) {
    BenchGame game;
    Scene& scene = game.scene;
    if (closeStartPanels) CloseStartPanels(scene);
    SoftwareTarget target(game.log);
    if (!target.drawer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < 60; ++i) {
        scene.Tick(1.0f / 60);
        target.Frame(scene);
    }
    double pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Tick(1.0f / 60);
        state.ResumeTiming();
        if (changesOnly)
            pixels += static_cast<double>(target.Changes(scene));
        else
            target.Frame(scene);
    }
    if (changesOnly)
        state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
void BM_RenderMainScreenFrame(benchmark::State& state) {
    RenderMainScreen(state, false);
}
BENCHMARK(BM_RenderMainScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RenderMainScreenClosedPanelsFrame(benchmark::State& state) {
    RenderMainScreen(state, true);
}
BENCHMARK(BM_RenderMainScreenClosedPanelsFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RenderMainScreenChanges(benchmark::State& state) {
    RenderMainScreen(state, false, true);
}
BENCHMARK(BM_RenderMainScreenChanges)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
} // namespace fm
