#include "game/ui/SettingPanelScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"

namespace fm {

namespace {

void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

Managers* FindManagers(const Scene& scene) {
    GameObject* object = scene.Find("Managers");
    return object ? object->GetComponent<Managers>() : nullptr;
}

} // namespace

void SettingPanelScript::OnEnable() {
    Managers* managers = FindManagers(scene());
    bool inRun = managers && managers->stageStart;
    Show(ShopBtn, inRun);
    Show(StageEndBtn, inRun);
    scene().time().timeScale = 0.0f;
}

void SettingPanelScript::OnDisable() {
    Managers* managers = FindManagers(scene());
    scene().time().timeScale = managers ? managers->currentTimeScale : 1.0f;
}

} // namespace fm
