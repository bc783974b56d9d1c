#include "game/ui/SettingPanelScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/services/GooglePlayManager.h"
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
    GameObject* loginManager = scene().Find("LoginManager");
    const auto* signIn = loginManager ? loginManager->GetComponent<GooglePlayManager>() : nullptr;
    // A cloud load reloads the whole scene, so the cloud buttons stay away from a run (and make room for the
    // run's buttons).
    const bool signedIn = signIn && signIn->LoginSuccess;
    Show(CloudSaveBtn, signedIn && !inRun);
    Show(CloudLoadBtn, signedIn && !inRun);
    Show(GoogleLoginBtn, !signedIn && !inRun);
    // A language switch builds the scene again too, which would throw the run away unpaid.
    Show(LanguageBtn, !inRun);
    scene().time().timeScale = 0.0f;
}

void SettingPanelScript::OnDisable() {
    const RunStatus* run = RunStatus::Find(scene());
    scene().time().timeScale = run ? run->ChosenTimeScale() : 1.0f;
}

} // namespace fm
