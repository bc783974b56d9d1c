#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/UiTextManager.h"

#include "support/GameField.h"

namespace fm::test {

// The controller with the managers it talks to, on their named objects, without the scene content: the
// monster waves and the tower have no templates, so nothing spawns and nobody is hired by itself.
// The first frame runs the start-up (the first-run record is written).
class FlowFixture : public GameField {
protected:
    void SetUp() override {
        scene.Build([&] {
            managers = &scene.CreateObject("Managers").AddComponent<Managers>();
            data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
            ui = &scene.CreateObject("UiTextManager").AddComponent<UiTextManager>();
            enemies = &scene.CreateObject("EnemyManager").AddComponent<EnemyManager>();
            tower = &scene.CreateObject("TowerManager").AddComponent<TowerManager>();
        });
        BeforeStart();
        scene.Tick(0.0f);
    }

    // What the store holds before the game scene's first frame.
    virtual void BeforeStart() {}
    SecurityPrefs prefs() { return SecurityPrefs(services.prefs, services.log); }

    Protocol::GameData& record() { return *data->gameData; }

    // A live monster of that type, as the monster waves would hand it to the kill hook.
    GameObject& Monster(MonsterType type) {
        GameObject* made = nullptr;
        scene.Build([&] { made = &scene.CreateObject("Monster"); });
        made->AddComponent<EnemyStatus>().MonsterType = type;
        return *made;
    }

    std::vector<std::string> LinesContaining(std::string_view fragment) const {
        std::vector<std::string> out;
        for (const std::string& line : services.log.captured()) {
            if (line.find(fragment) != std::string::npos) out.push_back(line);
        }
        return out;
    }

    Managers* managers = nullptr;
    DataManager* data = nullptr;
    UiTextManager* ui = nullptr;
    EnemyManager* enemies = nullptr;
    TowerManager* tower = nullptr;
};

} // namespace fm::test
