#include <benchmark/benchmark.h>
#include <chrono>
#include <ostream>
#include <streambuf>

#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/Random.h"

#include "game/flow/Managers.h"

#include "app/Bot.h"
#include "content/GameScene.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/headless/NullAudioBackend.h"

#include "AllocationCounter.h"

namespace fm {
namespace {

// Fixed steps played before the allocations count: the pools, hook lists and buffers have found their
// sizes by then. The bot's runs last about as long together as the warm-up and the measured part.
constexpr long kWarmUpSteps = 10'000;
constexpr int kRuns = 20;

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

// The bot plays whole runs as `fablemoor --headless --bot --runs 20 --seed 1` does: hiring, upgrades,
// monsters, field bosses, chests, rewards and the base between the runs. After the warm-up every frame's
// allocations are counted, those of the frames in a run (the battle, the bot's presses in it) apart from
// those between runs (the reward screen, the base's upgrades, saving the record).
void BM_NaturalPlay(benchmark::State& state) {
    double battleAllocations = 0, battleSteps = 0, otherAllocations = 0, gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        DebugLog log;
        log.SetSink([](std::string_view, bool) {});
        Random random(1);
        Clock clock;
        clock.SetFixed(*Clock::ParseIsoUtc("2026-01-01T00:00:00Z"));
        MemoryPreferenceStore prefs;
        NullAudioBackend audio;
        LoggingUrlOpener urls(log);
        Scene scene({log, random, clock, prefs, audio, urls});
        scene.SetContent(BuildGameScene);
        scene.LoadScene();

        NullBuffer nothing;
        std::ostream out(&nothing);
        Bot bot(scene, out, out);
        AllocationCounter counter;
        size_t lastCount = 0;
        long lastSteps = 0;
        const Managers* managers = nullptr;
        bot.SetAfterFrame([&] {
            if (!managers) managers = scene.Find("Managers")->GetComponent<Managers>();
            const size_t count = counter.count();
            const long steps = scene.time().fixedStepCount;
            if (lastSteps >= kWarmUpSteps) {
                if (managers->stageStart) {
                    battleAllocations += static_cast<double>(count - lastCount);
                    battleSteps += static_cast<double>(steps - lastSteps);
                } else {
                    otherAllocations += static_cast<double>(count - lastCount);
                }
            }
            lastCount = counter.count();
            lastSteps = steps;
        });
        const auto started = std::chrono::steady_clock::now();
        if (bot.Play(kRuns) != 0) state.SkipWithError("the bot could not play its runs");
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        gameSeconds += scene.time().time;
    }
    state.counters["allocs_per_step"] = battleSteps > 0 ? battleAllocations / battleSteps : 0.0;
    state.counters["battle_steps"] = battleSteps;
    state.counters["allocs_between_runs"] = otherAllocations;
    // Game seconds played per second of wall time.
    state.counters["times_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_NaturalPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fm
