#include "content/DefenceTowerBuilder.h"

#include <string>

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModalPanel.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/DefenceTowerScript.h"
#include "game/battle/SoldierCenterScript.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/ui/BuildBtnScript.h"
#include "game/ui/DefenceTowerSlotScript.h"
#include "game/ui/DeploySoldierScript.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/LayerPairs.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// --- the slots on the field (world units) ---------------------------------------------------------------

struct SlotRow {
    int n;
    Vector2 position; // the foundation point: a posted soldier stands here, on the deck
    const char* reason;
};

// The tower stands at the origin, the squad and the build area just in front of it at (0.5, -0.5).
constexpr SlotRow kSlots[] = {
    {1,
     {-2.8f, 1.2f},
     "left of the tower on the plaza's edge: the first slot guards a flank the squad faces"},
    {2, {2.8f, 1.2f}, "the mirror of slot 1, so two slots cover both flanks"},
    {3, {-2.8f, -2.4f}, "lower left corner of the plaza, towards the monsters reaching the squad"},
    {4, {2.8f, -2.4f}, "the mirror of slot 3"},
    {5, {-1.5f, 4.4f}, "behind the tower, where the squad in front cannot reach"},
    {6, {1.5f, 4.4f}, "the mirror of slot 5"},
    {7, {-1.5f, -4.6f}, "well in front of the squad: the first to meet the waves from below"},
    {8, {1.5f, -4.6f}, "the mirror of slot 7; all eight stay in the first view around the squad"},
};

// The foundation pictures share a 1.4 x 2.3 frame hung from their anchor (assets/README.md), with the
// finished turret's deck 0.48 below it. Soldiers stand on their feet, not on their middle: the pictures are
// drawn 0.48 higher, so the deck is at the foundation point, where a posted soldier's feet are.
constexpr Vector2 kTowerPictureSize{1.4f, 2.3f};
constexpr Vector2 kTowerPivot{0.5f, 0.7f};
constexpr Vector3 kPictureOffset{0.0f, 0.48f, 0.0f};
constexpr Vector2 kShadowSize{1.3f, 0.45f};
constexpr Vector3 kShadowOffset{0.0f, -1.02f, 0.0f}; // under the plinth, 0.11 above the picture's bottom
// The area walking repairers stop in: the plinth's width, holding the foundation point they walk to, so
// a repairer coming from any side stops in it; one coming from the squad below stops at the tower's foot.
constexpr Vector2 kSlotAreaSize{1.0f, 0.8f};
constexpr Vector2 kSlotAreaOffset{0.0f, -0.2f};
// The progress text floats over the roof: the picture reaches 1.17 above the foundation point.
constexpr Vector3 kTextOffset{0.0f, 1.45f, 0.0f};
constexpr Vector2 kTextSize{90.0f, 36.0f}; // canvas units on a world canvas, 60 to a world unit
constexpr float kTextFont = 30.0f;         // half a unit: readable over the field at a glance

// The build area: where the rally point starts, so the build button shows at every run start; a radius
// of 1.2 takes the squad's own spread (±0.8) with room to spare, and stays clear of the slots.
constexpr Vector3 kBuildAreaPosition{0.5f, -0.5f, 0.0f};
constexpr float kBuildAreaRadius = 1.2f;
constexpr Vector2 kBuildAreaPicture{2.4f, 2.4f};
constexpr int kBuildAreaOrder = -85; // flat on the plaza (-90), under the flowers (-80)
// The rally point's own area: a point, so it is in the build area exactly while the flag stands in it.
constexpr float kRallyAreaRadius = 0.05f;

constexpr const char* kSlotLayer = "TowerSlot";
constexpr const char* kSlotTargets[] = {"RepairMove"};
constexpr const char* kBuildLayer = "BuildTrigger";
constexpr const char* kBuildTargets[] = {"RallyPoint"};
constexpr const char* kRallyLayer = "RallyPoint";
constexpr const char* kRallyTargets[] = {"BuildTrigger"};

std::string Numbered(const char* prefix, int n, const char* suffix = "") {
    return prefix + std::to_string(n) + suffix;
}

void BuildFoundation(Scene& scene, Transform& holder, const SlotRow& slot) {
    GameObject& base = scene.CreateObject(Numbered("TowerBase", slot.n), &holder);
    base.transform.localPosition = {slot.position.x, slot.position.y, 0.0f};
    base.layer = scene.layers().NameToLayer(kSlotLayer);
    // The foundation, its tower and the soldier posted on it sort as one, by the foundation point.
    base.AddComponent<SortingGroup>();
    GameObject& plinth = scene.CreateObject("Foundation", &base.transform);
    plinth.transform.localPosition = kPictureOffset;
    auto& foundation = plinth.AddComponent<SpriteRenderer>();
    foundation.sprite = "DefenceTowerBase";
    foundation.size = kTowerPictureSize;
    foundation.pivot = kTowerPivot;

    GameObject& shadow = scene.CreateObject("shadow", &base.transform);
    shadow.transform.localPosition = kShadowOffset;
    auto& flat = shadow.AddComponent<SpriteRenderer>();
    flat.sprite = "Shadow";
    flat.size = kShadowSize;
    flat.sortingOrder = -1;

    GameObject& tower = scene.CreateObject("Tower", &base.transform);
    tower.transform.localPosition = kPictureOffset;
    auto& picture = tower.AddComponent<SpriteRenderer>();
    picture.size = kTowerPictureSize;
    picture.pivot = kTowerPivot;

    auto& area = base.AddComponent<BoxCollider2D>();
    area.SetOffset(kSlotAreaOffset);
    area.SetSize(kSlotAreaSize);
    // The slot number is the scene's: the foundation's place in the table.
    base.AddComponent<DefenceTowerScript>().towerNum = slot.n;
}

void BuildProgressText(Scene& scene, Transform& holder, const SlotRow& slot) {
    GameObject& root = scene.CreateObject(Numbered("Tower", slot.n, "Text"), &holder);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 2; // with the tower's bars, over the soldiers' bars
    root.AddComponent<RectTransform>().size = kTextSize;
    const float s = style::kWorldUnitsPerCanvasUnit;
    root.transform.localScale = {s, s, 1.0f};
    root.transform.localPosition = Vector3{slot.position.x, slot.position.y, 0.0f} + kTextOffset;
    Text& text = root.AddComponent<Text>();
    text.text = "0%";
    text.fontSize = kTextFont;
    text.bold = true;
    text.color = style::kGoldText;
    text.outlineColor = style::kTextOutline;
    text.outlineWidth = 3.0f;
    root.SetActive(false);
}

void BuildBuildArea(Scene& scene) {
    GameObject& area = scene.CreateObject("BuildArea");
    area.transform.localPosition = kBuildAreaPosition;
    area.layer = scene.layers().NameToLayer(kBuildLayer);
    area.AddComponent<CircleCollider2D>().SetRadius(kBuildAreaRadius);
    auto& marker = area.AddComponent<SpriteRenderer>();
    marker.sprite = "BuildArea";
    marker.size = kBuildAreaPicture;
    marker.sortingOrder = kBuildAreaOrder;
}

} // namespace

void BuildDefenceTowers(Scene& scene) {
    MeetOnly(scene, kSlotLayer, kSlotTargets);
    MeetOnly(scene, kBuildLayer, kBuildTargets);
    MeetOnly(scene, kRallyLayer, kRallyTargets);

    GameObject& holder = scene.CreateObject("DefenceTower");
    GameObject& texts = scene.CreateObject("DefenceTowerText", &holder.transform);
    for (const SlotRow& slot : kSlots) {
        BuildFoundation(scene, holder.transform, slot);
        BuildProgressText(scene, texts.transform, slot);
    }
    BuildBuildArea(scene);

    if (auto* tower = scene.FindObjectOfType<TowerManager>(); tower && tower->SoldiersCenter) {
        GameObject& center = *tower->SoldiersCenter;
        center.layer = scene.layers().NameToLayer(kRallyLayer);
        center.AddComponent<CircleCollider2D>().SetRadius(kRallyAreaRadius);
        center.AddComponent<SoldierCenterScript>();
    }
}

// --- the build button, the build menu and the deploy list (canvas units) -------------------------------

namespace {

// The build button: right of the squad, above the centre-view button, clear of the stick's rest place.
constexpr Vector2 kBuildButton{220.0f, -190.0f};
constexpr Vector2 kBuildButtonSize{88.0f, 88.0f};
// The menu's map of the slots: the field's layout at 34 canvas units a world unit, so each button lies
// where its tower stands around the tower in the middle.
constexpr Vector2 kMenuWindow{0.0f, 150.0f};
constexpr Vector2 kMenuWindowSize{480.0f, 520.0f};
constexpr float kMapScale = 34.0f;
constexpr Vector2 kMapCentre{0.0f, 100.0f}; // the canvas point of the field's origin
constexpr Vector2 kSlotButtonSize{76.0f, 76.0f};
constexpr Vector2 kMapTowerSize{56.0f, 76.0f};
constexpr Vector2 kSelectedSize{90.0f, 90.0f}; // a ring just outside the pressed button
// The deploy list at the foot of the screen, under the build button: two rows of four cells.
constexpr Vector2 kDeployWindow{0.0f, -360.0f};
constexpr Vector2 kDeployWindowSize{500.0f, 232.0f};
constexpr float kCellSpacing = 110.0f;
constexpr float kRowY[] = {22.0f, -84.0f}; // in the list, under the title
constexpr Vector2 kCellSize{96.0f, 96.0f};
constexpr Vector2 kCellPicture{64.0f, 77.0f}; // the soldier pictures' 0.8 x 0.96 frame
constexpr Vector2 kCountBack{40.0f, 26.0f};

constexpr words::Words kMenuTitle{"Defence Towers", "방어 타워"};
constexpr words::Words kMenuHint{"Pick a finished tower", "완성된 타워를 고르세요"};
constexpr words::Words kDeployTitle{"Post a soldier", "병사 배치"};

Vector2 MapPoint(Vector2 world) {
    return kMapCentre + world * kMapScale;
}

void BuildSlotButton(InterfaceContext& c, Transform& menu, const SlotRow& slot, GameObject& selected) {
    using namespace style;
    Button& button = ui::FaceButton(c.scene, Numbered("SlotBtn", slot.n), menu, MapPoint(slot.position),
                                    kSlotButtonSize, kSlate, kSlateRim);
    ui::Picture(c.scene, "Icon", button.transform(), "DefenceTower100", {0.0f, 4.0f}, {44.0f, 72.0f});
    ui::Label(c.scene, "Number", button.transform(), std::to_string(slot.n), {24.0f, -24.0f}, {28.0f, 28.0f},
              22.0f, kGoldText);
    auto& script = button.gameObject().AddComponent<DefenceTowerSlotScript>();
    script.slotNum = slot.n;
    script.SelectedBtn = &selected;
    script.OpenDeploySoldier = [&managers = c.managers](int slotNo) { managers.OpenDeploySoldier(slotNo); };
    button.onClick = [&script] { script.PressBtn(); };
}

void BuildDeployCell(InterfaceContext& c, Transform& row, int cell) {
    using namespace style;
    Button& button = ui::FaceButton(c.scene, Numbered("Slot", cell), row,
                                    {(static_cast<float>(cell) - 1.5f) * kCellSpacing, 0.0f}, kCellSize,
                                    kSlate, kSlateRim);
    auto& script = button.gameObject().AddComponent<DeploySoldierScript>();
    script.DeploySoldierTower = [&managers = c.managers](SoldierType sT) { managers.DeploySoldierTower(sT); };
    button.onClick = [&script] { script.PressBtn(); };
    Image& picture = ui::Picture(c.scene, "Image", button.transform(), "", {0.0f, 4.0f}, kCellPicture);
    Image& back = ui::Panel(c.scene, "CountBack", picture.transform(), {30.0f, -34.0f}, kCountBack,
                            kPanelFill, kCountBack.y / 2, kPanelBorder, 2.0f);
    ui::Label(c.scene, "CountText", back.transform(), "0", {0.0f, 1.0f}, kCountBack, 20.0f).shrinkToFit =
        true;
    button.gameObject().SetActive(false);
}

GameObject& BuildDeployPanel(InterfaceContext& c, Transform& menu) {
    using namespace style;
    GameObject& panel = ui::Node(c.scene, "DeployPanel", menu, kDeployWindow, kDeployWindowSize);
    Image& window = ui::Panel(c.scene, "DeployWindow", panel.transform, {0.0f, 0.0f}, kDeployWindowSize,
                              kPanelFill, kPanelRadius, kPanelBorder, kPanelBorderWidth);
    ui::Localized(ui::Label(c.scene, "Title", window.transform(), kDeployTitle.english, {0.0f, 86.0f},
                            {440.0f, 40.0f}, 28.0f, kGoldText),
                  kDeployTitle);
    GameObject& list =
        ui::Node(c.scene, "BuildSoldierContents", window.transform(), {0.0f, 0.0f}, kDeployWindowSize);
    c.ui.BuildSoldierContents = &list;
    for (int row = 1; row <= 2; ++row) {
        GameObject& line = ui::Node(c.scene, Numbered("SoldierRow", row), list.transform,
                                    {0.0f, kRowY[row - 1]}, {kDeployWindowSize.x, kCellSize.y});
        for (int cell = 0; cell < 4; ++cell)
            BuildDeployCell(c, line.transform, cell);
    }
    panel.SetActive(false);
    return panel;
}

} // namespace

void BuildDefenceTowerMenu(InterfaceContext& c) {
    using namespace style;
    UiTextManager& ui = c.ui;
    ui.DefenceTower = c.scene.Find("DefenceTower");
    ui.DefenceTower0 = "DefenceTower0";
    ui.DefenceTower50 = "DefenceTower50";
    ui.DefenceTower100 = "DefenceTower100";
    ui.ActiveBuildSprite = "ActiveBuildSprite";
    ui.DeactiveBuildSprite = "DeactiveBuildSprite";
    Transform* controls = ui.InGameControlPanel ? &ui.InGameControlPanel->transform : &c.canvas;

    // The menu pauses the run: a dim over the whole screen takes the input from everything under it.
    GameObject& menu = ui::Dim(c.scene, "DefenceTowerBtn", *controls);
    ui.DefenceTowerBtn = &menu;
    Image& window = ui::Panel(c.scene, "BuildWindow", menu.transform, kMenuWindow, kMenuWindowSize,
                              kPanelFill, kPanelRadius, kPanelBorder, kPanelBorderWidth);
    ui::Localized(ui::Label(c.scene, "Title", window.transform(), kMenuTitle.english, {0.0f, 222.0f},
                            {440.0f, 48.0f}, 34.0f, kGoldText),
                  kMenuTitle);
    ui::Localized(ui::Label(c.scene, "Hint", window.transform(), kMenuHint.english, {0.0f, 184.0f},
                            {440.0f, 32.0f}, 22.0f, kSoftText),
                  kMenuHint);
    ui::Picture(c.scene, "MapTower", menu.transform, "Tower", MapPoint({0.0f, 1.2f}), kMapTowerSize);

    Image& ring = ui::Panel(c.scene, "SelectedBtn", menu.transform, {0.0f, 0.0f}, kSelectedSize,
                            Color::Clear(), kButtonRadius + 4.0f, kGoldText, 5.0f);
    ring.gameObject().SetActive(false);
    for (const SlotRow& slot : kSlots)
        BuildSlotButton(c, menu.transform, slot, ring.gameObject());
    BuildDeployPanel(c, menu.transform);
    menu.SetActive(false);

    // Drawn over the menu's dim, so it closes the menu it opened.
    Button& build = ui::FaceButton(c.scene, "CenterBuildBtn", *controls, kBuildButton, kBuildButtonSize,
                                   Color::White(), Color::Clear());
    Image& face = *build.gameObject().GetComponent<Image>();
    face.sprite = ui.ActiveBuildSprite;
    face.borderWidth = 0.0f;
    ui.CenterBuildBtn = &build;
    auto& script = build.gameObject().AddComponent<BuildBtnScript>();
    script.ActiveBuildFlag = [&managers = c.managers] { managers.ActiveBuildFlag(); };
    script.DeactiveBuildFlag = [&managers = c.managers](bool triggerSw) {
        managers.DeactiveBuildFlag(triggerSw);
    };
    build.onClick = [&script] { script.PressBtn(); };
    build.gameObject().SetActive(false);
}

} // namespace fm
