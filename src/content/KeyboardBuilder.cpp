/*
 * Builds a separate canvas for keyboard and gamepad use and tells modal panels which buttons
 * cancel them. The focus ring and the paused plate are created hidden and handed to the FocusFrame
 * and KeyShortcuts components on that canvas. Cancel buttons are then searched by name under the
 * main canvas, so the panels must already be built when BuildKeyboardControls runs; a panel added
 * afterwards gets none from here.
 */
#include <algorithm>
#include <string_view>

#include "engine/scene/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModalPanel.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/FocusFrame.h"
#include "game/ui/KeyShortcuts.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// Over the whole interface: the focus ring and the paused label draw above every panel.
constexpr int kFocusCanvasOrder = 100;
constexpr Vector2 kPausedPlate{0.0f, 120.0f};
constexpr Vector2 kPausedPlateSize{300.0f, 84.0f};

// The buttons that back out of a modal panel, by name: the ones Escape presses, first shown first.
constexpr std::string_view kCancelNames[] = {"StageEndCancelBtn", "CloseBtn",       "StatsCloseBtn",
                                             "RewardedBreakSkip", "ReviewCloseBtn", "QuestCloseBtn",
                                             "DailyCloseBtn",     "LoginCloseBtn"};

// Walks the subtree depth first, parent before children, starting with the object itself. A name
// match without a Button component is passed over.
void CollectCancels(GameObject& object, std::vector<Button*>& out) {
    for (std::string_view name : kCancelNames) {
        if (object.name != name) continue;
        if (auto* button = object.GetComponent<Button>()) out.push_back(button);
    }
    for (Transform* child : object.transform.children())
        CollectCancels(child->gameObject(), out);
}

void WireCancelButtons(InterfaceContext& c) {
    std::vector<ModalPanel*> panels;
    c.canvas.gameObject().GetComponentsInChildren(panels, true);
    for (ModalPanel* panel : panels) {
        std::vector<Button*> found;
        // The search does not stop at a nested modal panel, so an outer panel also lists the inner
        // one's buttons.
        CollectCancels(panel->gameObject(), found);
        // Inner confirmations first: their cancel is named first in the list.
        std::stable_sort(found.begin(), found.end(), [](Button* a, Button* b) {
            // A name's position is its rank: StageEndCancelBtn gives 0 and CloseBtn 1, so the
            // confirmation's button goes first even if found later. Equal names keep their tree
            // order.
            auto rank = [](Button* button) {
                return std::find(std::begin(kCancelNames), std::end(kCancelNames),
                                 button->gameObject().name) -
                       std::begin(kCancelNames);
            };
            return rank(a) < rank(b);
        });
        panel->cancelButtons = std::move(found);
    }
    // The build menu closes by the build button that opened it, drawn over the menu.
    if (c.ui.DefenceTowerBtn && c.ui.CenterBuildBtn) {
        // Appended after the loop, since the loop's assignment replaces the whole list of a panel.
        if (auto* menu = c.ui.DefenceTowerBtn->GetComponent<ModalPanel>())
            menu->cancelButtons.push_back(c.ui.CenterBuildBtn);
    }
}

} // namespace

void BuildKeyboardControls(InterfaceContext& c) {
    using namespace style;
    GameObject& root = c.scene.CreateObject("FocusCanvas");
    root.layer = c.scene.layers().NameToLayer("UI");
    root.AddComponent<Canvas>().sortingOrder = kFocusCanvasOrder;
    root.AddComponent<RectTransform>().size = Canvas::kReferenceSize;

    FocusFrame& frame = root.AddComponent<FocusFrame>();
    // The radius is a button's 18 plus the frame's margin, so the ring's corners run parallel to a
    // button's.
    Image& ring = ui::Panel(c.scene, "FocusRing", root.transform, {0.0f, 0.0f}, {10.0f, 10.0f},
                            Color::Clear(), kButtonRadius + FocusFrame::kMargin, kGoldText, 4.0f);
    frame.ring = &ring.gameObject();
    ring.gameObject().SetActive(false);

    Image& plate = ui::Panel(c.scene, "PausedLabel", root.transform, kPausedPlate, kPausedPlateSize,
                             kPanelFill, kPausedPlateSize.y / 2, kPanelBorder, kPanelBorderWidth);
    ui::Localized(ui::Label(c.scene, "Text", plate.transform(), words::kPaused.english, {0.0f, 2.0f},
                            kPausedPlateSize, 42.0f, kGoldText),
                  words::kPaused);
    plate.gameObject().SetActive(false);

    KeyShortcuts& keys = root.AddComponent<KeyShortcuts>();
    keys.settingPanel = c.ui.SettingPanel;
    keys.pausedLabel = &plate.gameObject();
    keys.run = &c.managers;
    // Captures the UiTextManager itself, not the context, which is a local of BuildInterface and
    // is gone by the time a key is pressed. The panel pointers are read on each call; true means
    // one was open and the close was requested.
    keys.closeMenuPanel = [&ui = c.ui] {
        for (GameObject* panel : {ui.UpgradePanel, ui.SoldierPanel, ui.StatusPanel, ui.ShopPanel}) {
            if (panel && panel->activeSelf()) {
                ui.CloseAllMenuPanel(true);
                return true;
            }
        }
        return false;
    };

    WireCancelButtons(c);
}

} // namespace fm
