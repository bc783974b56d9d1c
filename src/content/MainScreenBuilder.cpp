#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The base upgrade: caption and level on the left, the gold price on the right. The button's own picture
// stays white (the menu buttons are tinted white when the menu closes), so it is the rim of the face.
void BuildUpgradeButton(InterfaceContext& c, Transform& parent) {
    using namespace style;
    const Vector2 size = kUpgradeButtonSize;
    Button& button =
        ui::FaceButton(c.scene, "UpgradeBtn", parent, {0.0f, 0.0f}, size, Color::White(), Color::Clear());
    button.onClick = [&managers = c.managers] { managers.UpgradeTower(); };
    c.ui.UpgradeBtn = &button;
    Transform& face = ui::Panel(c.scene, "Face", button.transform(), {0.0f, 0.0f}, {size.x - 8, size.y - 8},
                                kAmber, kButtonRadius - 3, kAmberRim, 2.0f)
                          .transform();

    ui::Label(c.scene, "Text", button.transform(), "Upgrade", {-70.0f, 14.0f}, {200.0f, 40.0f}, 30.0f);
    ui::Localized(ui::Label(c.scene, "LevelCaption", face, words::kLevel.english, {-98.0f, -20.0f},
                            {60.0f, 30.0f}, 21.0f, kSoftText, Text::Align::Right),
                  words::kLevel);
    c.ui.LevelText = &ui::Label(c.scene, "LevelText", face, "1", {-38.0f, -20.0f}, {60.0f, 30.0f}, 22.0f,
                                Color::White(), Text::Align::Left);
    c.ui.LevelText->shrinkToFit = true;

    Image& price = ui::Panel(c.scene, "Price", face, {104.0f, 0.0f}, {130.0f, 56.0f}, kPillFill, 28.0f);
    ui::Picture(c.scene, "PriceIcon", price.transform(), "IconGold", {-40.0f, 0.0f}, {34.0f, 34.0f});
    c.ui.UpgradePriceText = &ui::Label(c.scene, "UpgradePriceText", price.transform(), "0", {20.0f, 1.0f},
                                       {76.0f, 40.0f}, 25.0f, kGoldText, Text::Align::Left);
    c.ui.UpgradePriceText->shrinkToFit = true;
}

} // namespace

void BuildMainScreen(InterfaceContext& c) {
    using namespace style;
    GameObject& menu = ui::Node(c.scene, "MenuPanel", c.canvas, {0.0f, 0.0f}, Canvas::kReferenceSize);
    c.ui.MenuPanel = &menu;

    ui::Picture(c.scene, "Logo", menu.transform, "Logo", kLogo, kLogoSize);

    Button& language = ui::FaceButton(c.scene, "LanguageBtn", menu.transform, kCornerButton, {104.0f, 48.0f},
                                      kBlue, kBlueRim);
    ui::Localized(ui::Label(c.scene, "Text", language.transform(), words::kLanguage.english, {0.0f, 1.0f},
                            {100.0f, 48.0f}, 21.0f),
                  words::kLanguage);
    // The language lasts for the process; the scene is built again so every label takes it.
    language.onClick = [&scene = c.scene, &managers = c.managers] {
        managers.SetLanguage(LocalizedText::KoreanTexts() ? "English" : "Korean");
        scene.LoadScene();
    };

    Image& bar = ui::Panel(c.scene, "MenuBar", menu.transform, kMenuBar, kMenuBarSize, kPanelFill,
                           kPanelRadius, kPanelBorder, kPanelBorderWidth);
    BuildUpgradeButton(c, bar.transform());

    Button& start =
        ui::FaceButton(c.scene, "StageStartBtn", c.canvas, kStartButton, kStartButtonSize, kGreen, kGreenRim);
    start.onClick = [&managers = c.managers] { managers.StageStart(); };
    ui::Panel(c.scene, "Shine", start.transform(), {0.0f, 22.0f}, {kStartButtonSize.x - 28, 30.0f},
              Color::Hex(0xffffff, 0.16f), 14.0f);
    ui::Localized(ui::Label(c.scene, "Text", start.transform(), words::kStart.english, {0.0f, 2.0f},
                            kStartButtonSize, 46.0f),
                  words::kStart);
    c.ui.StageStartBtn = &start.gameObject();
}

} // namespace fm
