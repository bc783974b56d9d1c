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
    GameObject* cloudSaveBtn = nullptr;   // the settings panel's cloud buttons, handed to the sign-in object
    GameObject* cloudLoadBtn = nullptr;
    GameObject* googleLoginBtn = nullptr;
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
// The sign-in object (kept across scene loads), the sign-in panel, the message popup and the main screen's
// settings button.
void BuildSignIn(InterfaceContext& c);
// Damage-number and hit-point-bar templates, the world parent of overlays and the reward labels.
void BuildWorldOverlays(InterfaceContext& c);

} // namespace fm
