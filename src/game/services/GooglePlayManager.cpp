/*
 * Carries the sign-in state and a pending cloud text from one scene to the next. DoAutoLogin asks
 * the game services and passes the answer to AuthenticateCallack, which on success runs
 * UserPictureLoad to update the buttons and notify the scene's controller. For a restore,
 * CloudLoad stores the text and reloads, CloudLoadCheck reports it in the new scene, and
 * CloudLoadColplete drops it.
 */
#include "game/services/GooglePlayManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameServices.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/services/SignInEvents.h"

namespace fm {

namespace {

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

GooglePlayManager* GooglePlayManager::Find(const Scene& scene) {
    return scene.FindObjectOfType<GooglePlayManager>();
}

GooglePlayManager::GooglePlayManager() = default;
GooglePlayManager::~GooglePlayManager() = default;

void GooglePlayManager::Awake() {
    ShowCloudButtons(false);
    cloudSaveSystem();
    scene().DontDestroyOnLoad(gameObject());
}

GPG_CloudSaveSystem& GooglePlayManager::cloudSaveSystem() {
    if (!_cloudSaveSystem) {
        Scene& s = scene();
        // The clock callback captures the scene itself through the reference s, not the local
        // name, so it stays usable after this function returns while the scene exists.
        _cloudSaveSystem = std::make_unique<GPG_CloudSaveSystem>(
            s.games(), s.log(), [&s] { return static_cast<double>(s.time().unscaledTime); });
        _cloudSaveSystem->tellPlayer = [this](const std::string& text) { Popup(text); };
    }
    return *_cloudSaveSystem;
}

void GooglePlayManager::DoAutoLogin() {
    GameServices* games = scene().games();
    // A player already signed in is asked nothing, so a scene reload after a restore shows no failure.
    if (games && games->IsAuthenticated()) return;
    // The flag stays set once the answer is in, so this object sends one request from here; a
    // later call without a sign-in only shows the message.
    if (bWaitingForAuth) {
        Popup("Google Login Failed1");
        return;
    }
    if (!games) {
        AuthenticateCallack(false);
        return;
    }
    bWaitingForAuth = true;
    // The answer can arrive after this object is gone. _alive dies with the object, so a failed
    // lock means that this must not be touched.
    games->Authenticate([alive = std::weak_ptr<bool>(_alive), this](bool success) {
        if (alive.lock()) AuthenticateCallack(success);
    });
}

void GooglePlayManager::AuthenticateCallack(bool success) {
    if (success) {
        UserPictureLoad();
        return;
    }
    LoginSuccess = false;
    Popup("Google Login Failed1");
}

// The success path of AuthenticateCallack. The flag and buttons are set before the controller is
// called, so its methods already find LoginSuccess true.
void GooglePlayManager::UserPictureLoad() {
    SecurityPrefs(scene().prefs(), scene().log()).SetInt("googleBool", 1);
    LoginSuccess = true;
    ShowCloudButtons(true);
    Show(GoogleLoginBtn, false);
    if (SignInEvents* controller = SignInEvents::Find(scene())) {
        controller->TableLoad();
        controller->CloudPreLoad();
        controller->LoginSuccess();
    }
    scene().log().Log("ImageLoad");
}

void GooglePlayManager::OnLogin() {
    GameServices* games = scene().games();
    if (games && games->IsAuthenticated()) {
        scene().log().Log(games->UserName());
        return;
    }
    auto fail = [this] {
        scene().log().Log("LoginFail");
        Popup("Google Login Failed2");
    };
    if (!games) {
        fail();
        return;
    }
    // The callback takes its own copy of fail, since the local one ends with this call.
    games->Authenticate([alive = std::weak_ptr<bool>(_alive), this, games, fail](bool success) {
        if (!alive.lock()) return;
        if (success)
            scene().log().Log(games->UserName());
        else
            fail();
    });
}

void GooglePlayManager::OnLogOut() {
    if (GameServices* games = scene().games()) games->SignOut();
}

void GooglePlayManager::StageStart() {
    ShowCloudButtons(false);
}

void GooglePlayManager::StageEnd() {
    ShowCloudButtons(true);
}

// The text outlives the reload because Awake marked this object to be kept.
void GooglePlayManager::CloudLoad(const std::string& cloudStr) {
    _cloudStr = cloudStr;
    scene().LoadScene();
}

// Reading does not consume the text: the result stays true on repeated calls until
// CloudLoadColplete runs. An empty text counts as no restore.
bool GooglePlayManager::CloudLoadCheck() {
    DoAutoLogin();
    return !_cloudStr.empty();
}

void GooglePlayManager::CloudLoadColplete() {
    _cloudStr = "";
}

// Call this for each newly built scene, because the kept object would otherwise still point at the
// buttons of the previous one.
void GooglePlayManager::SetCloudButtons(GameObject* saveBtn, GameObject* loadBtn, GameObject* loginBtn) {
    CloudSaveBtn = saveBtn;
    CloudLoadBtn = loadBtn;
    GoogleLoginBtn = loginBtn;
    ShowCloudButtons(LoginSuccess);
    Show(GoogleLoginBtn, !LoginSuccess);
}

void GooglePlayManager::ShowCloudButtons(bool shown) {
    Show(CloudSaveBtn, shown);
    Show(CloudLoadBtn, shown);
}

void GooglePlayManager::Popup(const std::string& text) {
    if (SignInEvents* controller = SignInEvents::Find(scene()))
        controller->SetPopup(text);
    else
        scene().log().Log(text);
}

} // namespace fm
