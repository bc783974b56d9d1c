#include "game/ui/SettingPanelScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"

namespace fm {

namespace {

void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void SettingPanelScript::OnEnable() {
    Managers* managers = Managers::Find(scene());
    bool inRun = managers && managers->stageStart;
    Show(ShopBtn, inRun);
    Show(StageEndBtn, inRun);
    scene().time().timeScale = 0.0f;
}

void SettingPanelScript::OnDisable() {
    Managers* managers = Managers::Find(scene());
    scene().time().timeScale = managers ? managers->currentTimeScale : 1.0f;
}

} // namespace fm
