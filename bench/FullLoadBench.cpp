#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/TowerManager.h"

#include "AllocationCounter.h"
#include "FullBattle.h"

namespace fm {
namespace {

// One fixed step of the whole game scene at full load, kept there between the steps.
void BM_FullLoadFixedStep(benchmark::State& state) {
    FullBattle battle;
    for (int i = 0; i < FullBattle::kWarmUpSteps; ++i) {
        battle.Refill();
        battle.scene.Tick(FullBattle::kStep);
    }

    size_t allocations = 0;
    double soldiers = 0, monsters = 0, shots = 0, explosions = 0, bossMissiles = 0, mines = 0;
    const long stepsBefore = battle.scene.time().fixedStepCount;
    const int monstersBefore = battle.enemies->monsterNo;
    // The top-up is the game's own work (hires, spawns, shots, blasts, boss volleys), done inside the step in
    // play: it is timed and counted with the step. The figures for the counters are read outside.
    for (auto _ : state) {
        AllocationCounter counter;
        battle.Refill();
        battle.scene.Tick(FullBattle::kStep);
        allocations += counter.count();
        state.PauseTiming();
        soldiers += battle.tower->GetActorSoldierCount();
        monsters += static_cast<double>(battle.enemies->actorMonster.size());
        shots += battle.shotsInFlight();
        explosions += battle.explosionsActive();
        bossMissiles += battle.bossMissilesInFlight();
        mines += battle.minesArmed();
        state.ResumeTiming();
    }
    auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["allocs_per_step"] = average(static_cast<double>(allocations));
    state.counters["fixed_steps"] =
        average(static_cast<double>(battle.scene.time().fixedStepCount - stepsBefore));
    // Monsters that died and came back: how hard the fight is.
    state.counters["kills"] = average(static_cast<double>(battle.enemies->monsterNo - monstersBefore));
    state.counters["soldiers"] = average(soldiers);
    state.counters["monsters"] = average(monsters);
    state.counters["shots"] = average(shots);
    state.counters["explosions"] = average(explosions);
    state.counters["boss_missiles"] = average(bossMissiles);
    state.counters["mines"] = average(mines);
}
BENCHMARK(BM_FullLoadFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
} // namespace fm
