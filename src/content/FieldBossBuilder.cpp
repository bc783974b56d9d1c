#include "content/FieldBossBuilder.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/BossMineScript.h"
#include "game/battle/BossScript.h"
#include "game/battle/BossShootScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/RockScript.h"
#include "game/battle/SawScript.h"
#include "game/data/EnumNames.h"
#include "game/data/TableData.h"

#include "content/InterfaceStyle.h"
#include "content/LayerPairs.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// --- layers ----------------------------------------------------------------------------------------------

// Missiles and mines share one layer that meets only the soldiers' bodies.
constexpr const char* kBossShotLayer = "BossShot";
constexpr const char* kSoldierBody[] = {"SoldierBody"};
// A boss's body and the chest are hit by shots and noticed by the soldiers' attack areas.
constexpr const char* kHitBy[] = {"SoldierRange", kShotLayer};

// --- the bosses ------------------------------------------------------------------------------------------

// How a boss moves: on its feet, or floating over its shadow.
enum class Gait { Stride, Float };
// The missile a boss fires: none, a ring in step, or a ring whose missiles each turn a little aside.
enum class Missiles { None, Ring, Scattered };

struct BossRow {
    FieldBossType type;
    Gait gait;
    Missiles missiles;
    bool mines;
    const char* reason;
};

// Which boss fires what. The rows follow the bosses' growing hit points and rewards, so each new boss
// adds one thing to dodge.
constexpr BossRow kBosses[] = {
    {FieldBossType::Rabbit, Gait::Stride, Missiles::Ring, false,
     "the nearest and weakest: one plain ring a new player learns to step out of"},
    {FieldBossType::Golem, Gait::Stride, Missiles::None, true,
     "slow stone: it seeds its ground with mines instead of shooting"},
    {FieldBossType::Skeleton, Gait::Stride, Missiles::Scattered, false,
     "a caster's bolts: rings that never line up twice"},
    {FieldBossType::IceSpirit, Gait::Float, Missiles::Ring, true, "ice shards and frost traps together"},
    {FieldBossType::Poison, Gait::Stride, Missiles::Scattered, true,
     "the toughest and richest: scattered rings over a mined bog"},
};

// Layout of a boss, in world units (pictures in assets/README.md).
constexpr Vector2 kBossPicture{2.0f, 2.0f}; // about twice a soldier
constexpr float kFeet = -0.45f;             // the picture's bottom edge below the position: the bar
                                            // borrowed for a boss hangs 1.7 up, just over its head
constexpr Vector2 kBossBox{1.3f, 1.5f};     // the body a little inside the outline
constexpr Vector2 kBossBoxOffset{0.0f, 0.3f};
constexpr float kAreaRadius = 4.5f; // just past a rifle's reach to the body: soldiers that can
                                    // shoot the boss draw its fire; only snipers outrange it
constexpr Vector2 kShadowPicture{1.0f, 0.4f};
constexpr Vector3 kBossShadowScale{1.3f, 1.1f, 1.0f}; // about 1.3 × 0.45 under the feet
constexpr float kFloatHeight = 0.25f;                 // a floating boss hovers over its shadow

// Missiles and mines.
constexpr Vector2 kMissilePicture{0.32f, 0.6f};
constexpr Vector2 kMissileBox{0.24f, 0.5f}; // the bolt's head and shaft
constexpr Vector2 kMinePicture{0.64f, 0.64f};
constexpr float kMineRadius = 0.3f; // a soldier sets it off by stepping on it
constexpr int kMissileOrder = 42;   // over the soldiers' own shots
constexpr int kMineOrder = -60;     // lies on the ground, under everyone standing on it

// The chest.
constexpr Vector2 kChestPicture{1.0f, 0.9f};
constexpr Vector2 kChestBox{0.9f, 0.8f};
constexpr Vector2 kChestBoxOffset{0.0f, 0.4f};
constexpr Vector2 kBurstPicture{1.4f, 1.3f};
constexpr Vector3 kChestBarPos{0.0f, 1.1f, 0.0f}; // just over the lid
constexpr Vector3 kChestShadowScale{1.1f, 1.0f, 1.0f};

// Obstacles: rocks and saws beside the bosses' grounds, where the squad goes for the bosses.
struct ObstacleRow {
    const char* picture;
    Vector2 position;
    const char* reason;
};
constexpr Vector2 kRockPicture{1.2f, 0.9f};
constexpr Vector2 kSawPicture{1.0f, 1.0f};
constexpr ObstacleRow kRocks[] = {
    {"RockObstacle", {-5.5f, 9.0f}, "at the mouth of the rabbit's meadow, on the way from the tower"},
    {"RockObstacle", {-13.0f, -45.0f}, "a boulder on the frozen path down to the ice spirit"},
    {"RockObstacle", {11.0f, 24.0f}, "beside the golem's quarry"},
};
constexpr ObstacleRow kSaws[] = {
    {"SawBlade", {5.5f, 18.5f}, "the golem's workings: a blade turning by its quarry"},
    {"SawBlade", {-10.5f, 44.0f}, "at the gate of the skeleton's ground"},
};

std::string PictureOf(FieldBossType type) {
    return "FieldBoss_" + ToString(type);
}
std::string ControllerOf(FieldBossType type) {
    return "b_" + ToString(type);
}

AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return AnimationTrack{std::move(path), property, std::move(keys)};
}

AnimationClip Clip(float length, bool loop, std::vector<AnimationTrack> tracks) {
    AnimationClip clip;
    clip.length = length;
    clip.loop = loop;
    clip.tracks = std::move(tracks);
    return clip;
}

// "Idle" breathes, "Walk" bobs and leans; a floating boss rises and sinks over its shadow instead.
void DefineBossAnimations(AnimationLibrary& library, const BossRow& row) {
    const std::string controller = ControllerOf(row.type);
    const float lift = row.gait == Gait::Float ? kFloatHeight : 0.0f;
    library.Define(
        controller, "Idle",
        Clip(1.6f, true,
             {
                 Track("Sprite", AnimatedProperty::OffsetY, {{0, lift}, {0.8f, lift + 0.05f}, {1.6f, lift}}),
                 Track("Sprite", AnimatedProperty::ScaleX, {{0, 1}, {0.8f, 1.02f}, {1.6f, 1}}),
                 Track("Sprite", AnimatedProperty::ScaleY, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}),
             }));
    if (row.gait == Gait::Float) {
        library.Define(controller, "Walk",
                       Clip(1.0f, true,
                            {
                                Track("Sprite", AnimatedProperty::OffsetY,
                                      {{0, lift}, {0.5f, lift + 0.12f}, {1.0f, lift}}),
                                Track("Sprite", AnimatedProperty::Rotation, {{0, 4}, {0.5f, 6}, {1.0f, 4}}),
                            }));
        return;
    }
    library.Define(controller, "Walk",
                   Clip(0.8f, true,
                        {
                            Track("Sprite", AnimatedProperty::OffsetY,
                                  {{0, 0}, {0.2f, 0.1f}, {0.4f, 0}, {0.6f, 0.1f}, {0.8f, 0}}),
                            Track("Sprite", AnimatedProperty::Rotation,
                                  {{0, -4}, {0.2f, 0}, {0.4f, 4}, {0.6f, 0}, {0.8f, -4}}),
                            Track("Sprite", AnimatedProperty::ScaleY,
                                  {{0, 1}, {0.2f, 0.95f}, {0.4f, 1}, {0.6f, 0.95f}, {0.8f, 1}}),
                        }));
}

// A mine drops in with a bounce as it is armed and jumps the same way as it goes off.
void DefineMineAnimation(AnimationLibrary& library) {
    library.Define("BossMine", "Mine",
                   Clip(0.35f, false,
                        {
                            Track("", AnimatedProperty::ScaleX, {{0, 1.5f}, {0.15f, 0.85f}, {0.35f, 1}}),
                            Track("", AnimatedProperty::ScaleY, {{0, 1.5f}, {0.15f, 0.8f}, {0.35f, 1}}),
                            Track("", AnimatedProperty::Alpha, {{0, 0.4f}, {0.1f, 1}}),
                        }));
}

// The chest sits still; as it opens the burst flares over it and the new kind pops up in its place.
void DefineChestAnimations(AnimationLibrary& library) {
    library.Define("Chest", "Closed", Clip(0.0f, false, {Track("Burst", AnimatedProperty::Alpha, {{0, 0}})}));
    library.Define(
        "Chest", "Open",
        Clip(0.6f, false,
             {
                 Track("Burst", AnimatedProperty::Alpha, {{0, 1}, {0.35f, 0.9f}, {0.6f, 0}}),
                 Track("Burst", AnimatedProperty::ScaleX, {{0, 0.5f}, {0.2f, 1.15f}, {0.6f, 1.3f}}),
                 Track("Burst", AnimatedProperty::ScaleY, {{0, 0.5f}, {0.2f, 1.15f}, {0.6f, 1.3f}}),
                 Track("", AnimatedProperty::ScaleX, {{0, 0.7f}, {0.25f, 1.12f}, {0.45f, 1}}),
                 Track("", AnimatedProperty::ScaleY, {{0, 0.6f}, {0.25f, 1.15f}, {0.45f, 1}}),
             }));
}

SpriteRenderer& Sprite(GameObject& object, const std::string& picture, Vector2 size, Vector2 pivot,
                       int order) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    sprite.pivot = pivot;
    sprite.sortingOrder = order;
    return sprite;
}

GameObject& Shadow(Scene& scene, Transform& parent, float y, Vector3 scale) {
    GameObject& shadow = scene.CreateObject("shadow", &parent);
    shadow.transform.localPosition = {0.0f, y, 0.0f};
    shadow.transform.localScale = scale;
    Sprite(shadow, "Shadow", kShadowPicture, {0.5f, 0.5f}, -1);
    return shadow;
}

GameObject& BuildMissile(Scene& scene, bool scattered) {
    GameObject& missile = scene.CreateObject(scattered ? "BossMissileScattered" : "BossMissile");
    missile.layer = scene.layers().NameToLayer(kBossShotLayer);
    Sprite(missile, "BossMissile", kMissilePicture, {0.5f, 0.5f}, kMissileOrder);
    missile.AddComponent<BoxCollider2D>().SetSize(kMissileBox);
    missile.AddComponent<BossShootScript>().randDir = scattered;
    missile.SetActive(false);
    return missile;
}

GameObject& BuildMine(Scene& scene) {
    GameObject& mine = scene.CreateObject("BossMine");
    mine.layer = scene.layers().NameToLayer(kBossShotLayer);
    Sprite(mine, "BossMine", kMinePicture, {0.5f, 0.5f}, kMineOrder);
    mine.AddComponent<CircleCollider2D>().SetRadius(kMineRadius);
    auto& script = mine.AddComponent<BossMineScript>();
    GameObject& cue = scene.CreateObject("Armed", &mine.transform);
    Sprite(cue, "BossMineArmed", kMinePicture, {0.5f, 0.5f}, kMineOrder + 1);
    cue.SetActive(false);
    script.ArmedCue = &cue;
    mine.AddComponent<Animator>().controller = "BossMine";
    mine.SetActive(false);
    return mine;
}

// The boss object on "FieldBoss" with its area; its first child "Sprite" is the picture that flashes,
// then the "Body" that shots hit, then the "shadow".
GameObject& BuildBoss(Scene& scene, Transform& parent, const BossRow& row, int number, GameObject* missile,
                      GameObject* mine) {
    const auto& table = TableData::fieldBoss.at(static_cast<int>(row.type));
    GameObject& boss = scene.CreateObject("FieldBoss" + std::to_string(number), &parent);
    boss.layer = scene.layers().NameToLayer("FieldBoss");
    boss.transform.localPosition = {static_cast<float>(table.originX), static_cast<float>(table.originY),
                                    0.0f};
    boss.AddComponent<SortingGroup>();
    boss.AddComponent<CircleCollider2D>().SetRadius(kAreaRadius);
    auto& animator = boss.AddComponent<Animator>();
    animator.controller = ControllerOf(row.type);
    animator.Play("Idle");

    GameObject& picture = scene.CreateObject("Sprite", &boss.transform);
    picture.transform.localPosition = {0.0f, kFeet, 0.0f};
    Sprite(picture, PictureOf(row.type), kBossPicture, {0.5f, 0.0f}, 0);

    GameObject& body = scene.CreateObject("Body", &boss.transform);
    body.layer = scene.layers().NameToLayer("FieldBossBody");
    auto& box = body.AddComponent<BoxCollider2D>();
    box.SetSize(kBossBox);
    box.SetOffset(kBossBoxOffset);

    Shadow(scene, boss.transform, kFeet + 0.03f, kBossShadowScale);

    auto& script = boss.AddComponent<BossScript>();
    script.fieldBossType = row.type;
    script.WeaponOrigin = missile;
    script.MineOrigin = mine;
    boss.SetActive(false); // dormant until a run wakes it
    return boss;
}

GameObject& BuildChest(Scene& scene) {
    GameObject& chest = scene.CreateObject("Chest");
    chest.layer = scene.layers().NameToLayer("Chest");
    chest.transform.localPosition = ChestScript::kStartPosition;
    chest.AddComponent<SortingGroup>();
    Sprite(chest, "NormalChest", kChestPicture, {0.5f, 0.0f}, 0);
    auto& box = chest.AddComponent<BoxCollider2D>();
    box.SetSize(kChestBox);
    box.SetOffset(kChestBoxOffset);

    Shadow(scene, chest.transform, 0.03f, kChestShadowScale);
    GameObject& burst = scene.CreateObject("Burst", &chest.transform);
    Sprite(burst, "ChestBurst", kBurstPicture, {0.5f, 0.0f}, 1);

    // The chest's own bar, on a small world canvas over the lid.
    GameObject& bar = ui::WorldCanvasRoot(scene, "HpBar", style::kHpBarSize, 10, &chest.transform);
    bar.transform.localPosition = kChestBarPos;
    Image& fill = ui::HitPointBar(scene, bar, Color::Hex(0xf2c14e));

    auto& script = chest.AddComponent<ChestScript>();
    script.Hpbar = &fill;
    script.Normal = "NormalChest";
    script.Magic = "MagicChest";
    script.Legend = "LegendChest";
    script.Dark = "DarkChest";
    auto& animator = chest.AddComponent<Animator>();
    animator.controller = "Chest";
    animator.Play("Closed");
    return chest;
}

void BuildObstacles(Scene& scene) {
    Transform& root = scene.CreateObject("Obstacles").transform;
    for (const ObstacleRow& row : kRocks) {
        GameObject& rock = scene.CreateObject("Rock", &root);
        rock.transform.localPosition = {row.position.x, row.position.y, 0.0f};
        rock.AddComponent<SortingGroup>();
        Sprite(rock, row.picture, kRockPicture, {0.5f, 0.0f}, 0);
        rock.AddComponent<RockScript>();
    }
    for (const ObstacleRow& row : kSaws) {
        GameObject& saw = scene.CreateObject("Saw", &root);
        saw.transform.localPosition = {row.position.x, row.position.y, 0.0f};
        Sprite(saw, row.picture, kSawPicture, {0.5f, 0.5f}, 0);
        saw.AddComponent<SawScript>();
    }
}

} // namespace

void BuildFieldBosses(Scene& scene, EnemyManager& enemies) {
    TableData::dataLoad(); // the bosses stand at their table's home points
    MeetOnly(scene, "FieldBoss", kSoldierBody);
    MeetOnly(scene, "FieldBossBody", kHitBy);
    MeetOnly(scene, "Chest", kHitBy);
    MeetOnly(scene, kBossShotLayer, kSoldierBody);

    AnimationLibrary& library = scene.animations();
    DefineMineAnimation(library);
    DefineChestAnimations(library);
    GameObject& ring = scene.RegisterTemplate([](Scene& s) -> GameObject& { return BuildMissile(s, false); });
    GameObject& scattered =
        scene.RegisterTemplate([](Scene& s) -> GameObject& { return BuildMissile(s, true); });
    GameObject& mine = scene.RegisterTemplate(BuildMine);

    Transform& bosses = scene.CreateObject("FieldBosses").transform;
    GameObject** fields[] = {&enemies.FieldBoss1, &enemies.FieldBoss2, &enemies.FieldBoss3,
                             &enemies.FieldBoss4, &enemies.FieldBoss5};
    for (size_t i = 0; i < std::size(kBosses); ++i) {
        const BossRow& row = kBosses[i];
        DefineBossAnimations(library, row);
        GameObject* missile = row.missiles == Missiles::Ring        ? &ring
                              : row.missiles == Missiles::Scattered ? &scattered
                                                                    : nullptr;
        *fields[i] =
            &BuildBoss(scene, bosses, row, static_cast<int>(i) + 1, missile, row.mines ? &mine : nullptr);
    }
    enemies.Chest = &BuildChest(scene);
    BuildObstacles(scene);
}

} // namespace fm
