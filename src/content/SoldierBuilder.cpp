#include "content/SoldierBuilder.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/MissileScript.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/SoldierTriggerScript.h"
#include "game/battle/TowerManager.h"
#include "game/data/SoldierClass.h"

#include "content/LayerPairs.h"

namespace fm {

namespace {

// --- layers ----------------------------------------------------------------------------------------------

// A soldier's own box: nothing reacts to it while the soldier fights, so its layer meets no other layer
// and the trigger system skips it entirely.
constexpr const char* kSoldierLayer = "Soldier";
// The attack area: meets only what a soldier shoots at, so the hundred areas overlapping at the rally point
// never make pairs with each other or with the squad's bodies.
constexpr const char* kRangeLayer = "SoldierRange";
// The body that monsters bite, field bosses notice and their missiles and mines hit.
constexpr const char* kBodyLayer = "SoldierBody";
constexpr const char* kBodyTargets[] = {"Monster", "FieldBoss", "BossShot"};

// --- the look ----------------------------------------------------------------------------------------------

constexpr Vector2 kBodySize{0.8f, 0.96f}; // the soldier pictures are drawn 0.8 x 0.96 units
constexpr Vector2 kFeetPivot{0.5f, 0.0f}; // feet on the soldier's position: the squad stands on its spots
constexpr Vector3 kHand1{-0.15f, 0.30f, 0.0f}; // the front hand in the pictures (feet at 0)
constexpr Vector3 kHand2{-0.07f, 0.37f, 0.0f}; // the back hand: the pistol soldier's second gun
constexpr Vector2 kShadowSize{0.7f, 0.26f};    // a little narrower than the body, flat on the ground
constexpr Vector3 kShadowPos{0.0f, 0.03f, 0.0f};
constexpr int kShadowOrder = -2;     // under everything the soldier draws
constexpr int kBackWeaponOrder = -1; // the second gun is held behind the body
constexpr int kFrontWeaponOrder = 1; // the front weapon is held before the body
constexpr int kStackOrder = 2;       // the stack floats in front of the soldier

// The hit-point bar above the head, in world units on a world canvas.
constexpr Vector3 kBarPos{0.0f, 1.04f, 0.0f};
constexpr Vector2 kBarBackSize{0.42f, 0.1f};
constexpr Vector2 kBarSize{0.36f, 0.05f};
constexpr Color kBarBackColor = Color::Hex(0x2b1f30, 0.85f); // the game's outline colour
constexpr Color kBarColor = Color::Hex(0x5ed16a);            // friendly green, apart from the monsters' red

// The six stack places: a fan over the shoulders, filled from the back forwards.
constexpr Vector3 kStackPos[SoldierStatus::kStackCount] = {
    {0.30f, 1.16f, 0.0f},  {0.18f, 1.26f, 0.0f},  {0.06f, 1.30f, 0.0f},
    {-0.06f, 1.30f, 0.0f}, {-0.18f, 1.26f, 0.0f}, {-0.30f, 1.16f, 0.0f},
};
// The stack pictures are drawn 0.28 units; a touch smaller, so six in a fan stay apart.
constexpr Vector2 kStackSize{0.26f, 0.26f};
constexpr Vector2 kStackBox{0.22f, 0.22f}; // the thrown stone or orb hits what its picture touches

// Thrown stack objects, shared by stone throwers and witches (every pool soldier carries the same six):
// speed and life give a reach of 6.3 units, which covers the larger attack radius (3.4) plus the keep range,
// so a throw at a target walking out of the area still lands; slow enough to read as a throw.
constexpr int kStackShotSpeed = 7;     // units per second
constexpr float kStackShotLife = 0.9f; // seconds

// --- the seven classes ---------------------------------------------------------------------------------

struct SoldierRow {
    SoldierType type;
    const char* name;       // the template object's name
    const char* controller; // animation controller
    const char* layer;
    float attackRadius; // world units; also the keep-range base
    Vector2 boxOffset;  // the soldier's own box
    Vector2 boxSize;
    const char* weapon1; // picture of the front weapon, "" for none
    Vector2 weaponSize;  // as the picture is drawn: 100 picture units per world unit
    Vector3 aim1;        // muzzle, in the weapon's own space (weapons point left, grip at 0; those that
                         // turn to aim are drawn lowered 18.6°, see assets/README.md)
    const char* weapon2;
    Vector3 aim2;
    const char* stack; // picture of the stacked projectiles, "" for none
    float kick;        // how far the weapon recoils on a shot, for the classes that fire bullets
    const char* reason;
};

// clang-format off
constexpr SoldierRow kSoldiers[] = {
    // type, name, controller, layer, attack radius, own box offset and size,
    // weapon1 picture, its drawn size, its muzzle; weapon2 picture, its muzzle; stack picture; kick; reason
    {SoldierType::Gunner1, "Gunner1", "SoldierGunner1", kSoldierLayer, 3.2f, {0.0f, 0.45f}, {0.5f, 0.85f},
     "Weapon_Gunner1", {0.94f, 0.56f}, {-0.39f, -0.10f, 0.0f}, "", {}, "", 0.06f,
     "the all-rounder: a rifle's reach, an area two thirds of the screen wide"},
    {SoldierType::Sniper1, "Sniper1", "SoldierSniper1", kSoldierLayer, 4.6f, {0.0f, 0.45f}, {0.5f, 0.85f},
     "Weapon_Sniper1", {1.32f, 0.82f}, {-0.54f, -0.15f, 0.0f}, "", {}, "", 0.1f,
     "slow (2 s) but the longest reach: picks monsters off before they reach the column"},
    {SoldierType::Bomb1, "Bomb1", "SoldierBomb1", kSoldierLayer, 3.0f, {0.0f, 0.47f}, {0.6f, 0.9f},
     "Weapon_Bomb1", {0.88f, 0.6f}, {-0.35f, -0.08f, 0.0f}, "", {}, "", 0.06f,
     "lobbed bombs land a little short of a rifle; the blast covers the rest"},
    {SoldierType::Repair1, "Repair1", "SoldierRepair1", "Repair", 0.0f, {0.0f, 0.45f}, {0.5f, 0.85f},
     "Weapon_Repair1", {0.68f, 0.36f}, {-0.26f, 0.0f, 0.0f}, "", {}, "", 0.0f,
     "never shoots: a zero area collects no targets; its box meets the defence-tower slots"},
    {SoldierType::Pistol1, "Pistol1", "SoldierPistol1", kSoldierLayer, 2.2f, {0.0f, 0.45f}, {0.5f, 0.85f},
     "Weapon_Pistol1", {0.56f, 0.28f}, {-0.22f, 0.04f, 0.0f}, "Weapon_Pistol1", {-0.22f, 0.04f, 0.0f}, "", 0.06f,
     "two quick guns (0.7 s) at close range: the squad's guard when monsters break through"},
    {SoldierType::Stone1, "Stone1", "SoldierStone1", kSoldierLayer, 2.6f, {0.0f, 0.45f}, {0.5f, 0.85f},
     "", {0.48f, 0.36f}, {}, "", {}, "Stack_Stone1", 0.0f,
     "a throwing arm's reach; several stones fly at once from the stack"},
    {SoldierType::Witch1, "Witch1", "SoldierWitch1", kSoldierLayer, 3.4f, {0.0f, 0.48f}, {0.5f, 0.9f},
     "Weapon_Witch1", {0.8f, 0.36f}, {-0.34f, 0.05f, 0.0f}, "", {}, "Stack_Witch1", 0.0f,
     "piercing orbs pay off along a line of monsters, so a reach beyond a rifle's"},
};
// clang-format on

// --- animation -----------------------------------------------------------------------------------------

AnimationTrack Track(const char* path, AnimatedProperty property, std::initializer_list<Keyframe> keys) {
    return AnimationTrack{path, property, std::vector<Keyframe>(keys)};
}

AnimationClip Clip(float length, bool loop, std::initializer_list<AnimationTrack> tracks) {
    return AnimationClip{length, loop, std::vector<AnimationTrack>(tracks), {}};
}

// Breathing: the body swells a little and the weapon rises with it.
AnimationClip IdleClip() {
    return Clip(1.6f, true,
                {Track("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.8f, 1.035f}, {1.6f, 1.0f}}),
                 Track("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.8f, 0.985f}, {1.6f, 1.0f}})});
}

// Two strides per cycle: a bob with a forward lean (pictures face left, so forward is a positive turn).
AnimationClip RunClip() {
    return Clip(0.4f, true,
                {Track("Body", AnimatedProperty::OffsetY,
                       {{0.0f, 0.0f}, {0.1f, 0.07f}, {0.2f, 0.0f}, {0.3f, 0.07f}, {0.4f, 0.0f}}),
                 Track("Body", AnimatedProperty::Rotation,
                       {{0.0f, 5.0f}, {0.1f, 8.0f}, {0.2f, 5.0f}, {0.3f, 8.0f}, {0.4f, 5.0f}}),
                 Track("Body/shadow", AnimatedProperty::ScaleX,
                       {{0.0f, 1.0f}, {0.1f, 0.85f}, {0.2f, 1.0f}, {0.3f, 0.85f}, {0.4f, 1.0f}})});
}

// A gun's recoil: the weapon kicks back (to the right of a left-facing soldier) and the body rocks.
AnimationClip RecoilClip(const char* weapon, float kick) {
    return Clip(0.25f, false,
                {Track(weapon, AnimatedProperty::OffsetX, {{0.0f, kick}, {0.12f, 0.0f}}),
                 Track("Body", AnimatedProperty::OffsetX, {{0.0f, 0.04f}, {0.18f, 0.0f}}),
                 Track("Body", AnimatedProperty::Rotation, {{0.0f, -4.0f}, {0.18f, 0.0f}})});
}

// A hammer stroke: raised, brought down on the work, back to rest.
AnimationClip HammerClip() {
    return Clip(0.35f, false,
                {Track("Body/Weapon1", AnimatedProperty::Rotation,
                       {{0.0f, 0.0f}, {0.12f, -70.0f}, {0.22f, 25.0f}, {0.35f, 0.0f}}),
                 Track("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.22f, 0.94f}, {0.35f, 1.0f}})});
}

// A throw or a cast: the body lunges forward and swings back.
AnimationClip ThrowClip() {
    return Clip(
        0.3f, false,
        {Track("Body", AnimatedProperty::OffsetX, {{0.0f, 0.06f}, {0.1f, -0.08f}, {0.3f, 0.0f}}),
         Track("Body", AnimatedProperty::Rotation, {{0.0f, -6.0f}, {0.1f, 10.0f}, {0.3f, 0.0f}}),
         Track("Body/Weapon1", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.1f, 30.0f}, {0.3f, 0.0f}})});
}

void DefineAnimations(AnimationLibrary& library, const SoldierRow& row) {
    library.Define(row.controller, "Idle", IdleClip());
    library.Define(row.controller, "Run", RunClip());
    const SoldierClass* fights = SoldierClassOf(row.type);
    if (fights && fights->repairs) {
        library.Define(row.controller, "Attack", HammerClip());
    } else if (fights && fights->stacks) {
        library.Define(row.controller, "Attack", ThrowClip());
    } else {
        library.Define(row.controller, "Attack", RecoilClip("Body/Weapon1", row.kick));
    }
    library.Define(row.controller, "Attack1", RecoilClip("Body/Weapon1", 0.06f));
    library.Define(row.controller, "Attack2", RecoilClip("Body/Weapon2", 0.06f));
}

// --- building --------------------------------------------------------------------------------------------

void SetLayerPairs(Scene& scene) {
    MeetOnly(scene, kSoldierLayer, {});
    MeetOnly(scene, kRangeLayer, kHitTargets);
    MeetOnly(scene, kBodyLayer, kBodyTargets);
}

SpriteRenderer& AddSprite(GameObject& object, const char* sprite, Vector2 size, Vector2 pivot, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.pivot = pivot;
    renderer.sortingOrder = order;
    return renderer;
}

GameObject& AddWeapon(Scene& scene, Transform& body, const char* name, const char* sprite, Vector2 size,
                      Vector3 hand, Vector3 aim, int order) {
    GameObject& weapon = scene.CreateObject(name, &body);
    weapon.transform.localPosition = hand;
    // The grip is the picture's centre, so the weapon turns about the hand.
    AddSprite(weapon, sprite, size, {0.5f, 0.5f}, order);
    GameObject& muzzle = scene.CreateObject("Aim", &weapon.transform);
    muzzle.transform.localPosition = aim;
    weapon.SetActive(false);
    return weapon;
}

void AddHpBar(Scene& scene, GameObject& root) {
    GameObject& back = scene.CreateObject("HpBarBack", &root.transform);
    back.transform.localPosition = kBarPos;
    back.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    back.AddComponent<RectTransform>().size = kBarBackSize;
    auto& backImage = back.AddComponent<Image>();
    backImage.color = kBarBackColor;
    backImage.cornerRadius = 0.04f;
    backImage.raycastTarget = false;

    GameObject& bar = scene.CreateObject("HpBar", &root.transform);
    bar.transform.localPosition = kBarPos;
    auto& canvas = bar.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 1; // over the backs
    auto& rect = bar.AddComponent<RectTransform>();
    rect.size = kBarSize;
    auto& image = bar.AddComponent<Image>();
    image.color = kBarColor;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.cornerRadius = 0.02f;
    image.raycastTarget = false;
}

void AddWeaponStack(Scene& scene, GameObject& root, SoldierStatus& status, const char* sprite) {
    GameObject& holder = scene.CreateObject("WeaponStack", &root.transform);
    status.WeaponStack = &holder;
    char name[16];
    for (int k = 1; k <= SoldierStatus::kStackCount; ++k) {
        std::snprintf(name, sizeof name, "stack%d", k);
        GameObject& stack = scene.CreateObject(name, &holder.transform);
        stack.layer = scene.layers().NameToLayer(kShotLayer);
        stack.transform.localPosition = kStackPos[k - 1];
        AddSprite(stack, sprite, kStackSize, {0.5f, 0.5f}, kStackOrder);
        stack.AddComponent<BoxCollider2D>().SetSize(kStackBox);
        auto& missile = stack.AddComponent<MissileScript>();
        missile.speed = kStackShotSpeed;
        missile.life = kStackShotLife;
        missile.SetEnabled(false);
        stack.SetActive(false);
    }
    holder.SetActive(false);
}

const SoldierRow& RowOf(SoldierType type) {
    for (const SoldierRow& row : kSoldiers) {
        if (row.type == type) return row;
    }
    return kSoldiers[0];
}

// One soldier: the root with its behaviour first (the tower finds it on every step), the attack area, the
// body with head, weapons and shadow, the bar and the weapon stack. A null row builds the neutral pool
// soldier.
GameObject& BuildSoldier(Scene& scene, const SoldierRow* row) {
    GameObject& root = scene.CreateObject(row ? row->name : "Soldier");
    root.layer = scene.layers().NameToLayer(row ? row->layer : kSoldierLayer);
    auto& status = root.AddComponent<SoldierStatus>();
    status.soldierType = row ? row->type : SoldierType::none;
    auto& box = root.AddComponent<BoxCollider2D>();
    box.SetOffset(row ? row->boxOffset : Vector2{0.0f, 0.45f});
    box.SetSize(row ? row->boxSize : Vector2{0.5f, 0.85f});
    auto& animator = root.AddComponent<Animator>();
    if (row) animator.controller = row->controller;
    root.AddComponent<SortingGroup>();

    GameObject& trigger = scene.CreateObject("AttackTrigger", &root.transform);
    trigger.layer = scene.layers().NameToLayer(kRangeLayer);
    trigger.AddComponent<CircleCollider2D>().SetRadius(row ? row->attackRadius : 0.0f);
    trigger.AddComponent<SoldierTriggerScript>();

    GameObject& body = scene.CreateObject("Body", &root.transform);
    body.layer = scene.layers().NameToLayer(kBodyLayer);
    std::string picture = std::string("Soldier_") + (row ? row->name : kSoldiers[0].name);
    AddSprite(body, picture.c_str(), kBodySize, kFeetPivot, 0);
    auto& bodyBox = body.AddComponent<BoxCollider2D>();
    bodyBox.SetOffset({0.0f, 0.45f});
    bodyBox.SetSize({0.5f, 0.85f});
    // The head is drawn in the body picture; its child keeps the place for a helmet or a hit effect.
    scene.CreateObject("Head", &body.transform).transform.localPosition = {-0.01f, 0.63f, 0.0f};

    // The neutral soldier is dressed as a gunner, so a pool object drawn by mistake still looks right.
    const SoldierRow& look = row ? *row : kSoldiers[0];
    AddWeapon(scene, body.transform, "Weapon1", look.weapon1, look.weaponSize, kHand1, look.aim1,
              kFrontWeaponOrder);
    AddWeapon(scene, body.transform, "Weapon2", look.weapon2, look.weaponSize, kHand2, look.aim2,
              kBackWeaponOrder);

    GameObject& shadow = scene.CreateObject("shadow", &body.transform);
    shadow.transform.localPosition = kShadowPos;
    AddSprite(shadow, "Shadow", kShadowSize, {0.5f, 0.5f}, kShadowOrder);

    AddHpBar(scene, root);
    AddWeaponStack(scene, root, status, look.stack);
    return root;
}

} // namespace

void BuildSoldierTemplates(Scene& scene, TowerManager& tower) {
    SetLayerPairs(scene);
    scene.layers().Define(kShotLayer);
    for (const SoldierRow& row : kSoldiers)
        DefineAnimations(scene.animations(), row);

    tower.defaultSoldier =
        &scene.RegisterTemplate([](Scene& s) -> GameObject& { return BuildSoldier(s, nullptr); });
    GameObject** slots[] = {&tower.soldier1, &tower.soldier2, &tower.soldier3, &tower.soldier4,
                            &tower.soldier5, &tower.soldier6, &tower.soldier7};
    for (size_t i = 0; i < std::size(kSoldiers); ++i) {
        const SoldierRow* row = &kSoldiers[i];
        *slots[i] = &scene.RegisterTemplate([row](Scene& s) -> GameObject& { return BuildSoldier(s, row); });
    }
    tower.StoneWeaponSprite = RowOf(SoldierType::Stone1).stack;
    tower.WitchWeaponSprite = RowOf(SoldierType::Witch1).stack;
}

} // namespace fm
