/*
 * Builds the settings panel once and leaves it hidden, with every button's action already
 * attached. The panel holds two windows in the same place, the settings and the give-up question,
 * and the callbacks switch between them so that one shows at a time. Pointers to the parts go to
 * SettingPanelScript, the managers and the context, which other code uses to reach them.
 * BuildInGameShopPanel looks the panel up through c.ui.SettingPanel, so BuildSettingPanel has to
 * run before it. A press on the language button changes the language first and then refreshes the
 * texts of the whole scene through ShowLanguage.
 */
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/services/RewardedBreak.h"
#include "game/ui/LanguageStr.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SettingPanelScript.h"
#include "game/ui/SoundBtnScript.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/ShopTexts.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// Puts the language in use on every label, shown or not, and fills again the texts made from the
// tables: the menu captions, the shop's amounts, the item descriptions, the soldier details, the
// tutorial page, the counters and the break's tips.
void ShowLanguage(Scene& scene, UiTextManager& ui, DataManager& data) {
    // The loop relies on each call adding to these lists: the labels are applied only after the
    // last root, so a call that replaced the contents would leave that root's labels alone.
    std::vector<LocalizedText*> labels;
    std::vector<LanguageStr*> keyed;
    for (GameObject* root : scene.roots()) {
        root->GetComponentsInChildren(labels, true);
        root->GetComponentsInChildren(keyed, true);
    }
    for (LocalizedText* label : labels)
        label->Apply();
    for (LanguageStr* label : keyed)
        label->Apply();
    ui.SetLanguage();
    ui.ShopPanelLoad();
    ui.LoadAllItemData();
    // With no soldier selected there are no details to fill again.
    if (ui.selectCurrentSoldierType != SoldierType::none)
        ui.SetCurrentSoldier(ui.selectCurrentSoldierType, nullptr);
    data.SetLanguageTutorial();
    data.UpdateUIText();
    if (RewardedBreak* overlay = scene.FindObjectOfType<RewardedBreak>()) {
        // The tips are stored as plain strings in one language, so the old ones must go first.
        // Without this, six English tips would be followed by six Korean ones.
        overlay->tips.clear();
        const bool korean = LocalizedText::KoreanTexts();
        for (const words::Words& line : words::kTips)
            overlay->tips.emplace_back(korean ? line.korean : line.english);
    }
}

Button& WideButton(InterfaceContext& c, Transform& parent, const char* name, Vector2 position, Color fill,
                   Color rim, ShopType caption) {
    Button& button = ui::FaceButton(c.scene, name, parent, position, {300.0f, 76.0f}, fill, rim);
    // The label starts empty because its text comes from the shop text table through the key. It
    // is 5 units narrower than the button on each side.
    ui::Keyed(ui::Label(c.scene, "Text", button.transform(), "", {0.0f, 2.0f}, {290.0f, 70.0f}, 30.0f),
              caption);
    return button;
}

Image& Window(InterfaceContext& c, Transform& parent, const char* name, Vector2 size) {
    using namespace style;
    // Both windows are centred 20 units above the panel's middle, so the question appears where
    // the settings stood.
    return ui::Panel(c.scene, name, parent, {0.0f, 20.0f}, size, kPanelFill, kPanelRadius, kPanelBorder,
                     kPanelBorderWidth);
}

// A music or sound switch: a box with the tick mark `Checked` and its caption.
void SoundSwitch(InterfaceContext& c, Transform& parent, const char* name, float x, SettingSoundBtnType type,
                 ShopType caption) {
    using namespace style;
    Button& button = ui::FaceButton(c.scene, name, parent, {x, 70.0f}, {176.0f, 64.0f}, kSlate, kSlateRim);
    Transform& t = button.transform();
    ui::Panel(c.scene, "Box", t, {-56.0f, 0.0f}, {44.0f, 44.0f}, kPanelFill, 8.0f, kSlateRim, 3.0f);
    // The tick is larger than its box and set off-centre, so it sticks out by 6 units at the top
    // and right. It is a separate object from the box, so the box can stay while the tick is
    // hidden.
    Image& tick = ui::Picture(c.scene, "Checked", t, "IconCheck", {-52.0f, 4.0f}, {48.0f, 48.0f});
    ui::Keyed(ui::Label(c.scene, "Text", t, "", {26.0f, 2.0f}, {110.0f, 60.0f}, 28.0f), caption);
    SoundBtnScript& script = button.gameObject().AddComponent<SoundBtnScript>();
    script.soundType = type;
    script.Checked = &tick.gameObject();
    // Capturing the local reference binds the component itself, not the local name, so the
    // callback stays valid after this function returns, for as long as the component exists. The
    // same holds for the objects captured in BuildSettingPanel.
    button.onClick = [&script] { script.Pressed(); };
}

} // namespace

void BuildSettingPanel(InterfaceContext& c) {
    using namespace style;
    GameObject& panel = ui::Dim(c.scene, "SettingPanel", c.canvas);
    c.ui.SettingPanel = &panel;
    SettingPanelScript& script = panel.AddComponent<SettingPanelScript>();

    // The name is a lookup key: BuildInGameShopPanel finds this window as "SettingWindow" and
    // builds nothing if it is not there.
    Transform& window = Window(c, panel.transform, "SettingWindow", {420.0f, 620.0f}).transform();
    // Captions with no key in the shop text table carry their English and Korean words with them;
    // the others go through ui::Keyed.
    ui::Localized(ui::Label(c.scene, "Title", window, words::kSettings.english, {0.0f, 262.0f},
                            {380.0f, 56.0f}, 38.0f, kGoldText),
                  words::kSettings);

    SoundSwitch(c, window, "MusicBtn", -96.0f, SettingSoundBtnType::Music, ShopType::Music);
    SoundSwitch(c, window, "SoundBtn", 96.0f, SettingSoundBtnType::Sound, ShopType::Sound);
    Button& language =
        ui::FaceButton(c.scene, "LanguageBtn", window, {0.0f, 176.0f}, {300.0f, 64.0f}, kBlue, kBlueRim);
    ui::Localized(ui::Label(c.scene, "Text", language.transform(), words::kLanguage.english, {0.0f, 1.0f},
                            {290.0f, 60.0f}, 27.0f),
                  words::kLanguage);
    // The language lasts for the process. Every label takes it where it stands: building the scene again
    // would throw away what lives only in memory, a game speed just bought among it.
    language.onClick = [&scene = c.scene, &managers = c.managers, &ui = c.ui, &data = c.data] {
        // The switch has to come before ShowLanguage, which asks KoreanTexts which language to
        // write.
        managers.SetLanguage(LocalizedText::KoreanTexts() ? "English" : "Korean");
        ShowLanguage(scene, ui, data);
    };
    // The in-run offers stand at the same place in this window, y 176, so this button must be
    // hidden while they show.
    script.LanguageBtn = &language.gameObject();

    Transform& confirm = Window(c, panel.transform, "StageEndConfirm", {460.0f, 480.0f}).transform();
    struct Line {
        ShopType key;
        float y;
        float size;
        Color color;
    };
    const Line lines[] = {{ShopType::StageEndText0, 176.0f, 38.0f, kGoldText},
                          {ShopType::StageEndText1, 96.0f, 26.0f, Color::White()},
                          {ShopType::StageEndText2, 58.0f, 26.0f, Color::White()},
                          {ShopType::StageEndText3, -6.0f, 26.0f, kSoftText}};
    for (const Line& line : lines) {
        // The key's number makes each line's object name different.
        ui::Keyed(ui::Label(c.scene, "Text" + std::to_string(static_cast<int>(line.key)), confirm, "",
                            {0.0f, line.y}, {430.0f, 44.0f}, line.size, line.color),
                  line.key);
    }
    GameObject& windowObject = window.gameObject();
    GameObject& confirmObject = confirm.gameObject();

    // During a run the shop's list opens over the settings; its entries come with the shop.
    GameObject& shopArea =
        ui::Node(c.scene, "SettingShopArea", panel.transform, {0.0f, 20.0f}, {480.0f, 660.0f});
    Button& shop = WideButton(c, window, "ShopBtn", {0.0f, -30.0f}, kGreen, kGreenRim, ShopType::Shop);
    shop.onClick = [&ui = c.ui, &shopArea] { ui.OpenSettingShopPanel(shopArea.transform); };
    script.ShopBtn = &shop.gameObject();

    Button& stageEnd =
        WideButton(c, window, "StageEndBtn", {0.0f, -120.0f}, kRed, kRedRim, ShopType::StageEnd);
    // Only the windows change places. The panel stays active, so the settings still count as open
    // while the question shows.
    stageEnd.onClick = [&windowObject, &confirmObject] {
        windowObject.SetActive(false);
        confirmObject.SetActive(true);
    };
    script.StageEndBtn = &stageEnd.gameObject();
    WideButton(c, window, "CloseBtn", {0.0f, -230.0f}, kBlue, kBlueRim, ShopType::Close).onClick = [&panel] {
        panel.SetActive(false);
    };

    // Giving up: the panel closes first (restoring the speed), then the run's end stops time again.
    WideButton(c, confirm, "StageEndOkBtn", {0.0f, -98.0f}, kRed, kRedRim, ShopType::StageEnd).onClick =
        [&panel, &windowObject, &confirmObject, &managers = c.managers] {
            // The windows are put back before the panel hides; otherwise the next opening would
            // start with the question.
            confirmObject.SetActive(false);
            windowObject.SetActive(true);
            panel.SetActive(false);
            managers.StageForceEnd();
        };
    WideButton(c, confirm, "StageEndCancelBtn", {0.0f, -188.0f}, kBlue, kBlueRim, ShopType::Close).onClick =
        [&windowObject, &confirmObject] {
            confirmObject.SetActive(false);
            windowObject.SetActive(true);
        };

    // The coupon: a card of its own under the settings window (and gone with it while the give-up question
    // shows), the code field and its button.
    {
        const auto* windowRect = window.gameObject().GetComponent<RectTransform>();
        // Taken from the window's real height, so the card follows if that changes. A height of
        // 620 gives -310; the card's centre is then at -376 and its top at -330, 20 units below
        // the window.
        const float bottom = -windowRect->size.y / 2;
        Transform& card = ui::Panel(c.scene, "CouponRow", window, {0.0f, bottom - 66.0f}, {420.0f, 92.0f},
                                    kPanelFill, kPanelRadius, kPanelBorder, kPanelBorderWidth)
                              .transform();
        // Across the card, which reaches 210 units either way, the caption takes -203 to -113, the
        // field -98 to 110 and the button 112 to 204. Widening one means moving its neighbours.
        ui::Localized(ui::Label(c.scene, "Caption", card, words::kCoupon.english, {-158.0f, 0.0f},
                                {90.0f, 40.0f}, 24.0f, kGoldText),
                      words::kCoupon)
            .shrinkToFit = true;
        Image& fieldBack = ui::Panel(c.scene, "CouponText", card, {6.0f, 0.0f}, {208.0f, 58.0f},
                                     Color::Hex(0xf4eefb), 14.0f, kPillBorder, 2.0f);
        // The field is a panel and not a button, so its image must be set to take presses.
        fieldBack.raycastTarget = true;
        InputField& field = fieldBack.gameObject().AddComponent<InputField>();
        field.characterLimit = 20;
        field.textComponent =
            &ui::Label(c.scene, "Text", fieldBack.transform(), "", {0.0f, 1.0f}, {190.0f, 50.0f}, 24.0f,
                       Color::Hex(0x24192e), Text::Align::Left, false);
        field.textComponent->outlineWidth = 0.0f;
        // A code may have 20 characters, which have to fit in 190 units.
        field.textComponent->shrinkToFit = true;
        Text& hint = ui::Localized(ui::Label(c.scene, "Placeholder", fieldBack.transform(),
                                             words::kCouponHint.english, {0.0f, 1.0f}, {190.0f, 50.0f}, 21.0f,
                                             Color::Hex(0x8a7f99), Text::Align::Left, false),
                                   words::kCouponHint);
        hint.outlineWidth = 0.0f;
        // The hint fills the same rectangle as the typed text, so the two must not show together;
        // the field gets the whole object to switch.
        field.placeholder = &hint.gameObject();
        // CouponCheck takes no argument, so this pointer is the manager's way to the typed code.
        c.managers.CouponText = &field;
        Button& redeem =
            ui::FaceButton(c.scene, "CouponBtn", card, {158.0f, 0.0f}, {92.0f, 58.0f}, kGreen, kGreenRim);
        ui::Localized(ui::Label(c.scene, "Text", redeem.transform(), words::kRedeem.english, {0.0f, 1.0f},
                                {86.0f, 54.0f}, 26.0f),
                      words::kRedeem);
        redeem.onClick = [&managers = c.managers] { managers.CouponCheck(); };
    }

    // Sign-in and cloud save: between the run's shop and the other switches, in the place the shop button
    // takes during a run.
    {
        // This helper captures by reference but is used only inside this block; the callbacks that
        // outlive it capture the managers alone.
        auto cloudButton = [&](const char* name, float x, float width, Color fill, Color rim,
                               const words::Words& caption) -> Button& {
            Button& button = ui::FaceButton(c.scene, name, window, {x, -30.0f}, {width, 76.0f}, fill, rim);
            ui::Localized(ui::Label(c.scene, "Text", button.transform(), caption.english, {0.0f, 2.0f},
                                    {width - 12.0f, 70.0f}, 26.0f),
                          caption);
            return button;
        };
        // Login spans -150 to 150, while save and load span -200 to -4 and 4 to 200 at the same
        // height. Login and the pair therefore overlap and must not show together.
        Button& login = cloudButton("GoogleLoginBtn", 0.0f, 300.0f, kGreen, kGreenRim, words::kGoogleLogin);
        login.onClick = [&managers = c.managers] { managers.LoginGoogleFirstLogin(); };
        Button& save = cloudButton("CloudSaveBtn", -102.0f, 196.0f, kBlue, kBlueRim, words::kCloudSave);
        save.onClick = [&managers = c.managers] { managers.CloudSave(); };
        Button& load = cloudButton("CloudLoadBtn", 102.0f, 196.0f, kAmber, kAmberRim, words::kCloudLoad);
        load.onClick = [&managers = c.managers] { managers.StartCloudLoadData(); };
        script.GoogleLoginBtn = &login.gameObject();
        script.CloudSaveBtn = &save.gameObject();
        script.CloudLoadBtn = &load.gameObject();
        // The context gets the same objects as the script, so a change through either pointer
        // shows in both.
        c.cloudSaveBtn = &save.gameObject();
        c.cloudLoadBtn = &load.gameObject();
        c.googleLoginBtn = &login.gameObject();
    }

    // The settings window stays active inside the hidden panel, the same state that closing or
    // giving up leaves behind.
    confirmObject.SetActive(false);
    panel.SetActive(false);
}

} // namespace fm
