/*
 * Sets up Google sign-in for the interface: it gets the one object that carries the sign-in
 * component, connects it to the managers, the data manager and the cloud buttons, then builds the
 * hidden card that offers the login. BuildSignIn only reads the three buttons and the menu panel
 * from the context, so they have to be filled in before it runs.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The sign-in card sits over the main screen's middle, clear of the start button and the menu bar, and goes
// with the main screen during a run; it is not modal.
constexpr Vector2 kLoginCard{0.0f, -40.0f};
constexpr Vector2 kLoginCardSize{440.0f, 250.0f};

// The sign-in object lives on "LoginManager" and survives scene loads: a rebuilt scene finds it again.
GooglePlayManager& SignInObject(Scene& scene) {
    GameObject* found = scene.Find("LoginManager");
    GameObject& object = found ? *found : scene.CreateObject("LoginManager");
    // Object and component are checked separately, so a repeated call reuses both and a found
    // object that lacks the component still gets one.
    auto* signIn = object.GetComponent<GooglePlayManager>();
    return signIn ? *signIn : object.AddComponent<GooglePlayManager>();
}

Button& CardButton(InterfaceContext& c, const char* name, Transform& parent, Vector2 position, float width,
                   Color fill, Color rim, const words::Words& caption) {
    Button& button = ui::FaceButton(c.scene, name, parent, position, {width, 70.0f}, fill, rim);
    ui::Localized(ui::Label(c.scene, "Text", button.transform(), caption.english, {0.0f, 2.0f},
                            {width - 12.0f, 64.0f}, 26.0f),
                  caption);
    return button;
}

void BuildLoginPanel(InterfaceContext& c, Transform& mainScreen) {
    using namespace style;
    Image& card = ui::Panel(c.scene, "LoginPanel", mainScreen, kLoginCard, kLoginCardSize, kPanelFill,
                            kPanelRadius, kPanelBorder, kPanelBorderWidth);
    Transform& t = card.transform();
    ui::Localized(ui::Label(c.scene, "Title", t, words::kLoginTitle.english, {0.0f, 82.0f}, {400.0f, 48.0f},
                            34.0f, kGoldText),
                  words::kLoginTitle);
    ui::Localized(ui::Label(c.scene, "Note", t, words::kLoginNote.english, {0.0f, 26.0f}, {410.0f, 40.0f},
                            22.0f, kSoftText),
                  words::kLoginNote);
    // Edges from centres: the login button covers x -200 to 0 and the later button 25 to 195, both
    // inside the card's half width of 220.
    CardButton(c, "LoginBtn", t, {-100.0f, -62.0f}, 200.0f, kGreen, kGreenRim, words::kGoogleLogin).onClick =
        [&managers = c.managers] { managers.LoginGoogleFirstLogin(); };
    // Closing only deactivates the card, so it can be shown again through managers.LoginPanel.
    CardButton(c, "LoginCloseBtn", t, {110.0f, -62.0f}, 170.0f, kBlue, kBlueRim, words::kLater).onClick =
        [&card] { card.gameObject().SetActive(false); };
    c.managers.LoginPanel = &card.gameObject();
    card.gameObject().SetActive(false);
}

} // namespace

void BuildSignIn(InterfaceContext& c) {
    using namespace style;
    GooglePlayManager& signIn = SignInObject(c.scene);
    c.managers.GooglePlayMng = &signIn.gameObject();
    // This points into the sign-in component, so the data manager depends on that object staying
    // alive.
    c.data.cloudSaveSystem = &signIn.cloudSaveSystem();
    signIn.SetCloudButtons(c.cloudSaveBtn, c.cloudLoadBtn, c.googleLoginBtn);

    // Without a menu panel the card hangs on the canvas and no longer hides with the main screen.
    BuildLoginPanel(c, c.ui.MenuPanel ? c.ui.MenuPanel->transform : c.canvas);
}

} // namespace fm
