/*
 * Lays out the main screen: a logo, a settings button, a bar of tabs driven by a table, and the
 * start button. A tab's click passes its table key to OpenMenuPanel, while the start button calls
 * StageStart. The menu root, the tabs and the start button are stored in UiTextManager fields for
 * the rest of the interface.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// One tab of the menu bar. The button's own picture is a white rim under a slightly see-through face:
// the interface greys the picture of the open panel's tab, which dims the whole face.
struct MenuTab {
    const char* name;
    const char* panel; // the panel the tab opens, as OpenMenuPanel names it
    const char* caption;
    const char* icon;
    Color fill, rim;
};

// Tab captions read the same in every language.
constexpr MenuTab kMenuTabs[] = {
    {"UpgradeBtn", "upgrade", "Upgrade", "IconUpgrade", style::kAmber, style::kAmberRim},
    {"SoldierBtn", "soldier", "Soldier", "Soldier_Gunner1", style::kBlue, style::kBlueRim},
    {"StatusBtn", "status", "Status", "ItemSword", style::kPurple, style::kPurpleRim},
    {"ShopBtn", "shop", "Shop", "ShopGoldMedium", style::kGreen, style::kGreenRim},
};

Button& BuildMenuTab(InterfaceContext& c, Transform& parent, const MenuTab& tab, float x) {
    using namespace style;
    const Vector2 size = kMenuTabSize;
    Button& button =
        ui::FaceButton(c.scene, tab.name, parent, {x, 0.0f}, size, Color::White(), Color::Clear());
    Color fill = tab.fill;
    fill.a = 0.86f;
    // Six units smaller than the button, 116 by 90 inside 122 by 96, which leaves the white
    // picture showing as a rim 3 units wide. The radius shrinks by 2 to follow the outer corner.
    Transform& face = ui::Panel(c.scene, "Face", button.transform(), {0.0f, 0.0f}, {size.x - 6, size.y - 6},
                                fill, kButtonRadius - 2, tab.rim, 2.0f)
                          .transform();
    ui::Picture(c.scene, "Icon", face, tab.icon, {0.0f, 14.0f}, {52.0f, 52.0f});
    Text& caption = ui::Label(c.scene, "Text", button.transform(), tab.caption, {0.0f, -30.0f},
                              {size.x - 10, 30.0f}, 22.0f);
    caption.shrinkToFit = true;
    // Owns a copy of the panel key and refers to the manager, not to the context, which does not
    // outlive the build.
    button.onClick = [&ui = c.ui, panel = std::string(tab.panel)] { ui.OpenMenuPanel(panel); };
    return button;
}

} // namespace

void BuildMainScreen(InterfaceContext& c) {
    using namespace style;
    GameObject& menu = ui::Node(c.scene, "MenuPanel", c.canvas, {0.0f, 0.0f}, Canvas::kReferenceSize);
    c.ui.MenuPanel = &menu;

    ui::Picture(c.scene, "Logo", menu.transform, "Logo", kLogo, kLogoSize);

    Button& settings = ui::FaceButton(c.scene, "SettingBtn", menu.transform, kCornerButton, {56.0f, 56.0f},
                                      kSlate, kSlateRim);
    ui::Picture(c.scene, "Icon", settings.transform(), "IconSettings", {0.0f, 0.0f}, {40.0f, 40.0f});
    // BuildInterface builds the settings panel after this screen, so the pointer is read at the
    // click and not captured now.
    settings.onClick = [&ui = c.ui] {
        if (ui.SettingPanel) ui.SettingPanel->SetActive(true);
    };

    Image& bar = ui::Panel(c.scene, "MenuBar", menu.transform, kMenuBar, kMenuBarSize, kPanelFill,
                           kPanelRadius, kPanelBorder, kPanelBorderWidth);
    Button* tabs[std::size(kMenuTabs)];
    for (size_t i = 0; i < std::size(kMenuTabs); ++i) {
        // Centres four tabs at -192, -64, 64 and 192, so the outer edges reach 253 inside the
        // bar's half width of 260. The 1.5 is (4 - 1) / 2 and must change with the tab count.
        const float x = (static_cast<float>(i) - 1.5f) * kMenuTabSpacing;
        tabs[i] = &BuildMenuTab(c, bar.transform(), kMenuTabs[i], x);
    }
    // These indexes follow the order of kMenuTabs; reordering the table alone would store the
    // wrong buttons.
    c.ui.UpgradeBtn = tabs[0];
    c.ui.SoldierBtn = tabs[1];
    c.ui.StatusBtn = tabs[2];
    c.ui.ShopBtn = tabs[3];

    // A child of the canvas, not of MenuPanel, so hiding that panel does not hide this button; it
    // has to be switched through StageStartBtn.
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
