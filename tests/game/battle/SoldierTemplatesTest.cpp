/*
 * Checks the fixed setup that soldiers depend on: the seven class templates held by the tower, the
 * pooled soldier objects and the table of layer pairs that may collide. No test here hires a
 * soldier or steps time; each reads what the fixture has already built. Parts are found by child
 * path, so the names and nesting of child objects are part of what is checked. The attack area's
 * layer is read from the default soldier in two tests, which ties the templates and the collision
 * table to the same layer.
 */
#include <filesystem>
#include <string>

#include "engine/scene/Animator.h"

#include "game/battle/MissileScript.h"
#include "game/battle/SoldierTriggerScript.h"

#include "TowerField.h"

namespace fm::test {
namespace {

using SoldierTemplates = TowerField;

// Sprite names are paths relative to the asset folder, without extension. Only the file's
// existence is checked, not its content.
bool PictureExists(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(FABLEMOOR_ASSET_DIR) / (name + ".svg"));
}

Transform* Part(const GameObject& o, const char* path) {
    return o.transform.Find(path);
}

// Every template carries what the roster copies and the behaviour reads, with pictures that exist.
TEST_F(SoldierTemplates, EachClassTemplateCarriesTheSoldierContract) {
    // The flags tell which weapons need a picture and an Aim child. The Weapon1 and Weapon2
    // objects themselves are required of every class, even Stone1 with both flags false.
    struct Class {
        GameObject* origin;
        SoldierType type;
        bool weapon1, weapon2;
    };
    const Class classes[] = {
        {tower->soldier1, SoldierType::Gunner1, true, false},
        {tower->soldier2, SoldierType::Sniper1, true, false},
        {tower->soldier3, SoldierType::Bomb1, true, false},
        {tower->soldier4, SoldierType::Repair1, true, false},
        {tower->soldier5, SoldierType::Pistol1, true, true},
        {tower->soldier6, SoldierType::Stone1, false, false},
        {tower->soldier7, SoldierType::Witch1, true, false},
    };
    const int rangeLayer = tower->defaultSoldier->transform.Find("AttackTrigger")->gameObject().layer;
    for (const Class& c : classes) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_NE(c.origin, nullptr);
        const GameObject& o = *c.origin;
        EXPECT_EQ(o.GetComponent<SoldierStatus>()->soldierType, c.type);
        EXPECT_NE(o.GetComponent<BoxCollider2D>(), nullptr);

        GameObject& trigger = Part(o, "AttackTrigger")->gameObject();
        EXPECT_NE(trigger.GetComponent<SoldierTriggerScript>(), nullptr);
        EXPECT_EQ(trigger.layer, rangeLayer);
        float radius = trigger.GetComponent<CircleCollider2D>()->radius();
        // Compares two booleans, so it binds both ways: a gunner with radius 3.2 gives true ==
        // true, a repairer must give false == false, and a repairer with a positive radius fails.
        EXPECT_EQ(radius > 0.0f, c.type != SoldierType::Repair1);

        GameObject& body = Part(o, "Body")->gameObject();
        EXPECT_EQ(body.layer, scene.layers().NameToLayer("SoldierBody"));
        EXPECT_NE(body.GetComponent<BoxCollider2D>(), nullptr);
        EXPECT_TRUE(PictureExists(body.GetComponent<SpriteRenderer>()->sprite));
        for (const char* child : {"Body/Head", "Body/Weapon1", "Body/Weapon2", "Body/shadow", "HpBar"}) {
            EXPECT_NE(Part(o, child), nullptr) << child;
        }
        EXPECT_EQ(Part(o, "HpBar")->gameObject().GetComponent<Image>()->fillMethod,
                  Image::FillMethod::Horizontal);
        if (c.weapon1) {
            EXPECT_TRUE(
                PictureExists(Part(o, "Body/Weapon1")->gameObject().GetComponent<SpriteRenderer>()->sprite));
            EXPECT_NE(Part(o, "Body/Weapon1/Aim"), nullptr);
        }
        if (c.weapon2) {
            EXPECT_TRUE(
                PictureExists(Part(o, "Body/Weapon2")->gameObject().GetComponent<SpriteRenderer>()->sprite));
            EXPECT_NE(Part(o, "Body/Weapon2/Aim"), nullptr);
        }

        // Controller names stay within the short-string buffer: looking a state up then never allocates.
        const std::string& controller = o.GetComponent<Animator>()->controller;
        // Fifteen characters is the inline capacity of std::string in libstdc++ and MSVC; a
        // sixteenth would move the name to the heap there.
        EXPECT_LE(controller.size(), 15u) << controller;
        // All five states are required of every controller, including those of classes that do not
        // alternate two guns.
        for (const char* state : {"Idle", "Run", "Attack", "Attack1", "Attack2"}) {
            EXPECT_NE(scene.animations().Find(controller, state), nullptr) << controller << " " << state;
        }
    }
    const float sniper =
        Part(*tower->soldier2, "AttackTrigger")->gameObject().GetComponent<CircleCollider2D>()->radius();
    const float pistol =
        Part(*tower->soldier5, "AttackTrigger")->gameObject().GetComponent<CircleCollider2D>()->radius();
    // Strictly greater, so giving both classes the same radius fails too.
    EXPECT_GT(sniper, pistol);
}

TEST_F(SoldierTemplates, PoolSoldiersCarrySixStackPlacesThatFlyAsShots) {
    EXPECT_TRUE(PictureExists(tower->StoneWeaponSprite));
    EXPECT_TRUE(PictureExists(tower->WitchWeaponSprite));
    const GameObject& pooled = *tower->Soldiers[0];
    // Places are numbered from 1, hence the inclusive bound: stack1 up to stack6 for six places.
    for (int k = 1; k <= SoldierStatus::kStackCount; ++k) {
        std::string path = "WeaponStack/stack" + std::to_string(k);
        Transform* stack = pooled.transform.Find(path);
        ASSERT_NE(stack, nullptr) << path;
        EXPECT_FALSE(stack->gameObject().activeSelf());
        auto* missile = stack->gameObject().GetComponent<MissileScript>();
        ASSERT_NE(missile, nullptr);
        EXPECT_FALSE(missile->enabled());
        // Speed times life is the distance flown, which must exceed 3.4 + 1.0 = 4.4 units. Speed 5
        // with life 0.8 reaches 4.0 and fails; life 1.0 reaches 5.0 and passes.
        EXPECT_GT(missile->speed * missile->life, 3.4f + 1.0f); // reaches the widest stack class's keep range
        EXPECT_EQ(stack->gameObject().layer, scene.layers().NameToLayer("Shot"));
    }
}

// The attack area meets only what soldiers shoot at, the body what bites it; the soldier's own box nothing.
TEST_F(SoldierTemplates, LayerPairsKeepTheCrowdedRallyPointCheap) {
    const TriggerWorld& t = scene.triggers();
    auto layer = [&](const char* name) { return scene.layers().NameToLayer(name); };
    const int range = tower->defaultSoldier->transform.Find("AttackTrigger")->gameObject().layer;
    for (const char* target : {"Monster", "FieldBossBody", "Chest"})
        EXPECT_TRUE(t.LayersCollide(range, layer(target)));
    for (const char* other : {"SoldierBody", "Default", "Shot", "Tower"})
        EXPECT_FALSE(t.LayersCollide(range, layer(other)));
    // Soldiers gather at one point, so their attack areas overlap heavily; were this pair on,
    // every two neighbours would add an overlap.
    EXPECT_FALSE(t.LayersCollide(range, range));
    EXPECT_TRUE(t.LayersCollide(layer("SoldierBody"), layer("Monster")));
    EXPECT_FALSE(t.LayersCollide(layer("SoldierBody"), layer("SoldierBody")));
    const int own = tower->defaultSoldier->layer;
    // Runs over every layer index, including the soldier's own and those without a name, so a pair
    // switched on for a newly added layer is caught as well.
    for (int other = 0; other < LayerTable::kMaxLayers; ++other)
        EXPECT_FALSE(t.LayersCollide(own, other)) << other;
}

} // namespace
} // namespace fm::test
