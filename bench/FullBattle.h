#pragma once

#include <array>
#include <random>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/Random.h"

#include "game/data/Enums.h"

#include "platform/headless/LoggingUrlOpener.h"
#include "platform/headless/NullAudioBackend.h"

namespace fm {

class BossScript;
class Button;
class DataManager;
class EnemyManager;
class Managers;
class TowerManager;

// The real game scene, headless, as the application builds it, with a run in progress at full load: the
// whole soldier pool in the squad, the most monsters a stage lets live at once, every shot of the pool in
// flight and every explosion of the pool going off, the five field bosses each with its full ring of 16
// missiles and 16 mines out, and the chest among the monsters under fire.
class FullBattle {
public:
    static constexpr float kStep = 0.02f; // one frame of this length is exactly one fixed step
    static constexpr int kWarmUpSteps = 300;

    FullBattle();

    // Tops the battle up to full load: what died or expired since the last call comes back. This is the
    // game's own work (hires, spawns, shots, blasts, boss volleys) and allocates nothing of its own.
    void Refill();

    int bossMissilesInFlight() const;
    int minesArmed() const;
    int shotsInFlight() const;
    int explosionsActive() const;

    DebugLog log;
    Random random{1};
    Clock clock;
    MemoryPreferenceStore prefs;
    NullAudioBackend audio;
    LoggingUrlOpener urls;
    Scene scene;
    Managers* managers = nullptr;
    DataManager* data = nullptr;
    TowerManager* tower = nullptr;
    EnemyManager* enemies = nullptr;

private:
    void Press(const char* name);
    void CloseStartPanels();
    void SpawnNearSquad();
    void Fire(GameObject& shot);
    GameObject& RandomMonster();
    int Uniform(int low, int high);

    Button* _hire = nullptr;
    std::array<BossScript*, 5> _bosses{};
    void ReadSquad();

    // The squad as it stands while the shots are fired, read once a refill: its soldiers by class, in the
    // tower's order. Groups keep their room from one refill to the next.
    struct ClassGroup {
        SoldierType type = SoldierType::none;
        std::vector<GameObject*> soldiers;
    };
    std::vector<GameObject*>* SoldiersOf(SoldierType type);

    std::vector<ClassGroup> _squad;
    size_t _squadClasses = 0;
    bool _squadRead = false;
    bool _bossesMet = false;
    std::mt19937 _random{20261223};
};

} // namespace fm
