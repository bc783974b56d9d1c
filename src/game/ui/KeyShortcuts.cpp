/*
 * Polls the keys once a frame and keeps the pause flag in step with the scene's time scale, which
 * other code may also change. Cancel tries the top modal panel, then the menu panel, then the
 * settings, and stops at the first that applies.
 */
#include "game/ui/KeyShortcuts.h"

#include "engine/scene/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModalPanel.h"
#include "engine/scene/Scene.h"

#include "game/ui/RunStatus.h"

namespace fm {

void KeyShortcuts::Update() {
    const Input& input = scene().input();
    const bool inRun = run && run->IsStageRunning();
    Time& time = scene().time();

    if (input.GetKeyDown("Escape")) Cancel(inRun);
    if (input.GetKeyDown("P") && inRun && !EventSystem::TopModalPanel(scene())) {
        _paused = !_paused;
        // Resuming asks the run for its speed, so a run at double speed does not come back at 1.
        time.timeScale = _paused ? 0.0f : run->ChosenTimeScale();
    }
    // Whatever set the game going again (a panel that closed over the pause) or ended the run ends it.
    if (_paused && (time.timeScale != 0.0f || !inRun)) _paused = false;
    if (pausedLabel) pausedLabel->SetActive(_paused || !input.focused());
}

void KeyShortcuts::Cancel(bool inRun) {
    if (GameObject* panel = EventSystem::TopModalPanel(scene())) {
        for (Button* cancel : panel->GetComponent<ModalPanel>()->cancelButtons) {
            if (cancel->isActiveAndEnabled()) {
                cancel->Click();
                break;
            }
        }
        // An open modal panel takes the key even when none of its cancel buttons can be pressed.
        return;
    }
    if (closeMenuPanel && closeMenuPanel()) return;
    if (inRun && settingPanel) settingPanel->SetActive(true);
}

} // namespace fm
