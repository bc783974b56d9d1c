/*
 * Builds the controls used during a run: the stick, a row of four action buttons, the centre view
 * toggle, the settings button and the champion banner. The handlers pass presses on to the
 * managers, the camera or the settings panel and hold no game state of their own. Labels that
 * change are handed out through c.ui and c.data, and the panel itself through
 * c.ui.InGameControlPanel, which BuildRunStats later needs as the parent of its wave readout. An
 * action is made in two steps: ActionButton draws the face, then the caller adds the component
 * that reacts. The panel starts hidden.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/HoldButton.h"
#include "game/ui/HoldGauge.h"
#include "game/ui/JoyStick.h"
#include "game/ui/MainCamera_Action.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/MonsterBuilder.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The face of one control of the bottom row: icon, caption and a price with its currency icon. The caller
// adds what a press does.
struct ActionFace {
    GameObject& object;
    // Null when the action has no currency, as with the gather control.
    Text* price;
};

// Slots run from 0 to 3. If currency is given, priceName must be given too, since it becomes the
// name of the price label.
ActionFace ActionButton(InterfaceContext& c, Transform& parent, const char* name, int slot, const char* icon,
                        const words::Words& caption, const char* currency = nullptr,
                        const char* priceName = nullptr) {
    using namespace style;
    // Subtracting 1.5 centres four slots on the parent: they land at -1.5, -0.5, 0.5 and 1.5 times
    // the spacing. A fifth slot would need 2 here instead.
    const Vector2 position{(slot - 1.5f) * kActionSpacing, kActionRowY};
    GameObject& button = ui::Node(c.scene, name, parent, position, kActionButtonSize);
    // The image sits on the control's own object, the same one that later receives the Button or
    // HoldButton.
    Image& face = button.AddComponent<Image>();
    face.color = kSlate;
    face.cornerRadius = kButtonRadius;
    face.borderColor = kSlateRim;
    face.borderWidth = kButtonBorder;
    Transform& t = button.transform;
    ui::Picture(c.scene, "Icon", t, icon, {0.0f, 26.0f}, {52.0f, 52.0f});
    ui::Localized(
        ui::Label(c.scene, "Caption", t, caption.english, {0.0f, -12.0f}, {120.0f, 26.0f}, 19.0f, kSoftText),
        caption);
    Text* price = nullptr;
    if (currency) {
        ui::Picture(c.scene, "PriceIcon", t, currency, {-30.0f, -38.0f}, {26.0f, 26.0f});
        price = &ui::Label(c.scene, priceName, t, "0", {14.0f, -37.0f}, {64.0f, 28.0f}, 22.0f, Color::White(),
                           Text::Align::Left);
        price->shrinkToFit = true;
    }
    return {button, price};
}

// Where a price would be, a track that reads "hold" and fills while the control is held, and a glow
// around the control meanwhile.
void BuildHoldGauge(InterfaceContext& c, HoldButton& hold) {
    using namespace style;
    // The track takes the place of the price at the foot of the face, so this suits a control made
    // without a currency.
    Transform& t = hold.transform();
    // The glow is 6 units larger than the button, so it stands out by 3 on each side, and its
    // radius grows by the same 3 to keep the corners parallel. Its fill is clear, which leaves the
    // face visible inside the gold border.
    Image& glow = ui::Panel(c.scene, "HoldGlow", t, {0.0f, 0.0f}, kActionButtonSize + Vector2{6.0f, 6.0f},
                            Color::Clear(), kButtonRadius + 3.0f, kGoldText, 4.0f);
    glow.gameObject().SetActive(false);
    const Vector2 track{kActionButtonSize.x - 28.0f, 24.0f};
    Transform& bar =
        ui::Panel(c.scene, "HoldTrack", t, {0.0f, -37.0f}, track, kPillFill, track.y / 2, kSlateRim, 2.0f)
            .transform();
    // The fill is 4 units smaller than the track, which leaves 2 on each side for the track's
    // border. Its radius is (24 - 4) / 2 = 10 against the track's 12, so the rounded ends stay
    // parallel.
    Image& fill = ui::Panel(c.scene, "HoldFill", bar, {0.0f, 0.0f}, track - Vector2{4.0f, 4.0f},
                            Color::Hex(0xe9b949), (track.y - 4.0f) / 2);
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    // Created after the fill so that the words stay on top of it as it grows.
    ui::Localized(ui::Label(c.scene, "Hint", bar, words::kHoldHint.english, {0.0f, 1.0f}, track, 16.0f,
                            Color::White(), Text::Align::Center, false),
                  words::kHoldHint);
    // The gauge sits on the same object as the HoldButton and gets the button to watch along with
    // the two parts it drives.
    HoldGauge& gauge = hold.gameObject().AddComponent<HoldGauge>();
    gauge.button = &hold;
    gauge.fill = &fill;
    gauge.glow = &glow.gameObject();
}

void BuildStick(InterfaceContext& c, Transform& parent) {
    using namespace style;
    GameObject& area = ui::Node(c.scene, "JoyStickArea", parent, kStickArea, kStickAreaSize);
    Image& catcher = area.AddComponent<Image>();
    catcher.color = Color::Clear(); // invisible, but it takes the presses of the whole area
    // The stick component shares its object with the catcher image, so presses anywhere in the
    // area reach it and not just those on the pictures. Base and knob start at the same resting
    // point.
    JoyStick& stick = area.AddComponent<JoyStick>();
    stick.bGStick =
        &ui::Picture(c.scene, "bGStick", area.transform, "StickBase", kStickRest, {kStickBase, kStickBase})
             .gameObject();
    stick.smallStick =
        &ui::Picture(c.scene, "smallStick", area.transform, "StickKnob", kStickRest, {kStickKnob, kStickKnob})
             .gameObject();
}

} // namespace

void BuildRunScreen(InterfaceContext& c) {
    using namespace style;
    // The panel has the canvas's reference size and is centred on it, so positions below can be
    // read as canvas positions.
    GameObject& panel =
        ui::Node(c.scene, "InGameControlPanel", c.canvas, {0.0f, 0.0f}, Canvas::kReferenceSize);
    c.ui.InGameControlPanel = &panel;
    Transform& t = panel.transform;

    // Built first so that the controls made later come after it among the siblings and lie above
    // its invisible catcher wherever they overlap.
    BuildStick(c, t);

    ActionFace hire =
        ActionButton(c, t, "HireBtn", 0, "IconHire", words::kHire, "IconSilver", "SoldierSilverPrice");
    // The handler passes no price: the label is display only, and the purchase is left to the
    // managers.
    hire.object.AddComponent<Button>().onClick = [&managers = c.managers] {
        managers.BuyRandomActiveSoldier();
    };
    c.ui.SoldierSilverPrice = hire.price;
    Image& badge = ui::Panel(c.scene, "PopulationBadge", hire.object.transform, {40.0f, 46.0f},
                             {64.0f, 30.0f}, kPanelFill, 15.0f, kPanelBorder, 2.0f);
    // The population label is kept in c.data, unlike the prices, which are kept in c.ui.
    c.data.populationText =
        &ui::Label(c.scene, "populationText", badge.transform(), "0/1", {0.0f, 1.0f}, {64.0f, 30.0f}, 18.0f);
    c.data.populationText->shrinkToFit = true;

    ActionFace attack = ActionButton(c, t, "AttackUpBtn", 1, "IconAttackUp", words::kAttack, "IconSilver",
                                     "AttackUpPriceText");
    attack.object.AddComponent<Button>().onClick = [&managers = c.managers] {
        // The upgrade is picked by this string, so a misspelling would still compile. The same
        // holds for "TeleportTower" below.
        managers.BuyActiveUpgrade("Attack");
    };
    c.ui.AttackUpPriceText = attack.price;

    ActionFace teleport = ActionButton(c, t, "TeleportBtn", 2, "IconTeleport", words::kTeleport,
                                       "IconDiamond", "TeleportPriceText");
    teleport.object.AddComponent<Button>().onClick = [&managers = c.managers] {
        managers.BuyActiveUpgrade("TeleportTower");
    };
    c.ui.TeleportPriceText = teleport.price;

    // Gathering lasts while the finger holds the control.
    ActionFace gather = ActionButton(c, t, "GatherBtn", 3, "IconGather", words::kGather);
    HoldButton& hold = gather.object.AddComponent<HoldButton>();
    // Press and release form a pair, GoCenterStart and GoCenterEnd. TowerMng is looked up at each
    // event, so it may still be unset while the screen is being built.
    hold.onPress = [&managers = c.managers] {
        if (managers.TowerMng) managers.TowerMng->GoCenterStart();
    };
    hold.onRelease = [&managers = c.managers] {
        if (managers.TowerMng) managers.TowerMng->GoCenterEnd();
    };
    BuildHoldGauge(c, hold);

    // Centre view toggles: one tap shows the whole field, the next follows the squad again.
    Button& center =
        ui::FaceButton(c.scene, "CenterViewBtn", t, kCenterViewButton, kRoundButton, kSlate, kSlateRim);
    // Half the width as the radius turns the square face into a circle.
    center.gameObject().GetComponent<Image>()->cornerRadius = kRoundButton.x / 2;
    ui::Picture(c.scene, "Icon", center.transform(), "IconCenter", {0.0f, 0.0f}, {44.0f, 44.0f});
    // The camera is fetched on each tap instead of being stored, and a tap does nothing while
    // there is no camera or it lacks the component.
    center.onClick = [&managers = c.managers] {
        auto* camera = managers.MainCamera ? managers.MainCamera->GetComponent<MainCamera_Action>() : nullptr;
        if (!camera) return;
        // The camera's own follow flag decides the direction, so the toggle stays right even if
        // something else has changed the view since the last tap.
        if (camera->follow)
            camera->CenterViewStart();
        else
            camera->CenterViewEnd();
    };

    Button& settings =
        ui::FaceButton(c.scene, "SettingBtn", t, kCornerButton, {56.0f, 56.0f}, kSlate, kSlateRim);
    ui::Picture(c.scene, "Icon", settings.transform(), "IconSettings", {0.0f, 0.0f}, {40.0f, 40.0f});
    // SettingPanel is read when the button is pressed, so the settings panel may be built after
    // this screen.
    settings.onClick = [&ui = c.ui] {
        if (ui.SettingPanel) ui.SettingPanel->SetActive(true);
    };

    // As a child of the run panel the banner is hidden along with it, whatever its own active
    // state.
    GameObject& banner = BuildChampionBanner(c.scene, t);
    banner.transform.localPosition = kChampionBanner;
    c.championBanner = &banner;

    panel.SetActive(false);
}

} // namespace fm
