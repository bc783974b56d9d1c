/*
 * Builds three windows of the menu, all hidden at first: base upgrade, owned items and shop.
 * BuildMenuPanels runs the three builders in turn; each gets its window from MenuPanelWindow,
 * which also stores the panel in a field of c.ui, then adds a title and its own content. Labels
 * and containers that change later are handed over as pointers in c.ui, so those fields are usable
 * only after this build. The upgrade button goes the other way and calls into c.managers.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/VerticalLayoutGroup.h"

#include "game/flow/Managers.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

constexpr float kTitleY = 336.0f;
constexpr Vector2 kListArea{480.0f, 660.0f}; // under the title: the item rows, the shop's entries
// Centred here, the list area spans y from 302 down to -358, so it starts 6 units below the title
// box, whose bottom edge is 336 - 28 = 308.
constexpr float kListY = -28.0f;

// --- base upgrade ---
constexpr float kUpgradeRowTop = 46.0f;
// Row centres fall at 46, -46 and -138. Rows 80 high leave gaps of 12, and the last one ends at
// -178, above the action button's top edge at -236.
constexpr float kUpgradeRowStep = 92.0f;
constexpr Vector2 kUpgradeRowSize{470.0f, 80.0f};
constexpr Vector2 kUpgradeActionButton{0.0f, -286.0f};
constexpr Vector2 kUpgradeActionSize{380.0f, 100.0f};

// --- status ---
constexpr Vector2 kItemRowSize{480.0f, 36.0f}; // all 17 items fit the list without scrolling
// 17 rows of 36 and 16 gaps of 2 take 644 of the list's 660 units; an 18th row would need 682 and
// run over.
constexpr float kItemRowSpacing = 2.0f;

// What differs between two rows of the upgrade panel. The last two members are pointers to
// members: they say which UiTextManager fields receive the labels built for this row. The caption
// is held by reference, so the Words must outlive the row.
struct UpgradeRow {
    const char* name;
    const char* valueName;
    const char* nextName;
    const char* icon;
    const words::Words& caption;
    Text* UiTextManager::*value;
    Text* UiTextManager::*next;
};

// One line of the upgrade panel: what the base has now and, in green, what one more level gives.
void BuildUpgradeRow(InterfaceContext& c, Transform& window, const UpgradeRow& row, float y) {
    using namespace style;
    Transform& t =
        ui::Panel(c.scene, row.name, window, {0.0f, y}, kUpgradeRowSize, kRowFill, 16.0f).transform();
    ui::Picture(c.scene, "Icon", t, row.icon, {-196.0f, 0.0f}, {48.0f, 48.0f});
    ui::Localized(ui::Label(c.scene, "Caption", t, row.caption.english, {-78.0f, 0.0f}, {170.0f, 40.0f},
                            23.0f, kSoftText, Text::Align::Left, false),
                  row.caption);
    // The current value is right-aligned and ends at x = 90, the next one is left-aligned from x =
    // 97, so the pair stays together however many digits each has. Both shrink rather than spill
    // out of their boxes.
    Text& value = ui::Label(c.scene, row.valueName, t, "0", {50.0f, 0.0f}, {80.0f, 44.0f}, 30.0f,
                            Color::White(), Text::Align::Right);
    value.shrinkToFit = true;
    Text& next = ui::Label(c.scene, row.nextName, t, "", {162.0f, 0.0f}, {130.0f, 44.0f}, 27.0f, kNextValue,
                           Text::Align::Left);
    next.shrinkToFit = true;
    // The row decides which field is written: for BaseLevelRow these two lines set LevelText and
    // NextLevelText. A row naming another row's field would overwrite that pointer.
    c.ui.*row.value = &value;
    c.ui.*row.next = &next;
}

void BuildUpgradePanel(InterfaceContext& c) {
    using namespace style;
    Transform& window = MenuPanelWindow(c, "UpgradePanel", c.ui.UpgradePanel);
    ui::Localized(MenuPanelTitle(c, window), words::kBaseUpgrade);
    ui::Picture(c.scene, "Tower", window, "Tower", {0.0f, 196.0f}, {150.0f, 200.0f});

    const UpgradeRow rows[] = {
        {"BaseLevelRow", "LevelText", "NextLevelText", "IconUpgrade", words::kBaseLevel,
         &UiTextManager::LevelText, &UiTextManager::NextLevelText},
        {"StartGoldRow", "StartGoldText", "NextStartGoldText", "IconSilver", words::kStartSilver,
         &UiTextManager::StartGoldText, &UiTextManager::NextStartGoldText},
        {"PopulationRow", "PopulationText", "NextPopulationText", "IconPopulation", words::kPopulation,
         &UiTextManager::PopulationText, &UiTextManager::NextPopulationText},
    };
    // A fourth row would be centred at 46 - 276 = -230 and cover the top of the action button, so
    // adding one means changing the layout as well.
    for (size_t i = 0; i < std::size(rows); ++i)
        BuildUpgradeRow(c, window, rows[i], kUpgradeRowTop - kUpgradeRowStep * static_cast<float>(i));

    Button& upgrade = ui::FaceButton(c.scene, "UpgradeTowerBtn", window, kUpgradeActionButton,
                                     kUpgradeActionSize, kAmber, kAmberRim);
    // Captures the managers object itself, not the context c, so that object has to live as long
    // as the button can be pressed.
    upgrade.onClick = [&managers = c.managers] { managers.UpgradeTower(); };
    ui::Localized(ui::Label(c.scene, "Text", upgrade.transform(), words::kUpgradeAction.english,
                            {-84.0f, 2.0f}, {190.0f, 60.0f}, 38.0f),
                  words::kUpgradeAction);
    // The price sits in a pill inside the button, its corner radius half its height. It covers x
    // from 25 to 175, clear of the caption, which ends at 11.
    Image& price =
        ui::Panel(c.scene, "Price", upgrade.transform(), {100.0f, 0.0f}, {150.0f, 62.0f}, kPillFill, 31.0f);
    ui::Picture(c.scene, "PriceIcon", price.transform(), "IconGold", {-46.0f, 0.0f}, {38.0f, 38.0f});
    c.ui.UpgradePriceText = &ui::Label(c.scene, "UpgradePriceText", price.transform(), "0", {20.0f, 1.0f},
                                       {92.0f, 44.0f}, 28.0f, kGoldText, Text::Align::Left);
    c.ui.UpgradePriceText->shrinkToFit = true;
}

// An owned item: its icon on a tile, its level and what it does now.
GameObject& BuildItemRow(Scene& scene) {
    using namespace style;
    // Built under the templates root because this is a pattern for rows, not a row of the list.
    // Its own position stays zero; the layout group on ItemContents is what spaces rows.
    Image& row =
        ui::Panel(scene, "ItemRow", scene.templatesRoot(), {0.0f, 0.0f}, kItemRowSize, kRowFill, 10.0f);
    Transform& t = row.transform();
    Image& back =
        ui::Panel(scene, "ItemBack", t, {-218.0f, 0.0f}, {34.0f, 34.0f}, kPillFill, 8.0f, kPillBorder, 1.0f);
    ui::Picture(scene, "Image", back.transform(), "", {0.0f, 0.0f}, {30.0f, 30.0f});
    ui::Label(scene, "LevelText", t, "Lv 1", {-158.0f, 0.0f}, {70.0f, 32.0f}, 20.0f, kGoldText,
              Text::Align::Left)
        .shrinkToFit = true;
    ui::Label(scene, "Description", t, "", {48.0f, 0.0f}, {336.0f, 32.0f}, 19.0f, Color::White(),
              Text::Align::Left, false)
        .shrinkToFit = true;
    return row.gameObject();
}

// Each field gets a picture name spelled exactly like the field, ItemAmor and ItemThomb included.
// The strings are asset names, so correcting the spelling here alone would ask for a different
// picture.
void SetItemPictures(UiTextManager& ui) {
    ui.ItemCoin = "ItemCoin";
    ui.ItemSword = "ItemSword";
    ui.ItemAmor = "ItemAmor";
    ui.ItemShoes = "ItemShoes";
    ui.ItemDagger = "ItemDagger";
    ui.ItemHammer = "ItemHammer";
    ui.ItemHammerLegend = "ItemHammerLegend";
    ui.ItemShield = "ItemShield";
    ui.ItemShieldRepair = "ItemShieldRepair";
    ui.ItemThorn = "ItemThorn";
    ui.ItemTower = "ItemTower";
    ui.ItemThomb = "ItemThomb";
    ui.ItemBoard = "ItemBoard";
    ui.ItemCriticalRate = "ItemCriticalRate";
    ui.ItemCriticalValue = "ItemCriticalValue";
    ui.ItemTreasure = "ItemTreasure";
    ui.ItemStartStage = "ItemStartStage";
}

void BuildStatusPanel(InterfaceContext& c) {
    Transform& window = MenuPanelWindow(c, "StatusPanel", c.ui.StatusPanel);
    ui::Localized(MenuPanelTitle(c, window), words::kItems);
    // The list starts empty: only the container and the row template are handed to c.ui.
    GameObject& contents = ui::Node(c.scene, "ItemContents", window, {0.0f, kListY}, kListArea);
    contents.AddComponent<VerticalLayoutGroup>().spacing = kItemRowSpacing;
    c.ui.ItemContents = &contents;
    c.ui.ItemRow = &c.scene.RegisterTemplate(BuildItemRow);
    SetItemPictures(c.ui);
}

// The frame only: the shop's entries are built into its child "Content".
void BuildShopPanel(InterfaceContext& c) {
    Transform& window = MenuPanelWindow(c, "ShopPanel", c.ui.ShopPanel);
    ui::Keyed(MenuPanelTitle(c, window), ShopType::Shop);
    // No field keeps this node, so its name and its place under the window are what identify it;
    // renaming it affects whoever looks for "Content".
    ui::Node(c.scene, "Content", window, {0.0f, kListY}, kListArea);
}

} // namespace

// Makes the frame the three panels share, with one position and size for all. The panel argument
// is an output: it is a reference to the caller's pointer, set here to the new object. The panel
// is already inactive when the caller adds its children.
Transform& MenuPanelWindow(InterfaceContext& c, const char* name, GameObject*& panel) {
    using namespace style;
    Image& window = ui::Panel(c.scene, name, c.canvas, kMenuPanel, kMenuPanelSize, kPanelFill, kPanelRadius,
                              kPanelBorder, kPanelBorderWidth);
    window.raycastTarget = true; // presses on the panel stay on it
    panel = &window.gameObject();
    panel->SetActive(false);
    return window.transform();
}

// Returns the title without text; the caller must attach it, either with ui::Localized and a pair
// of words or with ui::Keyed and a ShopType key, as the shop does.
Text& MenuPanelTitle(InterfaceContext& c, Transform& window) {
    return ui::Label(c.scene, "Title", window, "", {0.0f, kTitleY}, {440.0f, 56.0f}, 38.0f, style::kGoldText);
}

void BuildMenuPanels(InterfaceContext& c) {
    BuildUpgradePanel(c);
    BuildStatusPanel(c);
    BuildShopPanel(c);
}

} // namespace fm
