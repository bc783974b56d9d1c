#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace fm {

class GameObject;
class GPG_CloudSaveSystem;

// The sign-in object, on the scene object "LoginManager": signs the player in to the game services
// (silently when the player has signed in before, or from the sign-in panel's button), remembers the first
// successful sign-in under "googleBool", shows the settings panel's cloud buttons while signed in, starts
// the cloud prefetch and hands a fetched cloud text over a scene reload. It keeps itself, and the one
// saved-games client it owns, alive across scene loads.
class GooglePlayManager final : public Component {
public:
    bool bWaitingForAuth = false; // a sign-in request has been sent; never cleared
    GameObject* CloudSaveBtn = nullptr;
    GameObject* CloudLoadBtn = nullptr;
    GameObject* GoogleLoginBtn = nullptr;
    bool LoginSuccess = false;
    std::string _cloudStr; // the text handed over for the scene reload

    // The sign-in object of the scene; null while there is none.
    static GooglePlayManager* Find(const Scene& scene);

    GooglePlayManager();
    ~GooglePlayManager() override;
    void Awake() override;

    void DoAutoLogin();
    void AuthenticateCallack(bool success);
    // Completes the sign-in at once.
    void UserPictureLoad();
    void OnLogin();
    void OnLogOut();
    void StageStart();
    void StageEnd();

    // The cloud hand-over.
    void CloudLoad(const std::string& cloudStr);
    bool CloudLoadCheck();
    void CloudLoadColplete();

    // The settings panel's cloud buttons and sign-in button of a freshly built scene, shown as the sign-in
    // stands; a successful sign-in hides the sign-in button.
    void SetCloudButtons(GameObject* saveBtn, GameObject* loadBtn, GameObject* loginBtn);
    // The saved-games client, made on first use.
    GPG_CloudSaveSystem& cloudSaveSystem();

private:
    void ShowCloudButtons(bool shown);
    void Popup(const std::string& text);

    std::unique_ptr<GPG_CloudSaveSystem> _cloudSaveSystem;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace fm
