/*
 * Feeds a run's charts, summary and on-screen readouts from state that the controller, data owner,
 * tower and enemy manager hold. Begin empties both traces, FixedUpdate extends them while a stage
 * is running, and Finish turns the run's totals into a summary. Update works apart from that
 * cycle, refreshing the texts and bar colour whenever a tower is set.
 */
#include "game/flow/RunStatsRecorder.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

namespace fm {

namespace {

void SetText(Text* widget, const std::string& text) {
    if (widget && widget->text != text) widget->text = text;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void RunStatsRecorder::Begin() {
    _silver.Clear();
    _towerHp.Clear();
}

// Reads the live stage, kill counts, silver and reward gold, so it must run before any of them is
// reset for another run.
void RunStatsRecorder::Finish(bool forceEnd) {
    if (!data || !managers) return;
    RunSummary run;
    run.stage = managers->currentStage;
    for (const auto& [type, count] : data->dicMvpSoldier)
        run.kills.emplace_back(type, count);
    // A given-up run pays nothing and keeps no silver, as its reward screen shows.
    run.silver = forceEnd ? 0 : static_cast<int>(data->gameData->resource.startGold);
    run.gold = data->gameData->rewardData.gold;
    // Copied first, because the next line moves the run away.
    _lastRun = run;
    data->AddRunSummary(std::move(run));
}

int RunStatsRecorder::MonstersLeft() const {
    if (!enemies) return 0;
    // Entries before the head are no longer counted: 10 queued with the head at 4 and 3 on the
    // field give 9. The head must not pass the size, or the unsigned subtraction wraps.
    const size_t queued = enemies->currentStageMonster.size() - enemies->currentStageMonsterHead;
    return static_cast<int>(queued + enemies->actorMonster.size());
}

int RunStatsRecorder::Kills() const {
    int kills = 0;
    if (data) {
        for (const auto& [type, count] : data->dicMvpSoldier)
            kills += count;
    }
    return kills;
}

void RunStatsRecorder::FixedUpdate() {
    if (!managers || !managers->stageStart || !data || !tower) return;
    const float step = scene().time().deltaTime;
    _silver.Advance(step, data->gameData->resource.startGold);
    _towerHp.Advance(step, tower->hp);
}

void RunStatsRecorder::Update() {
    if (!tower) return;
    // Before the first run the tower has no hit points yet: its bar shows no number.
    SetText(TowerHpText, tower->maxHp > 0 ? std::to_string(static_cast<int>(tower->hp)) + " / " +
                                                std::to_string(static_cast<int>(tower->maxHp))
                                          : std::string());
    SetText(MonstersLeftText, std::to_string(MonstersLeft()));
    SetText(KillCountText, std::to_string(Kills()));

    const int maxHp = tower->maxHp;
    lowHealth = maxHp > 0 && tower->hp > 0 &&
                static_cast<float>(static_cast<int>(tower->hp)) < kLowHealth * static_cast<float>(maxHp);
    if (!tower->HpBar) return;
    if (!lowHealth) {
        // Restarting the clock makes the next pulse begin at the plain low-health colour.
        _pulseClock = 0.0f;
        tower->HpBar->color = hpBarColor;
        return;
    }
    _pulseClock = std::fmod(_pulseClock + scene().time().unscaledDeltaTime, kPulsePeriod);
    // The wave runs from 0 to 1 and back each period: at 0.4 of 0.8 seconds the cosine is -1, so
    // the wave is 1 and the colour is 45% of the way to white.
    const float wave = 0.5f - 0.5f * std::cos(_pulseClock / kPulsePeriod * 6.2831853f);
    tower->HpBar->color = Mix(lowHealthColor, Color::White(), 0.45f * wave);
}

} // namespace fm
