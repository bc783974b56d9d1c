#pragma once

namespace fm {

class DataManager;
class GameObject;
class Managers;
class Scene;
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
};

// Gold, silver and diamond counters and the stage caption, shown over both screens.
void BuildTopBar(InterfaceContext& c);
// Logo, start button, base upgrade button and language switch.
void BuildMainScreen(InterfaceContext& c);
// Stick, hire, attack-upgrade, teleport, gather and centre-view controls, the settings button.
void BuildRunScreen(InterfaceContext& c);
// The pausing settings panel with its run-end confirmation.
void BuildSettingPanel(InterfaceContext& c);
// The podium and the gold of the run.
void BuildRewardScreen(InterfaceContext& c);
// Damage-number and hit-point-bar templates, the world parent of overlays and the reward labels.
void BuildWorldOverlays(InterfaceContext& c);
// The quest manager with the quest and daily reward panels, and their buttons on the main screen.
void BuildQuestPanels(InterfaceContext& c);
// The tutorial overlay, the review request and the tower's thorns, shown by the data owner.
void BuildPromptPanels(InterfaceContext& c);

} // namespace fm
