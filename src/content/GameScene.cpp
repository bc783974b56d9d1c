#include "content/GameScene.h"

#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/data/EnumNames.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

#include "content/AudioBuilder.h"
#include "content/DefenceTowerBuilder.h"
#include "content/FieldBossBuilder.h"
#include "content/FieldBuilder.h"
#include "content/InterfaceBuilder.h"
#include "content/MonsterBuilder.h"
#include "content/TowerBuilder.h"

namespace fm {

namespace {

// The layers that trigger areas and lookups name.
constexpr const char* kLayers[] = {"Monster", "FieldBoss", "FieldBossBody", "Chest",       "SoldierBody",
                                   "Tower",   "Repair",    "RepairMove",    "BuildTrigger"};

// The objects every behaviour finds by name.
constexpr const char* kManagers[] = {"Managers",     "DataManager",       "UiTextManager",
                                     "AudioManager", "GooglePlayManager", "LoginManager"};

} // namespace

void BuildGameScene(Scene& scene) {
    for (const char* layer : kLayers)
        scene.layers().Define(layer);
    scene.Build([&] {
        BuildField(scene);
        BuildTowerPicture(scene);
        BuildTower(scene);
        BuildDefenceTowers(scene);
        BuildFieldBosses(scene, BuildEnemyManager(scene));
        BuildMainCamera(scene);
        // The sign-in object's "LoginManager" survives scene loads and is not made twice.
        for (const char* name : kManagers)
            if (!scene.Find(name)) scene.CreateObject(name);
        AudioManager& audio = BuildAudio(scene);
        BuildInterface(scene);   // it wires the managers to the objects built above
        WireAudio(scene, audio); // last: every button exists now
    });
}

std::string DescribeGameState(Scene& scene) {
    GameObject* data = scene.Find("DataManager");
    GameObject* managers = scene.Find("Managers");
    auto* record = data ? data->GetComponent<DataManager>() : nullptr;
    auto* run = managers ? managers->GetComponent<Managers>() : nullptr;
    if (!record || !run) return "no record loaded\n";
    return record->DescribeRecord() + run->DescribeRunState();
}

std::string DescribeRunStats(Scene& scene) {
    GameObject* data = scene.Find("DataManager");
    auto* record = data ? data->GetComponent<DataManager>() : nullptr;
    if (!record) return "no record loaded\n";
    std::string out;
    int number = 0;
    for (const RunSummary& run : record->runHistory().runs()) {
        // Appended piece by piece: a chain of temporaries built with "literal" + string trips a false overlap
        // warning in GCC's Release builds.
        out += "run ";
        out += std::to_string(++number);
        out += ": stage ";
        out += std::to_string(run.stage);
        out += ", kills";
        if (run.kills.empty()) out += " none";
        for (const auto& [type, count] : run.kills) {
            out += ' ';
            out += ToString(type);
            out += ' ';
            out += std::to_string(count);
        }
        out += ", silver ";
        out += std::to_string(run.silver);
        out += ", gold ";
        out += std::to_string(run.gold);
        out += '\n';
    }
    out += "best stage: " + std::to_string(record->bestStage()) + "\n";
    return out;
}

} // namespace fm
