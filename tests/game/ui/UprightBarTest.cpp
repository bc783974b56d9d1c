#include "game/ui/UprightBar.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

// A bar lent to a monster keeps reading left to right as its holder turns, and does not stack turns.
TEST(UprightBarTest, ABorrowedBarReadsLeftToRightWhicheverWayItsHolderFaces) {
    TestServices services;
    Scene scene{services.services()};
    GameObject* monster = nullptr;
    GameObject* bar = nullptr;
    scene.Build([&] {
        monster = &scene.CreateObject("Monster");
        bar = &scene.CreateObject("HpBar", &monster->transform);
        bar->transform.localScale = {0.01f, 0.01f, 1.0f};
        bar->AddComponent<UprightBar>();
    });
    const float facings[] = {-1.0f, -1.0f, 1.0f, -1.0f};
    for (float facing : facings) {
        monster->transform.localScale.x = facing;
        scene.Tick(0.02f);
        EXPECT_FLOAT_EQ(bar->transform.lossyScale().x, 0.01f) << "holder facing " << facing;
    }
}

} // namespace
} // namespace fm::test
