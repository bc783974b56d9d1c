#include "content/ShotBuilder.h"

#include <iterator>
#include <string>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/ExplosionScript.h"
#include "game/battle/MissileScript.h"
#include "game/battle/ShotEffectScript.h"

#include "content/LayerPairs.h"

namespace fm {

namespace {

constexpr int kShotSortingOrder = 40;      // above every body on the field
constexpr int kEffectSortingOrder = 41;    // the flash covers the shot leaving the barrel
constexpr int kExplosionSortingOrder = 39; // under the shots still flying through it

// The four shot templates. Reach (speed × life) is what a shot covers before it expires: about twice the
// class's keep range (attack radius + 1), so a shot at a target walking out of range still lands.
struct ShotRow {
    const char* name;
    SoldierType sT;
    const char* sprite;
    int speed;           // units per second
    float life;          // seconds
    Vector2 pictureSize; // world units: the drawn size × 1.25, so a round reads at phone size
    Vector2 box;         // trigger size, long side along the flight
    const char* reason;
};

constexpr ShotRow kShots[] = {
    {"GunnerBullet",
     SoldierType::Gunner1,
     "Shot_Gunner",
     14,
     0.6f,
     {0.18f, 0.33f},
     {0.16f, 0.3f},
     "a rifle round: quick, 8.4 units of reach for a mid-range class"},
    {"SniperBullet",
     SoldierType::Sniper1,
     "Shot_Sniper",
     22,
     0.6f,
     {0.15f, 0.52f},
     {0.14f, 0.46f},
     "the fastest round: 13 units of reach for the longest-range class; 0.44 per step never skips a body"},
    {"BomberBullet",
     SoldierType::Bomb1,
     "Shot_Bomber",
     9,
     0.9f,
     {0.24f, 0.43f},
     {0.22f, 0.36f},
     "a slow lobbed bomb, 8.1 units of reach; visibly slower so the blast reads as its landing"},
    {"PistolBullet",
     SoldierType::Pistol1,
     "Shot_Pistol",
     12,
     0.5f,
     {0.14f, 0.22f},
     {0.14f, 0.22f},
     "a short-range pistol round, 6 units of reach for the closest-range class"},
};

// The four muzzle flashes: one controller "Muzzle" holds every shot state, so a flash object could play
// any of them; each template starts with its own picture.
struct EffectRow {
    const char* name;
    const char* sprite;
    const char* state;
    Vector2 pictureSize; // world units, as drawn
};

constexpr EffectRow kEffects[] = {
    {"GunnerEffect", "Effect_GunnerShot", "GunnerShot", {0.44f, 0.32f}},
    {"SniperEffect", "Effect_SniperShot", "SniperShot", {0.6f, 0.32f}},
    {"BomberEffect", "Effect_BomberShot", "BomberShot", {0.44f, 0.44f}},
    {"PistolEffect", "Effect_PistolShot", "PistolShot", {0.28f, 0.2f}},
};
constexpr const char* kMuzzleController = "Muzzle";
constexpr const char* kHiddenState = "Hidden"; // what a flash shows before its first shot: nothing
constexpr float kFlashLength = 0.1f;           // seconds a muzzle flash shows
// The flash pictures point left; the aiming turns the effect as if it pointed down, so the picture
// itself sits a quarter turn round.
constexpr float kFlashPictureTurn = 90.0f;

// The explosion.
constexpr const char* kBlastController = "Blast";
constexpr float kExplosionRadius = 1.1f;         // catches a monster in contact and the pack right behind it
constexpr Vector2 kExplosionPicture{2.0f, 2.0f}; // drawn 2 × 2 units; the animation grows it to the radius

AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return AnimationTrack{std::move(path), property, std::move(keys)};
}

AnimationClip Clip(float length, std::vector<AnimationTrack> tracks) {
    AnimationClip clip;
    clip.length = length;
    clip.loop = false;
    clip.tracks = std::move(tracks);
    return clip;
}

void DefineAnimations(AnimationLibrary& library) {
    library.Define(kMuzzleController, kHiddenState,
                   Clip(0.0f, {Track("", AnimatedProperty::Alpha, {{0, 0}})}));
    for (const EffectRow& row : kEffects) {
        AnimationClip flash = Clip(
            kFlashLength,
            {
                Track("", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.05f, 0.9f}, {kFlashLength, 0.0f}}),
                Track("", AnimatedProperty::ScaleX, {{0.0f, 0.6f}, {0.04f, 1.15f}, {kFlashLength, 1.0f}}),
                Track("", AnimatedProperty::ScaleY, {{0.0f, 0.7f}, {0.04f, 1.1f}, {kFlashLength, 0.9f}}),
            });
        flash.sprites = {SpriteTrack{"", {{0.0f, row.sprite}}}};
        library.Define(kMuzzleController, row.state, std::move(flash));
    }
    // A flash, a fireball and the smoke, growing from half size to the full radius and fading.
    float grown = kExplosionRadius / (kExplosionPicture.x * 0.5f);
    AnimationClip blast =
        Clip(ExplosionScript::kLifeSeconds,
             {
                 Track("Sprite", AnimatedProperty::ScaleX,
                       {{0.0f, 0.45f * grown}, {0.12f, 1.05f * grown}, {0.7f, 1.1f * grown}}),
                 Track("Sprite", AnimatedProperty::ScaleY,
                       {{0.0f, 0.45f * grown}, {0.12f, 1.05f * grown}, {0.7f, 1.1f * grown}}),
                 Track("Sprite", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.7f, 12.0f}}),
                 Track("Sprite", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.45f, 0.95f}, {0.7f, 0.0f}}),
             });
    blast.sprites = {
        SpriteTrack{"Sprite", {{0.0f, "Explosion1"}, {0.1f, "Explosion2"}, {0.3f, "Explosion3"}}}};
    library.Define(kBlastController, "Explosion", std::move(blast));
}

GameObject& BuildShot(Scene& scene, const ShotRow& row) {
    GameObject& shot = scene.CreateObject(row.name);
    shot.layer = scene.layers().NameToLayer(kShotLayer);
    auto& sprite = shot.AddComponent<SpriteRenderer>();
    sprite.sprite = row.sprite;
    sprite.size = row.pictureSize;
    sprite.sortingOrder = kShotSortingOrder;
    auto& box = shot.AddComponent<BoxCollider2D>();
    box.SetSize(row.box);
    auto& missile = shot.AddComponent<MissileScript>();
    missile.speed = row.speed;
    missile.life = row.life;
    missile.sT = row.sT;
    shot.SetActive(false);
    return shot;
}

GameObject& BuildEffect(Scene& scene, const EffectRow& row) {
    GameObject& root = scene.CreateObject(row.name);
    root.AddComponent<ShotEffectScript>();
    GameObject& effect = scene.CreateObject("Effect", &root.transform);
    effect.transform.localRotation = kFlashPictureTurn;
    auto& sprite = effect.AddComponent<SpriteRenderer>();
    sprite.sprite = row.sprite;
    sprite.size = row.pictureSize;
    sprite.sortingOrder = kEffectSortingOrder;
    auto& animator = effect.AddComponent<Animator>();
    animator.controller = kMuzzleController;
    animator.Play(kHiddenState);
    return root;
}

GameObject& BuildExplosion(Scene& scene) {
    GameObject& root = scene.CreateObject("Explosion");
    root.layer = scene.layers().NameToLayer(kShotLayer);
    auto& area = root.AddComponent<CircleCollider2D>();
    area.SetRadius(kExplosionRadius);
    root.AddComponent<ExplosionScript>();
    auto& animator = root.AddComponent<Animator>();
    animator.controller = kBlastController;
    GameObject& picture = scene.CreateObject("Sprite", &root.transform);
    auto& sprite = picture.AddComponent<SpriteRenderer>();
    sprite.sprite = "Explosion1";
    sprite.size = kExplosionPicture;
    sprite.sortingOrder = kExplosionSortingOrder;
    root.SetActive(false);
    return root;
}

} // namespace

void BuildShotTemplates(Scene& scene, EnemyManager& enemies) {
    // Shots and explosions meet only what they can hit.
    MeetOnly(scene, kShotLayer, kHitTargets);
    DefineAnimations(scene.animations());
    GameObject** shotFields[] = {&enemies.GunnerBulletOrigin, &enemies.SniperBulletOrigin,
                                 &enemies.BomberBulletOrigin, &enemies.PistolBulletOrigin};
    for (size_t i = 0; i < std::size(kShots); ++i) {
        const ShotRow& row = kShots[i];
        *shotFields[i] =
            &scene.RegisterTemplate([&row](Scene& s) -> GameObject& { return BuildShot(s, row); });
    }
    GameObject** effectFields[] = {&enemies.GunnerEffect, &enemies.SniperEffect, &enemies.BomberEffect,
                                   &enemies.PistolEffect};
    for (size_t i = 0; i < std::size(kEffects); ++i) {
        const EffectRow& row = kEffects[i];
        *effectFields[i] =
            &scene.RegisterTemplate([&row](Scene& s) -> GameObject& { return BuildEffect(s, row); });
    }
    enemies.ExplosionOrigin =
        &scene.RegisterTemplate([](Scene& s) -> GameObject& { return BuildExplosion(s); });
}

} // namespace fm
