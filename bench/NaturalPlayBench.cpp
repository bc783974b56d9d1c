#include <benchmark/benchmark.h>
#include <chrono>
#include <ostream>
#include <streambuf>

#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/UiTextManager.h"

#include "app/Bot.h"

#include "AllocationCounter.h"
#include "BenchGame.h"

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
        BenchGame game;
        Scene& scene = game.scene;

        NullBuffer nothing;
        std::ostream out(&nothing);
        Bot bot(scene, out, out);
        AllocationCounter counter;
        size_t lastCount = 0;
        long lastSteps = 0;
        const Managers* managers = nullptr;
        bool wasInRun = false;
        bot.SetAfterFrame([&] {
            if (!managers) managers = scene.Find("Managers")->GetComponent<Managers>();
            const size_t count = counter.count();
            const long steps = scene.time().fixedStepCount;
            // A frame is the battle's when the fight was on before and after it: the press that starts a
            // run, the step in which the tower falls and its reward is settled and saved, and the reward
            // screen belong to the base.
            const bool inRun =
                managers->stageStart && !managers->uiTextManager()->RewardPanel->activeInHierarchy();
            if (lastSteps >= kWarmUpSteps) {
                if (inRun && wasInRun) {
                    battleAllocations += static_cast<double>(count - lastCount);
                    battleSteps += static_cast<double>(steps - lastSteps);
                } else {
                    otherAllocations += static_cast<double>(count - lastCount);
                }
            }
            lastCount = counter.count();
            lastSteps = steps;
            wasInRun = inRun;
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
