/*
 * Builds the soldier screen: a portrait with four value rows, a card counter, three purchase
 * buttons and a grid of twelve card slots. The widgets that change later are stored as pointers in
 * the UiTextManager, and many of them start inactive, waiting for a card to be chosen. Clicks
 * travel the other way: a slot's button calls its SoldierSlotScript, whose select callback passes
 * the type and a transform to the managers, while the purchase buttons call the managers directly.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/SoldierSlotScript.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The chosen class, top half: its picture on the left, its values on the right.
constexpr Vector2 kPortrait{-152.0f, 200.0f};
constexpr Vector2 kPortraitSize{176.0f, 210.0f};
constexpr float kStatX = 100.0f;
constexpr float kStatTop = 284.0f;
// Rows are 42 high, so a step of 46 leaves a gap of 4; the four rows sit at y 284, 238, 192 and
// 146.
constexpr float kStatStep = 46.0f;
constexpr Vector2 kStatRowSize{290.0f, 42.0f};
constexpr float kCardsY = 96.0f;
// The three purchases: one card, ten, fifty.
constexpr float kBuyY = 28.0f;
// Buttons 156 wide at x -166, 0 and 166 leave gaps of 10 between them.
constexpr float kBuySpacing = 166.0f;
constexpr Vector2 kBuySize{156.0f, 84.0f};
// The card list, bottom half: three rows of four cards in the card pictures' 3:4 shape.
constexpr Vector2 kCardList{0.0f, -196.0f};
constexpr Vector2 kCardListSize{480.0f, 336.0f};
// Three rows of 108 at this step take 2 × 112 + 108 = 332 of the list's 336 height, so a larger
// step or card needs a taller list.
constexpr float kCardRowStep = 112.0f;
constexpr float kCardStep = 108.0f;
constexpr Vector2 kCardSize{82.0f, 108.0f};
constexpr Vector2 kCardPictureSize{62.0f, 74.0f};

struct StatRow {
    const char* name;
    const char* valueName;
    const char* nextName;
    const words::Words& caption;
    // Pointers to members let one builder fill a different pair of UiTextManager fields for each
    // row.
    Text* UiTextManager::*value;
    Text* UiTextManager::*next;
};

// The text sits in its own row object, which the panel hides while the buy card is chosen.
void BuildStatRow(InterfaceContext& c, Transform& window, const StatRow& row, float y) {
    using namespace style;
    Transform& t =
        ui::Panel(c.scene, row.name, window, {kStatX, y}, kStatRowSize, kRowFill, 12.0f).transform();
    ui::Localized(ui::Label(c.scene, "Caption", t, row.caption.english, {-86.0f, 0.0f}, {108.0f, 36.0f},
                            19.0f, kSoftText, Text::Align::Left, false),
                  row.caption);
    Text& value = ui::Label(c.scene, row.valueName, t, "", {8.0f, 0.0f}, {72.0f, 36.0f}, 23.0f,
                            Color::White(), Text::Align::Right);
    value.shrinkToFit = true;
    Text& next = ui::Label(c.scene, row.nextName, t, "", {96.0f, 0.0f}, {96.0f, 36.0f}, 20.0f, kNextValue,
                           Text::Align::Left);
    next.shrinkToFit = true;
    // The member pointer in the row picks the field, so for "HpRow" this line sets
    // c.ui.SoldierHpText.
    c.ui.*row.value = &value;
    c.ui.*row.next = &next;
    t.gameObject().SetActive(false);
}

// The slot runs from 0 to 2 and is centred on 1, so slot 0 lands at x -166. The caller still has
// to set onClick.
Button& BuildBuyButton(InterfaceContext& c, Transform& window, const char* name, int slot) {
    using namespace style;
    Button& button =
        ui::FaceButton(c.scene, name, window, {(slot - 1) * kBuySpacing, kBuyY}, kBuySize, kAmber, kAmberRim);
    Text& info = ui::Label(c.scene, "InfoText", button.transform(), "", {0.0f, 16.0f},
                           {kBuySize.x - 12, 34.0f}, 25.0f);
    info.shrinkToFit = true;
    Image& icon =
        ui::Picture(c.scene, "PriceIcon", button.transform(), "IconGold", {-44.0f, -20.0f}, {26.0f, 26.0f});
    // The price is a child of the icon, so its offset counts from there: -44 + 52 puts its centre
    // at x 8 of the button, and hiding the icon hides the price too.
    ui::Label(c.scene, "priceText", icon.transform(), "0", {52.0f, 1.0f}, {82.0f, 30.0f}, 22.0f, kGoldText,
              Text::Align::Left)
        .shrinkToFit = true;
    button.gameObject().SetActive(false);
    return button;
}

void BuildCardList(InterfaceContext& c, Transform& window) {
    using namespace style;
    GameObject& list = ui::Node(c.scene, "SlideContents", window, kCardList, kCardListSize);
    c.ui.SlideContents = &list;
    for (int r = 1; r <= 3; ++r) {
        // Rows count from 1 at the top: r = 1, 2, 3 gives y 112, 0, -112. Slot names count from 0
        // instead.
        Transform& row = ui::Node(c.scene, "SoldierRow" + std::to_string(r), list.transform,
                                  {0.0f, (2 - r) * kCardRowStep}, {kCardListSize.x, kCardSize.y})
                             .transform;
        for (int cell = 0; cell < 4; ++cell) {
            // The first cell of the top row is the buy card; the other eleven slots start with the
            // default picture and the script's own default type.
            const bool buyCard = r == 1 && cell == 0;
            // Subtracting 1.5 centres four cells on the row: x is -162, -54, 54 and 162.
            GameObject& slot = ui::Node(c.scene, "Slot" + std::to_string(cell), row,
                                        {(cell - 1.5f) * kCardStep, 0.0f}, kCardSize);
            slot.AddComponent<Image>().sprite = buyCard ? c.ui.SoldierBuySprite : c.ui.DefaultSlotImage;
            auto& script = slot.AddComponent<SoldierSlotScript>();
            if (buyCard) script.soldierType = SoldierType::SoldierBuy;
            // Only the managers are captured, not the context, so the callback needs the managers
            // to outlive the slots but not c.
            script.select = [&managers = c.managers](const std::string& type, Transform* pos) {
                managers.SetCurrentSoldier(type, pos);
            };
            // The script is held by reference, so it has to keep its address for as long as this
            // button can be pressed.
            slot.AddComponent<Button>().onClick = [&script] { script.SlotPress(); };
            ui::Picture(c.scene, "Image", slot.transform, "", {0.0f, 4.0f}, kCardPictureSize)
                .gameObject()
                .SetActive(false);
        }
    }
    // One frame serves the whole list. It is 8 larger than a card each way, so its border of 4
    // lies just outside the card's edge, and the clear fill leaves the card visible.
    Image& selected = ui::Panel(c.scene, "SoldierSelected", list.transform, {0.0f, 0.0f},
                                kCardSize + Vector2{8.0f, 8.0f}, Color::Clear(), 12.0f, kGoldText, 4.0f);
    c.ui.SoldierSelected = &selected.gameObject();
    c.ui.SoldierSelected->SetActive(false);
}

GameObject& BuildNewBadge(Scene& scene) {
    // The badge hangs under the templates root rather than in the panel, as it is a template to
    // copy and not a widget of this screen.
    return ui::Picture(scene, "NewImage", scene.templatesRoot(), "NewImage", {0.0f, 0.0f}, {40.0f, 40.0f})
        .gameObject();
}

} // namespace

void BuildSoldierPanel(InterfaceContext& c) {
    using namespace style;
    // These names come first because the portrait and BuildCardList read them while building; set
    // later, the slots would be given whatever the fields held before.
    c.ui.SoldierBuySprite = "SoldierBuySprite";
    c.ui.ActiveSlotImage = "ActiveSlotImage";
    c.ui.DefaultSlotImage = "DefaultSlotImage";

    Transform& window = MenuPanelWindow(c, "SoldierPanel", c.ui.SoldierPanel);
    ui::Localized(MenuPanelTitle(c, window), words::kSoldiers);

    Transform& portrait =
        ui::Panel(c.scene, "Portrait", window, kPortrait, kPortraitSize, kRowFill, 18.0f, kPillBorder, 2.0f)
            .transform();
    // Until a card is chosen the portrait shows the buy card's picture.
    c.ui.SoldierImage = &ui::Picture(c.scene, "SoldierImage", portrait, c.ui.SoldierBuySprite, {0.0f, 8.0f},
                                     {150.0f, 180.0f});
    // The ground shadow under the feet, a child of the picture so it goes with the class's details.
    Image& shadow = ui::Picture(c.scene, "Image", c.ui.SoldierImage->transform(), "Shadow", {0.0f, -90.0f},
                                {96.0f, 26.0f});
    shadow.color = Color::Hex(0xffffff, 0.6f);
    // The shadow starts hidden because the portrait opens on the buy card, which is no standing
    // soldier. Its y of -90 is the bottom edge of the 180 high picture.
    shadow.gameObject().SetActive(false);

    // The table can be local: BuildStatRow uses each row during the call and keeps no pointer to
    // it.
    const StatRow rows[] = {
        {"LevelRow", "SoldierLevelText", "NextSoldierLevelText", words::kSoldierLevel,
         &UiTextManager::SoldierLevelText, &UiTextManager::NextSoldierLevelText},
        {"AtkRow", "SoldierAtkText", "NextSoldierAtkText", words::kDamage, &UiTextManager::SoldierAtkText,
         &UiTextManager::NextSoldierAtkText},
        {"AtkSpdRow", "SoldierAtkSpdText", "NextSoldierAtkSpdText", words::kInterval,
         &UiTextManager::SoldierAtkSpdText, &UiTextManager::NextSoldierAtkSpdText},
        {"HpRow", "SoldierHpText", "NextSoldierHpText", words::kHp, &UiTextManager::SoldierHpText,
         &UiTextManager::NextSoldierHpText},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
        BuildStatRow(c, window, rows[i], kStatTop - kStatStep * static_cast<float>(i));

    // The cards collected towards the next level; its icon and caption go with it.
    Text& cards = ui::Label(c.scene, "SoldierExp", window, "", {kStatX + 70.0f, kCardsY}, {140.0f, 40.0f},
                            26.0f, Color::White(), Text::Align::Left);
    cards.shrinkToFit = true;
    // Icon and caption are placed from the number's centre at x 170, so they land at -26 and 52 in
    // the window, to the left of the number.
    ui::Picture(c.scene, "Icon", cards.transform(), "ShopRandomCard", {-196.0f, 0.0f}, {40.0f, 40.0f});
    ui::Localized(ui::Label(c.scene, "Caption", cards.transform(), words::kCards.english, {-118.0f, 0.0f},
                            {100.0f, 36.0f}, 21.0f, kSoftText, Text::Align::Left, false),
                  words::kCards);
    cards.gameObject().SetActive(false);
    c.ui.SoldierExp = &cards;

    // All three buttons act on the managers' current soldier, not on one fixed here, so the same
    // buttons serve whichever card is chosen.
    Button& one = BuildBuyButton(c, window, "SoldierUpgradeBtn", 0);
    one.onClick = [&managers = c.managers] { managers.UpgradeCurrentSoldier(); };
    Button& ten = BuildBuyButton(c, window, "SoldierUpgradeBtn10", 1);
    ten.onClick = [&managers = c.managers] { managers.UpgradeCurrentSoldier10(); };
    Button& fifty = BuildBuyButton(c, window, "SoldierUpgradeBtn50", 2);
    fifty.onClick = [&managers = c.managers] { managers.UpgradeCurrentSoldier50(); };
    // The buttons were built inactive, so these pointers are what lets the UiTextManager reach
    // them to show them and fill in their texts.
    c.ui.SoldierUpgradeBtn = &one;
    c.ui.SoldierUpgradeBtn10 = &ten;
    c.ui.SoldierUpgradeBtn50 = &fifty;

    BuildCardList(c, window);
    // The builder function itself is registered, and the stored pointer refers to the template,
    // not to a badge on a card.
    c.ui.NewImage = &c.scene.RegisterTemplate(BuildNewBadge);
}

} // namespace fm
