#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/SettingPanelScript.h"
#include "game/ui/SoundBtnScript.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

Button& WideButton(InterfaceContext& c, Transform& parent, const char* name, Vector2 position, Color fill,
                   Color rim, ShopType caption) {
    Button& button = ui::FaceButton(c.scene, name, parent, position, {300.0f, 76.0f}, fill, rim);
    ui::Keyed(ui::Label(c.scene, "Text", button.transform(), "", {0.0f, 2.0f}, {290.0f, 70.0f}, 30.0f),
              caption);
    return button;
}

Image& Window(InterfaceContext& c, Transform& parent, const char* name, Vector2 size) {
    using namespace style;
    return ui::Panel(c.scene, name, parent, {0.0f, 20.0f}, size, kPanelFill, kPanelRadius, kPanelBorder,
                     kPanelBorderWidth);
}

// A music or sound switch: a box with the tick mark `Checked` and its caption.
void SoundSwitch(InterfaceContext& c, Transform& parent, const char* name, float x, SettingSoundBtnType type,
                 ShopType caption) {
    using namespace style;
    Button& button = ui::FaceButton(c.scene, name, parent, {x, 80.0f}, {176.0f, 76.0f}, kSlate, kSlateRim);
    Transform& t = button.transform();
    ui::Panel(c.scene, "Box", t, {-56.0f, 0.0f}, {44.0f, 44.0f}, kPanelFill, 8.0f, kSlateRim, 3.0f);
    Image& tick = ui::Picture(c.scene, "Checked", t, "IconCheck", {-52.0f, 4.0f}, {48.0f, 48.0f});
    ui::Keyed(ui::Label(c.scene, "Text", t, "", {26.0f, 2.0f}, {110.0f, 60.0f}, 28.0f), caption);
    SoundBtnScript& script = button.gameObject().AddComponent<SoundBtnScript>();
    script.soundType = type;
    script.Checked = &tick.gameObject();
    button.onClick = [&script] { script.Pressed(); };
}

} // namespace

void BuildSettingPanel(InterfaceContext& c) {
    using namespace style;
    GameObject& panel = ui::Dim(c.scene, "SettingPanel", c.canvas);
    c.ui.SettingPanel = &panel;
    SettingPanelScript& script = panel.AddComponent<SettingPanelScript>();

    Transform& window = Window(c, panel.transform, "SettingWindow", {420.0f, 460.0f}).transform();
    ui::Localized(ui::Label(c.scene, "Title", window, words::kSettings.english, {0.0f, 170.0f},
                            {380.0f, 56.0f}, 38.0f, kGoldText),
                  words::kSettings);
    SoundSwitch(c, window, "MusicBtn", -96.0f, SettingSoundBtnType::Music, ShopType::Music);
    SoundSwitch(c, window, "SoundBtn", 96.0f, SettingSoundBtnType::Sound, ShopType::Sound);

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
        ui::Keyed(ui::Label(c.scene, "Text" + std::to_string(static_cast<int>(line.key)), confirm, "",
                            {0.0f, line.y}, {430.0f, 44.0f}, line.size, line.color),
                  line.key);
    }
    GameObject& windowObject = window.gameObject();
    GameObject& confirmObject = confirm.gameObject();

    Button& stageEnd =
        WideButton(c, window, "StageEndBtn", {0.0f, -20.0f}, kRed, kRedRim, ShopType::StageEnd);
    stageEnd.onClick = [&windowObject, &confirmObject] {
        windowObject.SetActive(false);
        confirmObject.SetActive(true);
    };
    script.StageEndBtn = &stageEnd.gameObject();
    WideButton(c, window, "CloseBtn", {0.0f, -140.0f}, kBlue, kBlueRim, ShopType::Close).onClick = [&panel] {
        panel.SetActive(false);
    };

    // Giving up: the panel closes first (restoring the speed), then the run's end stops time again.
    WideButton(c, confirm, "StageEndOkBtn", {0.0f, -98.0f}, kRed, kRedRim, ShopType::StageEnd).onClick =
        [&panel, &windowObject, &confirmObject, &managers = c.managers] {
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

    confirmObject.SetActive(false);
    panel.SetActive(false);
}

} // namespace fm
