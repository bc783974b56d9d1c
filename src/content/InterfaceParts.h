#pragma once

namespace fm {

class DataManager;
class GameObject;
class Managers;
class Scene;
class Text;
class Transform;
class UiTextManager;

// What every part of the interface is built against.
struct InterfaceContext {
    Scene& scene;
    Transform& canvas; // the screen canvas
    Managers& managers;
    UiTextManager& ui;
    DataManager& data;
    GameObject* championBanner = nullptr; // made with the in-run controls, handed to the monster waves
    GameObject* cloudSaveBtn = nullptr;   // the settings panel's cloud buttons, handed to the sign-in object
    GameObject* cloudLoadBtn = nullptr;
    GameObject* googleLoginBtn = nullptr;
};

// Gold, silver and diamond counters and the stage caption, shown over both screens.
void BuildTopBar(InterfaceContext& c);
// Logo, start button, settings button and the menu bar with its four tabs.
void BuildMainScreen(InterfaceContext& c);
// The menu panels the tabs open: base upgrade, status (the owned items) and the shop's frame, whose
// child "Content" holds the shop's entries.
void BuildMenuPanels(InterfaceContext& c);
// The soldier panel: the class cards, the chosen class's values and the card purchases.
void BuildSoldierPanel(InterfaceContext& c);
// A menu panel's window between the counters and the menu bar, hidden; and the title label at its top.
Transform& MenuPanelWindow(InterfaceContext& c, const char* name, GameObject*& panel);
Text& MenuPanelTitle(InterfaceContext& c, Transform& window);
// Stick, hire, attack-upgrade, teleport, gather and centre-view controls, the settings button.
void BuildRunScreen(InterfaceContext& c);
// The pausing settings panel with its run-end confirmation.
void BuildSettingPanel(InterfaceContext& c);
// The banner that tells when progress cannot be saved or read, over everything else.
void BuildSaveWarning(InterfaceContext& c);
// The podium and the gold of the run.
void BuildRewardScreen(InterfaceContext& c);
// The defence towers' build button, the pausing build menu with its slot map, and the deploy list, on the
// in-run controls; the interface controller's slot pictures and the field's foundations.
void BuildDefenceTowerMenu(InterfaceContext& c);
// The run's statistics: the recorder, the in-run readouts (monsters left, kills, the tower's hit points),
// the stats panel opened from the reward screen and the main screen's best stage.
void BuildRunStats(InterfaceContext& c);
// The shop's entries, the in-run speed and silver buttons and their offers.
void BuildShop(InterfaceContext& c);
// The settings panel's two in-run offers.
void BuildInGameShopPanel(InterfaceContext& c);
// The message popup and the rewarded break, over every other part of the interface.
void BuildMessageOverlays(InterfaceContext& c);
// The sign-in object (kept across scene loads) and the sign-in panel.
void BuildSignIn(InterfaceContext& c);
// The keyboard and gamepad: the focus ring and the paused label over everything, Escape and pause keys,
// and the cancel button of every modal panel.
void BuildKeyboardControls(InterfaceContext& c);
// Arrows at the edge of the field toward the monsters out of sight, on the in-run controls.
void BuildEdgeMarkers(InterfaceContext& c);
// The count and the glint of the gold, diamond and silver counters and of the reward screen's gold.
void BuildCounterMotion(InterfaceContext& c);
// Damage-number and hit-point-bar templates, the world parent of overlays and the reward labels.
void BuildWorldOverlays(InterfaceContext& c);
// The quest manager with the quest and daily reward panels, and their buttons on the main screen.
void BuildQuestPanels(InterfaceContext& c);
// The tutorial overlay, the review request and the tower's thorns, shown by the data owner.
void BuildPromptPanels(InterfaceContext& c);

} // namespace fm
