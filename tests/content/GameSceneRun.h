#pragma once

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "content/GameScene.h"

#include "support/TestServices.h"

namespace fm::test {

// The real game scene, headless: seeded random, fixed clock, in-memory store that outlives the scene.
class GameSceneRun {
public:
    explicit GameSceneRun(TestServices& services) : scene(services.services()) {
        scene.SetContent(BuildGameScene);
        scene.LoadScene();
        scene.Tick(kFrame);
    }

    template <class T> T& On(const char* name) {
        GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }

    void Click(const char* name) {
        GameObject* object = scene.Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Click();
    }

    static constexpr float kFrame = 0.1f; // five fixed steps a frame: the fight runs as it would at 60 fps
    Scene scene;
};

} // namespace fm::test
