#include "content/TowerBuilder.h"

#include <initializer_list>
#include <vector>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/TowerManager.h"
#include "game/battle/TowerShake.h"

#include "content/SoldierBuilder.h"

namespace fm {

namespace {

// The field's tower object (made by the field content) and the picture it shows.
constexpr const char* kTowerObject = "Tower";
constexpr const char* kTowerPicture = "Tower";
constexpr float kTowerHeight = 2.45f; // the tower picture is 2.45 units tall over its base centre
// The area monsters strike, on the tower object's layer "Tower": the round body from just before the plinth
// (the picture's base is 0.5 above the tower object, which the area still covers) up to the wall's middle,
// so monsters from below stop at the plinth and those from above behind the wall, within reach of the squad
// gathered in front of the tower, their heads over the battlements.
constexpr Vector2 kTowerAreaOffset{0.0f, 0.95f};
constexpr Vector2 kTowerAreaSize{1.5f, 1.5f};

// The rally point's flag: drawn 0.6 x 0.64 units, the foot of the pole on the rally point.
constexpr const char* kFlagController = "RallyFlag";
constexpr Vector2 kFlagSize{0.6f, 0.64f};
constexpr Vector3 kFlagOffset{0.0f, 0.0f, 0.0f};
constexpr int kFlagOrder = 5; // over the squad crowding round it: the player always sees the rally point
// What the camera follows: a point above the rally point, so that the view shows the squad in its lower half
// and the tower standing behind it in the upper half.
constexpr Vector3 kCameraTargetOffset{0.0f, 1.0f, 0.0f};

// The tower's bars: on a world canvas above the roof, wide enough to read at a glance on a phone.
constexpr float kHudGap = 0.3f; // between the roof and the hit-point bar
constexpr Vector2 kHudBackSize{1.8f, 0.42f};
constexpr Vector2 kHpBarSize{1.66f, 0.18f};
constexpr Vector2 kShieldBarSize{1.66f, 0.1f};
constexpr float kHpBarY = 0.06f;                             // in the frame, above its centre
constexpr float kShieldBarY = -0.11f;                        // the thinner shield bar under it
constexpr Color kHudBackColor = Color::Hex(0x2b1f30, 0.85f); // the game's outline colour
constexpr Color kHpColor = Color::Hex(0x5ed16a);             // the friendly green of the soldiers' bars
constexpr Color kShieldColor = Color::Hex(0x6fc2ff);         // the shield's sky blue

// The shield overlay: a translucent bubble slightly larger than the tower, its opacity the shield fraction.
// It is drawn with the tower picture, right after it, so whatever stands in front of the tower stays in front
// of its shield too, and it shakes with the tower.
constexpr const char* kShieldPicture = "TowerShield";
constexpr Vector2 kShieldSize{2.15f, 2.8f};
constexpr Vector3 kShieldOffset{0.0f, 1.2f, 0.0f}; // centred on the tower's body, from the picture's base

// The pennant on the tower's pole: a picture of its own, hoisted where the pole ends in the tower picture
// (the point (2, -283) of its 220 x 300 drawing, fitted 2.45 units high), so that it can wave in the wind.
constexpr const char* kTowerFlagController = "TowerFlag";
constexpr float kTowerArtScale = kTowerHeight / 300.0f; // world units per unit of the tower's drawing
constexpr Vector3 kTowerFlagOffset{2.0f * kTowerArtScale, 283.0f * kTowerArtScale, 0.0f};
constexpr Vector2 kTowerFlagSize{44.0f * kTowerArtScale, 36.0f * kTowerArtScale};

AnimationTrack Track(const char* path, AnimatedProperty property, std::initializer_list<Keyframe> keys) {
    return AnimationTrack{path, property, std::vector<Keyframe>(keys)};
}

// "Idle" restarts on every standing step, so it is a still pose; "Move" waves the flag and bobs the pole.
void DefineFlagAnimations(AnimationLibrary& library) {
    library.Define(
        kFlagController, "Idle",
        AnimationClip{1.0f, true, {Track("Flag", AnimatedProperty::Rotation, {{0.0f, 0.0f}})}, {}});
    library.Define(
        kFlagController, "Move",
        AnimationClip{
            0.5f,
            true,
            {Track("Flag", AnimatedProperty::Rotation, {{0.0f, -6.0f}, {0.25f, 6.0f}, {0.5f, -6.0f}}),
             Track("Flag", AnimatedProperty::OffsetY,
                   {{0.0f, 0.0f}, {0.125f, 0.05f}, {0.25f, 0.0f}, {0.375f, 0.05f}, {0.5f, 0.0f}})},
            {}});
}

// The wind takes the pennant from its hoist: it shortens, swells and dips in an uneven beat.
void DefineTowerFlagAnimation(AnimationLibrary& library) {
    library.Define(
        kTowerFlagController, "Wave",
        AnimationClip{1.4f,
                      true,
                      {Track("", AnimatedProperty::ScaleX,
                             {{0.0f, 1.0f}, {0.35f, 0.82f}, {0.7f, 0.97f}, {1.0f, 0.88f}, {1.4f, 1.0f}}),
                       Track("", AnimatedProperty::ScaleY,
                             {{0.0f, 1.0f}, {0.35f, 1.08f}, {0.7f, 0.98f}, {1.0f, 1.04f}, {1.4f, 1.0f}}),
                       Track("", AnimatedProperty::Rotation,
                             {{0.0f, 0.0f}, {0.35f, -6.0f}, {0.7f, 3.0f}, {1.0f, -3.0f}, {1.4f, 0.0f}})},
                      {}});
}

GameObject& BuildRallyPoint(Scene& scene) {
    GameObject& center = scene.CreateObject("SoldiersCenter");
    center.transform.localPosition = TowerManager::kCenterPosition;
    center.AddComponent<Animator>().controller = kFlagController;
    GameObject& flag = scene.CreateObject("Flag", &center.transform);
    flag.transform.localPosition = kFlagOffset;
    flag.AddComponent<SortingGroup>().sortingOrder = kFlagOrder;
    auto& renderer = flag.AddComponent<SpriteRenderer>();
    renderer.sprite = "RallyFlag";
    renderer.size = kFlagSize;
    renderer.pivot = {0.5f, 0.0f};
    scene.CreateObject("CameraTarget", &center.transform).transform.localPosition = kCameraTargetOffset;
    return center;
}

Image& AddBarImage(Scene& scene, Transform& parent, const char* name, Vector2 size, float y, Color color) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform.localPosition = {0.0f, y, 0.0f};
    object.AddComponent<RectTransform>().size = size;
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.cornerRadius = size.y * 0.5f;
    image.raycastTarget = false;
    return image;
}

void BuildTowerFlag(Scene& scene, TowerManager& tower, GameObject& picture) {
    DefineTowerFlagAnimation(scene.animations());
    GameObject& flag = scene.CreateObject("TowerFlag", &picture.transform);
    flag.transform.localPosition = kTowerFlagOffset;
    auto& renderer = flag.AddComponent<SpriteRenderer>();
    renderer.sprite = "TowerFlag";
    renderer.size = kTowerFlagSize;
    renderer.pivot = {0.0f, 0.5f};
    renderer.sortingOrder = 1; // over the tower picture, under its shield
    auto& animator = flag.AddComponent<Animator>();
    animator.controller = kTowerFlagController;
    animator.Play("Wave");
    tower.towerFlag = &flag;
}

void BuildTowerShield(Scene& scene, TowerManager& tower, GameObject& picture) {
    GameObject& shield = scene.CreateObject("Shield", &picture.transform);
    shield.transform.localPosition = kShieldOffset;
    auto& overlay = shield.AddComponent<SpriteRenderer>();
    overlay.sprite = kShieldPicture;
    overlay.size = kShieldSize;
    overlay.sortingOrder = 1; // over the tower picture, inside its sorting unit
    tower.Shield = &overlay;
}

void BuildTowerHud(Scene& scene, TowerManager& tower, Vector3 towerBase) {
    GameObject& hud = scene.CreateObject("TowerHud");
    hud.transform.localPosition = towerBase + Vector3{0.0f, kTowerHeight + kHudGap, 0.0f};
    auto& canvas = hud.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 2; // over the soldiers' bars
    hud.AddComponent<RectTransform>().size = kHudBackSize;
    auto& back = hud.AddComponent<Image>();
    back.color = kHudBackColor;
    back.cornerRadius = 0.12f;
    back.raycastTarget = false;
    tower.HpBar = &AddBarImage(scene, hud.transform, "HpBar", kHpBarSize, kHpBarY, kHpColor);
    tower.ShieldBar =
        &AddBarImage(scene, hud.transform, "ShieldBar", kShieldBarSize, kShieldBarY, kShieldColor);
    tower.ShieldBar->fillAmount = 0.0f; // no shield until a run starts with the item
}

// The object showing the tower picture: the tower object itself or one of its children.
GameObject* FindTowerPicture(GameObject& tower) {
    if (auto* renderer = tower.GetComponent<SpriteRenderer>();
        renderer && renderer->sprite == kTowerPicture) {
        return &tower;
    }
    for (Transform* child : tower.transform.children()) {
        if (GameObject* found = FindTowerPicture(child->gameObject())) return found;
    }
    return nullptr;
}

} // namespace

TowerManager& BuildTower(Scene& scene) {
    DefineFlagAnimations(scene.animations());
    GameObject& object = scene.CreateObject("TowerManager");
    auto& tower = object.AddComponent<TowerManager>();
    tower.SoldiersCenter = &BuildRallyPoint(scene);
    tower.RepairCenter = &scene.CreateObject("RepairCenter");
    // Every pool soldier may stand in the squad or at the repair point at once: placing one allocates
    // nothing.
    for (GameObject* place : {tower.SoldiersCenter, tower.RepairCenter})
        place->transform.ReserveChildren(TowerManager::kPoolSize);

    Vector3 towerBase = TowerManager::kCenterPosition;
    if (GameObject* field = scene.Find(kTowerObject)) {
        if (!field->GetComponent<Collider2D>()) {
            auto& area = field->AddComponent<BoxCollider2D>();
            area.SetOffset(kTowerAreaOffset);
            area.SetSize(kTowerAreaSize);
        }
        if (GameObject* picture = FindTowerPicture(*field)) {
            towerBase = picture->transform.position();
            tower.towerShake = &picture->AddComponent<TowerShake>();
            tower.towerSprite = picture->GetComponent<SpriteRenderer>();
            BuildTowerFlag(scene, tower, *picture);
            BuildTowerShield(scene, tower, *picture);
        }
    }
    BuildTowerHud(scene, tower, Vector3{towerBase.x, towerBase.y, 0.0f});
    BuildSoldierTemplates(scene, tower);
    return tower;
}

} // namespace fm
