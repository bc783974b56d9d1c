#pragma once

#include <gtest/gtest.h>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/data/Enums.h"

#include "content/GameScene.h"

#include "support/TestServices.h"

namespace fm::test {

// Runs the scene by whole fixed steps: each tick is exactly one fixed step of game time.
inline void StepFixed(Scene& scene, int steps = 1) {
    for (int i = 0; i < steps; ++i)
        scene.Tick(scene.time().fixedDeltaTime);
}

// The component on the active object of that name or "A/B/C" path; a missing object fails the test.
template <class T> T& ComponentOn(const Scene& scene, std::string_view name) {
    GameObject* object = scene.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
}

// What a started game shows: the first start's panels (the tutorial over the daily reward) as a new player
// meets them, or the main screen as it is once the player has paged through the one and closed the other.
enum class FirstStart { shown, closed };

// Pages through the tutorial and closes the daily reward, where they are open.
inline void CloseFirstStartPanels(Scene& scene) {
    auto click = [&](std::string_view name) {
        GameObject* object = scene.Find(name);
        if (Button* button = object ? object->GetComponent<Button>() : nullptr) button->Click();
    };
    for (int page = 0; page < 16 && scene.Find("TutorialPanel"); ++page)
        click("TutorialNextBtn");
    if (scene.Find("DailyRewardPaenl")) click("DailyCloseBtn");
}

// The whole game scene, loaded as the app loads it, then one first frame of that length.
inline void LoadGameScene(Scene& scene, float firstFrame, FirstStart first = FirstStart::closed) {
    scene.SetContent(BuildGameScene);
    scene.LoadScene();
    scene.Tick(firstFrame);
    if (first == FirstStart::closed) CloseFirstStartPanels(scene);
}

// The first free slot of the monster pool made a living monster of that type at pos and numbered, as the
// spawner takes one; the rest of a monster's set-up (stage stats, speed) is the caller's.
inline GameObject& SpawnMonster(EnemyManager& enemies, MonsterType type, Vector3 pos) {
    GameObject* slot = nullptr;
    for (GameObject* m : enemies.Monsters) {
        if (!m->activeSelf()) {
            slot = m;
            break;
        }
    }
    EXPECT_NE(slot, nullptr) << "every monster slot is in use";
    enemies.Alloc(*slot, *enemies.monsterByType.at(type));
    enemies.monsterNo += 1;
    slot->transform.SetPosition(pos);
    return *slot;
}

// Where a field without the field content puts its tower: off the origin, so that positions relative to
// the tower and to the origin differ.
inline constexpr Vector3 kStandInTowerPosition{0.5f, -0.5f, 0.0f};

// The tower of a field without the field content: "Tower" on the layer "Tower" (which the fixture
// defines) with a 1.6-unit square area, the monsters' target. Call it inside a scene build.
inline GameObject& BuildStandInTower(Scene& scene, EnemyManager& enemies) {
    GameObject& tower = scene.CreateObject("Tower");
    tower.layer = scene.layers().NameToLayer("Tower");
    tower.transform.localPosition = kStandInTowerPosition;
    tower.AddComponent<BoxCollider2D>().SetSize({1.6f, 1.6f});
    enemies.Tower = &tower;
    return tower;
}

// A fixture around one scene on the test services: captured log, seeded random, fixed clock, in-memory
// store, silent audio. Step() is one fixed step.
class GameField : public ::testing::Test {
protected:
    void Step(int steps = 1) { StepFixed(scene, steps); }
    template <class T> T& On(std::string_view name) { return ComponentOn<T>(scene, name); }

    static EnemyStatus& status(GameObject& monster) { return *monster.GetComponent<EnemyStatus>(); }
    static SoldierStatus& soldier(GameObject& sd) { return *sd.GetComponent<SoldierStatus>(); }

    TestServices services;
    Scene scene{services.services()};
};

// The real game scene, headless, on services that outlive it, so that a test can start the game again
// on the same store. Each frame is kFrame long.
class GameSceneRun {
public:
    static constexpr float kFrame = 0.1f; // five fixed steps a frame: the fight runs as it would at 60 fps

    explicit GameSceneRun(TestServices& services, FirstStart first = FirstStart::closed)
        : scene(services.services()) {
        LoadGameScene(scene, kFrame, first);
    }

    template <class T> T& On(std::string_view name) { return ComponentOn<T>(scene, name); }

    void Click(std::string_view name) {
        GameObject* object = scene.Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Click();
    }

    Scene scene;
};

} // namespace fm::test
