/*
 * Fires shots and sets off explosions from the EnemyManager's pools, then steps the scene to see
 * which monsters lose health and when the objects are put away. The first group covers pool reuse,
 * flight, hits and lifetimes; the second covers where a weapon points, where its shot starts and
 * which shot and flash each class uses. Tests find a fired shot by its place in the pool, which
 * works because the pool hands its objects out strictly in turn.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/scene/Animator.h"
#include "engine/scene/RenderComponents.h"

#include "game/battle/BomberSummonExplosion.h"
#include "game/battle/ExplosionScript.h"
#include "game/battle/MissileScript.h"

#include "MonsterField.h"

namespace fm::test {
namespace {

class Shots : public MonsterField {
protected:
    static MissileScript& missile(GameObject& shot) { return *shot.GetComponent<MissileScript>(); }

    // The shot or stack object aimed from `from` at `to`, as the aiming operations leave it.
    static void Aim(GameObject& shot, Vector3 from, Vector3 to) {
        shot.transform.SetPosition(from);
        float angle = std::atan2(to.y - from.y, to.x - from.x) * math::Rad2Deg;
        // A shot flies along its negative up axis, which points at 270 degrees when the rotation
        // is 0. For a target straight to the right the angle is 0 and the rotation -270, which
        // turns that axis to the right.
        shot.transform.SetRotation(angle - 270.0f);
    }

    // Counts pooled shots only; launched stack objects do not belong to this list.
    int ActiveShots() const {
        int n = 0;
        for (GameObject* shot : enemies->listBulletPool)
            n += shot->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(Shots, TheShotPoolTurnsStrictlyAndThe151stShotReusesTheFirstInFlight) {
    // The first shot starts as an active sniper's shot, so that its reuse below shows both that a
    // flying shot can be taken and that it is set up anew.
    GameObject* first = &enemies->AllocBullet(*enemies->SniperBulletOrigin);
    first->SetActive(true);
    missile(*first).InitBullet(SoldierType::Sniper1, 9, false);
    // These shots are not activated here, yet each call must move on to the next object; a search
    // for the first inactive one could return the same object again.
    for (int i = 1; i < EnemyManager::kBulletPoolSize; ++i) {
        EXPECT_EQ(&enemies->AllocBullet(*enemies->GunnerBulletOrigin), enemies->listBulletPool[i]);
    }
    GameObject& again = enemies->AllocBullet(*enemies->GunnerBulletOrigin);
    EXPECT_EQ(&again, first);
    EXPECT_TRUE(again.activeSelf()) << "taken while still flying";
    // Reconfigured as a gunner's shot because its class changed.
    EXPECT_EQ(missile(again).sT, SoldierType::Gunner1);
    EXPECT_EQ(missile(again).speed, missile(*enemies->GunnerBulletOrigin).speed);
    EXPECT_EQ(again.GetComponent<SpriteRenderer>()->sprite, "Shot_Gunner");
}

TEST_F(Shots, AGunnerShotFliesAtItsTargetHitsOnceAndIsPutAway) {
    GameObject& near = Spawn(MonsterType::Skull1, {3.0f, 6.0f, 0.0f}, 10);
    GameObject& behind = Spawn(MonsterType::Skull1, {4.0f, 6.0f, 0.0f}, 10);
    // Serves for both monsters, which share type and stage.
    int hp = status(near).hp;
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f});
    enemies->AttackMonster(sd, SoldierType::Gunner1, 3, near.transform.position(), true, true, nullptr);
    GameObject& shot = *enemies->listBulletPool[0];
    ASSERT_TRUE(shot.activeSelf());
    // The shot was fired as a critical one, but the damage is passed on unchanged: the flag does
    // not multiply it here.
    EXPECT_EQ(missile(shot).GetDam(), 3);
    Step(20);
    EXPECT_EQ(status(near).hp, hp - 3);
    EXPECT_EQ(status(behind).hp, hp) << "a gunner's shot stops at the first monster";
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(Shots, AShotThatMeetsNothingExpiresAfterItsLife) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f});
    enemies->AttackMonster(sd, SoldierType::Gunner1, 3, {-8.0f, 6.0f, 0.0f}, false, true, nullptr);
    GameObject& shot = *enemies->listBulletPool[0];
    float life = missile(shot).life;
    // Stops one step short of the shot's life and then goes one step past it, which leaves room
    // for rounding. A life of 1 s would mean 49 steps still flying and 51 steps gone.
    Step(static_cast<int>(life / 0.02f) - 1);
    EXPECT_TRUE(shot.activeSelf());
    Step(2);
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(Shots, AWitchShotPassesThroughAndDamagesEveryMonsterItCrosses) {
    GameObject* line[3];
    for (int i = 0; i < 3; ++i)
        line[i] = &Spawn(MonsterType::Cyclop1, {2.0f + 1.2f * i, 6.0f, 0.0f}, 20);
    int hp = status(*line[0]).hp;
    // The shot is set up by hand because AttackMonster launches a witch's stack objects and takes
    // no shot from the pool.
    GameObject& shot = enemies->AllocBullet(*enemies->GunnerBulletOrigin);
    missile(shot).speed = 10;
    missile(shot).life = 1.0f;
    shot.SetActive(true);
    missile(shot).InitBullet(SoldierType::Witch1, 4, false);
    Aim(shot, {0.0f, 6.0f, 0.0f}, {8.0f, 6.0f, 0.0f});
    // 45 steps are 0.9 s. At speed 10 the shot covers about 9 units, well past the monsters placed
    // at x = 2.0, 3.2 and 4.4, with 0.1 s of its life left.
    Step(45);
    for (GameObject* monster : line)
        EXPECT_EQ(status(*monster).hp, hp - 4);
    EXPECT_TRUE(shot.activeSelf()) << "it flies on until its life runs out";
}

TEST_F(Shots, ABomberShotDealsNoDirectDamage) {
    GameObject& monster = Spawn(MonsterType::Cyclop1, {2.0f, 6.0f, 0.0f}, 20);
    int hp = status(monster).hp;
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f}, SoldierType::Bomb1);
    enemies->AttackMonster(sd, SoldierType::Bomb1, 7, monster.transform.position(), false, true, nullptr);
    GameObject& shot = *enemies->listBulletPool[0];
    EXPECT_EQ(missile(shot).sT, SoldierType::Bomb1);
    Step(30);
    EXPECT_FALSE(shot.activeSelf()) << "put away on impact";
    EXPECT_EQ(status(monster).hp, hp);
}

TEST_F(Shots, AnExplosionHitsEveryMonsterInsideItOnceForTheBomberClass) {
    GameObject* inside[3] = {&Spawn(MonsterType::Cyclop1, {0.0f, 6.0f, 0.0f}, 20),
                             &Spawn(MonsterType::Cyclop1, {0.7f, 6.4f, 0.0f}, 20),
                             &Spawn(MonsterType::Cyclop1, {-0.5f, 5.5f, 0.0f}, 20)};
    GameObject& outside = Spawn(MonsterType::Cyclop1, {3.5f, 6.0f, 0.0f}, 20);
    // All four monsters share type and stage, so this one value is the starting health of each.
    int hp = status(outside).hp;
    for (GameObject* m : {inside[0], inside[1], inside[2], &outside})
        status(*m).atkSw = true; // hold them still
    enemies->SummonExplosion({0.0f, 6.0f, 0.0f}, 11);
    GameObject& blast = *enemies->ExplosionPool[0];
    ASSERT_TRUE(blast.activeSelf());
    EXPECT_EQ(blast.GetComponentInChildren<Animator>()->state(), "Explosion");
    // 0.6 s, so the explosion is still active and has overlapped the monsters for many steps; a
    // loss of exactly 11 shows that it does not strike again. Ten more steps reach 0.8 s, past its
    // end.
    Step(30);
    for (GameObject* m : inside)
        EXPECT_EQ(status(*m).hp, hp - 11);
    EXPECT_EQ(status(outside).hp, hp);
    Step(10);
    EXPECT_FALSE(blast.activeSelf()) << "an explosion lasts 0.7 s";
}

TEST_F(Shots, FiftyExplosionsAtOnceDropTheNextRequest) {
    for (int i = 0; i < EnemyManager::kExplosionPoolSize; ++i)
        enemies->SummonExplosion({0.0f, 20.0f, 0.0f}, 1);
    for (GameObject* blast : enemies->ExplosionPool)
        EXPECT_TRUE(blast->activeSelf());
    // Unlike the shot pool, this one does not take back an object in use. The request is marked by
    // x = 5, so an explosion moved for it would show below.
    enemies->SummonExplosion({5.0f, 20.0f, 0.0f}, 1);
    for (GameObject* blast : enemies->ExplosionPool)
        EXPECT_EQ(blast->transform.position().x, 0.0f);
}

TEST_F(Shots, BomberSummonExplosionGoesOffWhereItsObjectDisappears) {
    GameObject* carrier = nullptr;
    scene.Build([&] {
        carrier = &scene.CreateObject("Mine");
        // The explosion takes its damage from the shot script on the same object, which is why the
        // 13 is set here.
        carrier->AddComponent<MissileScript>().InitBullet(SoldierType::Bomb1, 13, false);
        carrier->AddComponent<BomberSummonExplosion>().Explosion = enemies->ExplosionPool[0];
    });
    carrier->transform.localPosition = {2.0f, 3.0f, 0.0f};
    // Deactivating the object sets off the explosion within this call; no step runs before the
    // checks.
    carrier->SetActive(false);
    GameObject& blast = *enemies->ExplosionPool[0];
    EXPECT_TRUE(blast.activeSelf());
    EXPECT_EQ(blast.GetComponent<ExplosionScript>()->dam, 13);
    EXPECT_EQ(blast.transform.position(), (Vector3{2.0f, 3.0f, 0.0f}));
}

class Aiming : public Shots {
protected:
    // The direction a weapon's barrel points in the world, for a picture whose barrel sits 18.6° below the
    // left horizontal of the weapon's frame.
    static Vector2 Barrel(const Transform& weapon) {
        // The left horizontal is 180 degrees, and 18.6 degrees below it makes 198.6.
        float a = 198.6f * math::Deg2Rad;
        // The full matrix is needed, not just the rotation, because a soldier facing the other way
        // is mirrored by a negative x scale.
        return weapon.worldMatrix().ApplyVector({std::cos(a), std::sin(a)}).normalized();
    }
};

TEST_F(Aiming, TheWeaponShotAndEffectPointAtTheTargetInBothFacings) {
    const Vector3 targets[] = {
        {4.0f, 9.0f, 0.0f}, {-3.0f, 2.0f, 0.0f}, {0.5f, 12.0f, 0.0f}, {6.0f, 5.0f, 0.0f}};
    for (float facing : {1.0f, -1.0f}) {
        GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f});
        // A scale of -1 mirrors the body with its weapons and aim points, so turning the weapon
        // has to allow for the flip.
        sd.transform.localScale.x = facing;
        Transform& weapon = *sd.transform.Find("Body/Weapon1");
        for (Vector3 target : targets) {
            enemies->AttackMonster(sd, SoldierType::Gunner1, 1, target, false, true, nullptr);
            // Measured from the weapon's own position, not from the muzzle; the shot leaves the
            // muzzle parallel to this line.
            Vector2 toTarget = (target - weapon.position()).xy().normalized();
            Vector2 barrel = Barrel(weapon);
            EXPECT_NEAR(barrel.x, toTarget.x, 1e-4f) << "facing " << facing;
            EXPECT_NEAR(barrel.y, toTarget.y, 1e-4f) << "facing " << facing;
            // The index has already moved past the shot just fired. The test fires only eight
            // shots, so it does not wrap round to 0.
            GameObject& shot = *enemies->listBulletPool[enemies->_bulletPoolIndex - 1];
            Vector3 flight = -shot.transform.up();
            float angle = std::atan2(toTarget.y, toTarget.x);
            EXPECT_NEAR(flight.x, std::cos(angle), 1e-4f);
            EXPECT_NEAR(flight.y, std::sin(angle), 1e-4f);
            // No step has run since the attack, so the shot is still where it was launched.
            EXPECT_EQ(shot.transform.position(), sd.transform.Find("Body/Weapon1/Aim")->position());
        }
        sd.SetActive(false);
    }
}

TEST_F(Aiming, EachClassFiresItsOwnShotAndPlaysItsOwnFlash) {
    struct Case {
        SoldierType type;
        // Pointers to members, so that the table can name fields of the EnemyManager and the loop
        // can read them from the live object.
        GameObject* EnemyManager::*origin;
        std::vector<GameObject*> EnemyManager::*effects;
        const char* state;
    };
    const Case cases[] = {
        {SoldierType::Gunner1, &EnemyManager::GunnerBulletOrigin, &EnemyManager::gunnerEffectList,
         "GunnerShot"},
        {SoldierType::Sniper1, &EnemyManager::SniperBulletOrigin, &EnemyManager::sniperEffectList,
         "SniperShot"},
        {SoldierType::Bomb1, &EnemyManager::BomberBulletOrigin, &EnemyManager::bomberEffectList,
         "BomberShot"},
        {SoldierType::Pistol1, &EnemyManager::PistolBulletOrigin, &EnemyManager::pistolEffectList,
         "PistolShot"},
    };
    for (const Case& c : cases) {
        GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f}, c.type);
        // Read before the attack, which advances it.
        int index = enemies->_bulletPoolIndex;
        enemies->AttackMonster(sd, c.type, 5, {3.0f, 8.0f, 0.0f}, true, true, nullptr);
        GameObject& shot = *enemies->listBulletPool[index];
        EXPECT_TRUE(shot.activeSelf());
        EXPECT_EQ(missile(shot).sT, c.type);
        EXPECT_EQ(missile(shot).speed, missile(*(enemies->*c.origin)).speed);
        EXPECT_TRUE(missile(shot)._critical);
        // Each class has its own list of effects and fires once here, so its first entry is the
        // one played.
        GameObject& effect = *(enemies->*c.effects)[0];
        auto* animator = effect.transform.Find("Effect")->gameObject().GetComponent<Animator>();
        EXPECT_EQ(animator->state(), c.state);
        EXPECT_EQ(effect.transform.position(), shot.transform.position());
        sd.SetActive(false);
    }
}

TEST_F(Aiming, APistolAlternatesGunsAsAskedAndNeverTurnsThem) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f}, SoldierType::Pistol1);
    Transform& gun1 = *sd.transform.Find("Body/Weapon1");
    Transform& gun2 = *sd.transform.Find("Body/Weapon2");
    // The caller chooses the gun for each shot; the attack itself does not keep track of whose
    // turn it is.
    for (bool weapon1 : {true, false, true}) {
        int index = enemies->_bulletPoolIndex;
        enemies->AttackMonster(sd, SoldierType::Pistol1, 2, {3.0f, 9.0f, 0.0f}, false, weapon1, nullptr);
        Transform& gun = weapon1 ? gun1 : gun2;
        EXPECT_EQ(enemies->listBulletPool[index]->transform.position(), gun.Find("Aim")->position());
    }
    // The target lies up and to the right, so a gun turned towards it would not be at 0.
    EXPECT_EQ(gun1.localRotation, 0.0f);
    EXPECT_EQ(gun2.localRotation, 0.0f);
}

TEST_F(Aiming, ARepairerFiresNothing) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f}, SoldierType::Repair1);
    enemies->AttackMonster(sd, SoldierType::Repair1, 5, {3.0f, 8.0f, 0.0f}, false, true, nullptr);
    EXPECT_EQ(ActiveShots(), 0);
    // Not even an inactive shot was taken from the pool.
    EXPECT_EQ(enemies->_bulletPoolIndex, 0);
}

TEST_F(Aiming, StoneThrowersAndWitchesLaunchEveryShownStackObject) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f}, SoldierType::Witch1);
    EnemyManager::StackMap stack;
    scene.Build([&] {
        GameObject& holder = scene.CreateObject("WeaponStack", &sd.transform);
        for (int k = 1; k <= 6; ++k) {
            GameObject& orb = scene.CreateObject("stack" + std::to_string(k), &holder.transform);
            orb.transform.localPosition = {0.1f * k, 0.5f, 0.0f};
            // The shot script stays disabled while the orb sits in the stack; launching it means
            // switching the script on.
            orb.AddComponent<MissileScript>().SetEnabled(false);
            orb.SetActive(k <= 3);
            stack[k] = &orb;
        }
    });
    enemies->AttackMonster(sd, SoldierType::Witch1, 6, {0.0f, 10.0f, 0.0f}, false, true, &stack);
    for (int k = 1; k <= 6; ++k) {
        GameObject& orb = *stack[k];
        MissileScript& shot = missile(orb);
        bool launched = k <= 3;
        // A launched orb moves under the EnemyManager, so that it no longer follows the soldier;
        // hidden ones stay in the stack.
        EXPECT_EQ(orb.transform.parent() == &enemies->transform(), launched) << "stack" << k;
        EXPECT_EQ(shot.enabled(), launched) << "stack" << k;
        if (!launched) continue;
        EXPECT_EQ(shot.sT, SoldierType::Witch1);
        EXPECT_EQ(shot.GetDam(), 6);
        Vector3 flight = -orb.transform.up();
        // Each orb is aimed from its own place, so the three directions differ slightly.
        Vector2 toTarget = (Vector3{0.0f, 10.0f, 0.0f} - orb.transform.position()).xy().normalized();
        EXPECT_NEAR(flight.x, toTarget.x, 1e-4f);
        EXPECT_NEAR(flight.y, toTarget.y, 1e-4f);
    }
    EXPECT_EQ(ActiveShots(), 0) << "stacked weapons fly themselves; no pooled shot is used";
}

} // namespace
} // namespace fm::test
