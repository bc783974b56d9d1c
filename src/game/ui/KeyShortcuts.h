#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace fm {

class GameObject;
class RunStatus;

// The keys that act on the whole screen: Escape (the pad's B) presses the open panel's cancel button, or
// closes the open menu panel (closeMenuPanel says whether there was one), or opens the settings during a run;
// P (the pad's Start) pauses the run and resumes it without a menu. The paused label shows while the run is
// paused so, and while the window is in the background.
class KeyShortcuts final : public Component {
public:
    GameObject* settingPanel = nullptr;
    GameObject* pausedLabel = nullptr;
    const RunStatus* run = nullptr; // the game controller's run, looked up once when the screen is built
    std::function<bool()> closeMenuPanel;

    bool paused() const { return _paused; }

    void Update() override;

private:
    void Cancel(bool inRun);

    bool _paused = false;
};

} // namespace fm
