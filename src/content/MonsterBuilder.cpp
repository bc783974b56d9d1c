#include "content/MonsterBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/ChampionMonster.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/data/EnumNames.h"
#include "game/ui/LocalizedText.h"

#include "content/ShotBuilder.h"

namespace fm {

namespace {

// How a monster moves while it walks.
enum class Gait {
    Walk,  // a steady bob and sway
    Hop,   // bounces with squash on landing
    Stomp, // a champion's heavy, slow tread
    Fly,   // hovers above its shadow, wings beating
    Float, // drifts above its shadow
};

// Every monster: its picture's drawn size in world units (see assets/README.md), its gait and its trigger
// area. The box is the body, a little inside the outline, so contacts start when the bodies visibly touch.
struct MonsterRow {
    MonsterType type;
    Vector2 picture; // drawn size, units; pictures stand on their bottom edge
    Gait gait;
    Vector2 box; // trigger size, centred on the monster
    const char* reason;
};

constexpr MonsterRow kMonsters[] = {
    {MonsterType::BatOrange,
     {1.0f, 0.74f},
     Gait::Fly,
     {0.6f, 0.56f},
     "wings reach wide; the box is the body"},
    {MonsterType::BatPurple, {1.0f, 0.74f}, Gait::Fly, {0.6f, 0.56f}, "as BatOrange"},
    {MonsterType::Cyclop1,
     {1.0f, 1.04f},
     Gait::Walk,
     {0.72f, 0.86f},
     "a broad giant: the biggest normal box"},
    {MonsterType::Cyclop2, {1.0f, 1.04f}, Gait::Walk, {0.72f, 0.86f}, "as Cyclop1"},
    {MonsterType::Cyclop3, {1.0f, 1.04f}, Gait::Walk, {0.72f, 0.86f}, "as Cyclop1"},
    {MonsterType::DustyGreen, {0.84f, 0.76f}, Gait::Hop, {0.6f, 0.6f}, "a small round hopper"},
    {MonsterType::DustyOrange, {0.84f, 0.76f}, Gait::Hop, {0.6f, 0.6f}, "as DustyGreen"},
    {MonsterType::Goblin1, {0.85f, 0.84f}, Gait::Walk, {0.56f, 0.7f}, "slim: the weapon arm stays outside"},
    {MonsterType::Goblin2, {0.85f, 0.84f}, Gait::Walk, {0.56f, 0.7f}, "as Goblin1"},
    {MonsterType::Goblin3, {0.85f, 0.84f}, Gait::Walk, {0.56f, 0.7f}, "as Goblin1"},
    {MonsterType::LandMonster1, {1.0f, 0.8f}, Gait::Walk, {0.76f, 0.6f}, "long and low on four legs"},
    {MonsterType::LandMonster2, {1.0f, 0.8f}, Gait::Walk, {0.76f, 0.6f}, "as LandMonster1"},
    {MonsterType::LandMonster3, {1.0f, 0.8f}, Gait::Walk, {0.76f, 0.6f}, "as LandMonster1"},
    {MonsterType::LandMonster4, {1.0f, 0.8f}, Gait::Walk, {0.76f, 0.6f}, "as LandMonster1"},
    {MonsterType::Skull1, {0.84f, 0.92f}, Gait::Hop, {0.6f, 0.74f}, "a tall bouncing skull"},
    {MonsterType::Skull2, {0.84f, 0.92f}, Gait::Hop, {0.6f, 0.74f}, "as Skull1"},
    {MonsterType::Skull3, {0.84f, 0.92f}, Gait::Hop, {0.6f, 0.74f}, "as Skull1"},
    {MonsterType::Viking1,
     {0.9f, 0.96f},
     Gait::Walk,
     {0.62f, 0.8f},
     "a shielded warrior, shoulders included"},
    {MonsterType::Viking2, {0.9f, 0.96f}, Gait::Walk, {0.62f, 0.8f}, "as Viking1"},
    {MonsterType::Viking3, {0.9f, 0.96f}, Gait::Walk, {0.62f, 0.8f}, "as Viking1"},
    // Champions are drawn about 1.6 times a normal monster; so are their boxes, so they meet soldiers
    // from further off and stand out as the stage's threat.
    {MonsterType::Anubis, {1.5f, 1.76f}, Gait::Stomp, {1.0f, 1.4f}, "tall jackal lord"},
    {MonsterType::DeathNight, {1.6f, 1.82f}, Gait::Stomp, {1.05f, 1.46f}, "the tallest: armoured rider"},
    {MonsterType::Demon1, {1.7f, 1.65f}, Gait::Stomp, {1.1f, 1.3f}, "wide wings, body only"},
    {MonsterType::Demon2, {1.7f, 1.65f}, Gait::Stomp, {1.1f, 1.3f}, "as Demon1"},
    {MonsterType::Demon3, {1.7f, 1.65f}, Gait::Stomp, {1.1f, 1.3f}, "as Demon1"},
    {MonsterType::Elemental1, {1.5f, 1.6f}, Gait::Float, {1.0f, 1.26f}, "a floating flame, glow excluded"},
    {MonsterType::Elemental2, {1.5f, 1.6f}, Gait::Float, {1.0f, 1.26f}, "as Elemental1, of ice"},
    {MonsterType::Lich, {1.5f, 1.78f}, Gait::Float, {0.96f, 1.4f}, "a floating robed caster"},
    {MonsterType::Mask, {1.5f, 1.6f}, Gait::Float, {1.0f, 1.26f}, "a floating spirit"},
    {MonsterType::Mummy, {1.4f, 1.6f}, Gait::Stomp, {0.94f, 1.28f}, "wrapped and narrow"},
    {MonsterType::Pumpkin, {1.6f, 1.65f}, Gait::Stomp, {1.1f, 1.3f}, "round and wide"},
    {MonsterType::Zombie, {1.5f, 1.6f}, Gait::Stomp, {1.0f, 1.28f}, "the last fixed champion"},
};

// Layout of a monster object.
constexpr Vector2 kShadowPicture{1.0f, 0.4f}; // the shadow picture's drawn size; scaled to the caster
constexpr float kShadowWidth = 0.8f;          // of the picture's width, for walkers
constexpr float kAirShadowWidth = 0.6f;       // fliers and floaters cast a smaller shadow
constexpr float kHover = 0.3f;                // how high a flier hovers, in units
constexpr float kFloatHeight = 0.15f;         // how high a floater drifts, in units
constexpr size_t kSpriteNameCapacity = 24;    // "monster_" and the longest name: swaps never allocate
constexpr float kHpBarGap = 0.12f;            // hit-point bar centre above the head: half the bar and a gap

std::string PictureOf(MonsterType type) {
    return "monster_" + ToString(type);
}
std::string ControllerOf(MonsterType type) {
    return "m_" + ToString(type);
}

AnimationClip Clip(float length, bool loop) {
    AnimationClip clip;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

bool Airborne(Gait gait) {
    return gait == Gait::Fly || gait == Gait::Float;
}

// --- animations --------------------------------------------------------------------------------------

// A track whose keys are multiplied by a size and moved by a base.
AnimationTrack Track(AnimatedProperty property, std::vector<Keyframe> keys, float size = 1.0f,
                     float base = 0.0f) {
    for (Keyframe& k : keys)
        k.value = base + k.value * size;
    return AnimationTrack{"", property, std::move(keys)};
}

// The picture shows at its drawn size: the slot fits every picture into one unit, and the animation scales
// it back by its larger side. The pose offset stands the picture's centre on the monster's position.
struct Body {
    float size; // the picture's larger side
    float lift; // the picture's bottom edge below the monster's position, negative
    std::string picture;
};

AnimationClip WalkClip(Gait gait, const Body& b) {
    float s = b.size;
    AnimationClip clip = Clip(1.0f, true);
    switch (gait) {
    case Gait::Walk:
        clip.length = 0.6f;
        clip.tracks = {
            Track(AnimatedProperty::OffsetY, {{0, 0}, {0.15f, 0.05f}, {0.3f, 0}, {0.45f, 0.05f}, {0.6f, 0}},
                  s, b.lift),
            Track(AnimatedProperty::Rotation, {{0, -4}, {0.15f, 0}, {0.3f, 4}, {0.45f, 0}, {0.6f, -4}}),
            Track(AnimatedProperty::ScaleX, {{0, 1}}, s),
            Track(AnimatedProperty::ScaleY, {{0, 1}, {0.15f, 0.96f}, {0.3f, 1}, {0.45f, 0.96f}, {0.6f, 1}},
                  s),
        };
        break;
    case Gait::Hop:
        clip.length = 0.5f;
        clip.tracks = {
            Track(AnimatedProperty::OffsetY, {{0, 0}, {0.1f, 0.1f}, {0.25f, 0.16f}, {0.4f, 0.1f}, {0.5f, 0}},
                  s, b.lift),
            Track(AnimatedProperty::ScaleX, {{0, 1.08f}, {0.12f, 0.95f}, {0.38f, 0.97f}, {0.5f, 1.08f}}, s),
            Track(AnimatedProperty::ScaleY, {{0, 0.9f}, {0.12f, 1.06f}, {0.38f, 1.03f}, {0.5f, 0.9f}}, s),
        };
        break;
    case Gait::Stomp:
        clip.length = 0.8f;
        clip.tracks = {
            Track(AnimatedProperty::OffsetY, {{0, 0}, {0.2f, 0.04f}, {0.4f, 0}, {0.6f, 0.04f}, {0.8f, 0}}, s,
                  b.lift),
            Track(AnimatedProperty::Rotation, {{0, -3}, {0.2f, 0}, {0.4f, 3}, {0.6f, 0}, {0.8f, -3}}),
            Track(AnimatedProperty::ScaleX, {{0, 1}, {0.4f, 1.02f}, {0.8f, 1}}, s),
            Track(AnimatedProperty::ScaleY, {{0, 1}, {0.2f, 0.97f}, {0.4f, 1}, {0.6f, 0.97f}, {0.8f, 1}}, s),
        };
        break;
    case Gait::Fly:
        clip.length = 0.36f;
        clip.tracks = {
            Track(AnimatedProperty::OffsetY, {{0, 0}, {0.18f, 0.07f}, {0.36f, 0}}, s, b.lift + kHover),
            Track(AnimatedProperty::Rotation, {{0, -3}, {0.18f, 3}, {0.36f, -3}}),
            Track(AnimatedProperty::ScaleX, {{0, 1}, {0.18f, 1.04f}, {0.36f, 1}}, s),
            Track(AnimatedProperty::ScaleY, {{0, 1}, {0.18f, 0.8f}, {0.36f, 1}}, s),
        };
        break;
    case Gait::Float:
        clip.length = 1.4f;
        clip.tracks = {
            Track(AnimatedProperty::OffsetY, {{0, 0}, {0.7f, 0.08f}, {1.4f, 0}}, s, b.lift + kFloatHeight),
            Track(AnimatedProperty::Rotation, {{0, -2}, {0.7f, 2}, {1.4f, -2}}),
            Track(AnimatedProperty::ScaleX, {{0, 1}, {0.7f, 0.98f}, {1.4f, 1}}, s),
            Track(AnimatedProperty::ScaleY, {{0, 1}, {0.7f, 1.03f}, {1.4f, 1}}, s),
        };
        break;
    }
    clip.sprites = {SpriteTrack{"", {{0.0f, b.picture}}}};
    return clip;
}

// One blow: a short wind-up, a lunge forward (pictures face left: forward is −x, mirrored with the
// monster) and back to rest. It plays once per blow and ends at rest.
AnimationClip AttackClip(Gait gait, const Body& b) {
    float s = b.size;
    float base = b.lift + (gait == Gait::Fly ? kHover : gait == Gait::Float ? kFloatHeight : 0.0f);
    AnimationClip clip = Clip(0.45f, false);
    clip.tracks = {
        Track(AnimatedProperty::OffsetX, {{0, 0}, {0.12f, 0.08f}, {0.22f, -0.24f}, {0.45f, 0}}, s),
        Track(AnimatedProperty::OffsetY, {{0, 0}, {0.12f, 0.03f}, {0.22f, -0.02f}, {0.45f, 0}}, s, base),
        Track(AnimatedProperty::Rotation, {{0, 0}, {0.12f, -8}, {0.22f, 14}, {0.45f, 0}}),
        Track(AnimatedProperty::ScaleX, {{0, 1}, {0.12f, 0.95f}, {0.22f, 1.1f}, {0.45f, 1}}, s),
        Track(AnimatedProperty::ScaleY, {{0, 1}, {0.12f, 1.05f}, {0.22f, 0.94f}, {0.45f, 1}}, s),
    };
    clip.sprites = {SpriteTrack{"", {{0.0f, b.picture}}}};
    return clip;
}

Body BodyOf(const MonsterRow& row) {
    return Body{std::max(row.picture.x, row.picture.y), -row.picture.y * 0.5f, PictureOf(row.type)};
}

void DefineAnimations(AnimationLibrary& library, const MonsterRow& row) {
    Body body = BodyOf(row);
    std::string controller = ControllerOf(row.type);
    library.Define(controller, "Walk", WalkClip(row.gait, body));
    library.Define(controller, "Attack", AttackClip(row.gait, body));
}

// The hit-point bar floats just above the picture's top at the highest point of the walk, so it clears
// the head of a tall champion as well as a hopping skull.
float HpBarHeight(const MonsterRow& row) {
    const Body body = BodyOf(row);
    const AnimationClip walk = WalkClip(row.gait, body);
    float bottom = body.lift;
    for (const AnimationTrack& track : walk.tracks) {
        if (track.property != AnimatedProperty::OffsetY) continue;
        for (const Keyframe& key : track.keys)
            bottom = std::max(bottom, key.value);
    }
    return bottom + row.picture.y + kHpBarGap;
}

// --- objects -----------------------------------------------------------------------------------------

// The shape every monster slot shares: the body with its sprite renderer (the first child, which
// flashes) and animator, then the shadow.
GameObject& BuildBody(Scene& scene, const char* name) {
    GameObject& root = scene.CreateObject(name);
    root.layer = scene.layers().NameToLayer("Monster");
    root.AddComponent<SortingGroup>();
    root.AddComponent<BoxCollider2D>();
    root.AddComponent<EnemyStatus>();
    GameObject& animation = scene.CreateObject("Animation", &root.transform);
    auto& sprite = animation.AddComponent<SpriteRenderer>();
    sprite.sprite.reserve(kSpriteNameCapacity);
    sprite.pivot = {0.5f, 0.0f};
    animation.AddComponent<Animator>();
    GameObject& shadow = scene.CreateObject("shadow", &root.transform);
    auto& shade = shadow.AddComponent<SpriteRenderer>();
    shade.sprite = "Shadow";
    shade.size = kShadowPicture;
    shade.sortingOrder = -1;
    return root;
}

// The neutral slot. It sits on the layer "Monster" too: a hit-point bar still hanging under a freed slot
// is then taken back properly when the bar pool lends it to the next monster.
GameObject& BuildDummyMonster(Scene& scene) {
    GameObject& root = BuildBody(scene, "Monster");
    root.SetActive(false);
    return root;
}

GameObject& BuildMonster(Scene& scene, const MonsterRow& row) {
    GameObject& root = BuildBody(scene, PictureOf(row.type).c_str());
    root.tag = "Monster";
    auto& status = *root.GetComponent<EnemyStatus>();
    status.MonsterType = row.type;
    status.hpBarHeight = HpBarHeight(row);
    root.GetComponent<BoxCollider2D>()->SetSize(row.box);
    Transform& animation = *root.transform.Find("Animation");
    animation.gameObject().GetComponent<Animator>()->controller = ControllerOf(row.type);
    Transform& shadow = *root.transform.Find("shadow");
    float width = row.picture.x * (Airborne(row.gait) ? kAirShadowWidth : kShadowWidth);
    shadow.localPosition = {0.0f, -row.picture.y * 0.5f + 0.02f, 0.0f};
    shadow.localScale = {width, width, 1.0f};
    return root;
}

} // namespace

EnemyManager& BuildEnemyManager(Scene& scene) {
    GameObject& object = scene.CreateObject("EnemyManager");
    auto& enemies = object.AddComponent<EnemyManager>();
    BuildMonsterTemplates(scene, enemies);
    BuildShotTemplates(scene, enemies);
    return enemies;
}

void BuildMonsterTemplates(Scene& scene, EnemyManager& enemies) {
    // Monsters walk through each other; no behaviour reacts to two monsters touching.
    int monster = scene.layers().Define("Monster");
    scene.triggers().SetLayerCollision(monster, monster, false);

    enemies.DummyMonster =
        &scene.RegisterTemplate([](Scene& s) -> GameObject& { return BuildDummyMonster(s); });
    for (const MonsterRow& row : kMonsters) {
        DefineAnimations(scene.animations(), row);
        GameObject& origin =
            scene.RegisterTemplate([&row](Scene& s) -> GameObject& { return BuildMonster(s, row); });
        (static_cast<int>(row.type) >= 10000 ? enemies.BossMonster : enemies.NormalMonster)
            .push_back(&origin);
    }
}

GameObject& BuildChampionBanner(Scene& scene, Transform& parent) {
    // Across the upper screen, clear of the counters at the top and of the field's centre.
    constexpr Vector3 kPosition{0.0f, 250.0f, 0.0f};
    constexpr Vector2 kSize{440.0f, 118.0f}; // the picture is drawn 360 × 96
    GameObject& banner = scene.CreateObject("ChampionText", &parent);
    banner.transform.localPosition = kPosition;
    banner.AddComponent<RectTransform>().size = kSize;
    auto& image = banner.AddComponent<Image>();
    image.sprite = "ChampionBanner";
    image.raycastTarget = false;
    banner.AddComponent<ChampionMonster>();
    // Pops in, holds, and fades out just before ChampionMonster hides it. The animator restarts the
    // state each time the banner is shown.
    AnimationClip show = Clip(ChampionMonster::kShowSeconds, false);
    show.tracks = {
        AnimationTrack{"", AnimatedProperty::ScaleX, {{0, 0.6f}, {0.15f, 1.08f}, {0.25f, 1}}},
        AnimationTrack{"", AnimatedProperty::ScaleY, {{0, 0.6f}, {0.15f, 1.08f}, {0.25f, 1}}},
        AnimationTrack{"", AnimatedProperty::Alpha, {{0, 0}, {0.12f, 1}, {2.1f, 1}, {2.5f, 0}}},
    };
    scene.animations().Define("Banner", "Show", std::move(show));
    auto& animator = banner.AddComponent<Animator>();
    animator.controller = "Banner";
    animator.Play("Show");

    GameObject& label = scene.CreateObject("Text", &banner.transform);
    label.transform.localPosition = {0.0f, -8.0f, 0.0f};
    label.AddComponent<RectTransform>().size = {400.0f, 60.0f};
    auto& text = label.AddComponent<Text>();
    text.fontSize = 40.0f;
    text.bold = true;
    text.color = Color::Hex(0xfff3c4);
    text.outlineColor = Color::Hex(0x2b1f30);
    text.outlineWidth = 3.0f;
    auto& words = label.AddComponent<LocalizedText>();
    words.english = "CHAMPION!";
    words.korean = "챔피언 등장!";
    banner.SetActive(false);
    return banner;
}

} // namespace fm
