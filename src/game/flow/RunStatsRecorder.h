#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include "game/data/RunHistory.h"

namespace fm {

class DataManager;
class EnemyManager;
class Image;
class Managers;
class Text;
class TowerManager;

// Watches a run for the player: samples the silver and the tower's hit points every second of game time
// for the charts, writes the run's summary when it ends, and keeps the in-run readouts up to date (the
// tower's hit points on its bar, pulsing red when low; the monsters left in the stage and the kills).
class RunStatsRecorder final : public Component {
public:
    static constexpr float kSampleInterval = 1.0f; // seconds of game time
    static constexpr float kLowHealth = 0.25f;     // the tower's bar pulses below this fraction
    static constexpr float kPulsePeriod = 0.8f;    // seconds, in unscaled time: it pulses while paused too

    // Scene references, set by the scene content; a missing one is simply not used.
    Managers* managers = nullptr;
    DataManager* data = nullptr;
    TowerManager* tower = nullptr;
    EnemyManager* enemies = nullptr;
    Text* TowerHpText = nullptr;
    Text* MonstersLeftText = nullptr;
    Text* KillCountText = nullptr;
    Color hpBarColor;       // the bar's usual colour
    Color lowHealthColor;   // the colour it pulses to
    bool lowHealth = false; // the bar is pulsing

    // A run begins: the traces start again.
    void Begin();
    // The run ended with its reward settled: its summary goes to the data owner, stored with the reward.
    void Finish(bool forceEnd);

    const RunTrace& silverTrace() const { return _silver; }
    const RunTrace& towerHpTrace() const { return _towerHp; }
    // The kills of the run just played (the podium's data is emptied once the reward screen closes).
    const RunSummary& lastRun() const { return _lastRun; }
    int MonstersLeft() const;
    int Kills() const;

    void FixedUpdate() override;
    void Update() override;

private:
    RunTrace _silver{kSampleInterval};
    RunTrace _towerHp{kSampleInterval};
    RunSummary _lastRun;
    float _pulseClock = 0.0f;
};

} // namespace fm
