#include "game/ui/SettingPanelScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/ui/RunStatus.h"

namespace fm {

namespace {

void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void SettingPanelScript::OnEnable() {
    const RunStatus* run = RunStatus::Find(scene());
    const bool inRun = run && run->IsStageRunning();
    Show(ShopBtn, inRun);
    Show(StageEndBtn, inRun);
    scene().time().timeScale = 0.0f;
}

void SettingPanelScript::OnDisable() {
    const RunStatus* run = RunStatus::Find(scene());
    scene().time().timeScale = run ? run->ChosenTimeScale() : 1.0f;
}

} // namespace fm
