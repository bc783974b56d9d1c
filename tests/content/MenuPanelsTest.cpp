/*
 * Checks the menu of the main screen: its tabs, the base upgrade panel, the soldier panel and the
 * status panel. A typical test changes the player's record, calls Save so that the store holds the
 * same values, opens a panel through its tab and reads the labels back. The parameterized suites
 * inherit MenuPanelsTest together with WithParamInterface, so they use the same helpers, and a new
 * scene is built for each case. A label that is not on screen reads as a fixed text, which lets a
 * case expect absence like any other value.
 */
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/SoldierSlotScript.h"
#include "game/ui/UiTextManager.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

class MenuPanelsTest : public ::testing::Test {
protected:
    DataManager& data() { return run.On<DataManager>("DataManager"); }
    UiTextManager& ui() { return run.On<UiTextManager>("UiTextManager"); }
    // Follows gameData anew at each call, so it gives the current record even if a load has put
    // another one in its place.
    Protocol::GameData& record() { return *data().gameData; }
    // A name that no object carries also counts as not shown, so the checks for absence depend on
    // the exact spelling of the name or path.
    bool Shown(const char* name) { return run.scene.Find(name) != nullptr; }
    const Text* TextOf(const std::string& path) {
        GameObject* object = run.scene.Find(path);
        return object ? object->GetComponent<Text>() : nullptr;
    }
    // The result for an object that is not found is the same as for one without a Text, and no
    // failure is recorded; the caller's comparison decides.
    std::string Says(const std::string& path) {
        const Text* text = TextOf(path);
        return text ? text->text : "(hidden)";
    }
    // The record as the store holds it, so that the panel's reload of the soldiers reads it back.
    void Save() {
        // The order matters: loading first would read the store's older values over the changes
        // just made in memory.
        data().SaveData();
        data().LoadData();
    }
    // Sets the level and the cards held for Gunner1 and passes them through the store. Labels
    // already on screen are not touched here, so a test with the panel open chooses the card
    // again.
    void SetGunner(int level, int count) {
        Protocol::SoldierData& gunner = record().soldier[static_cast<int>(SoldierType::Gunner1)];
        gunner.level = level;
        gunner.count = count;
        Save();
    }
    // The soldier panel must be open. Rows count from 1 and cells from 0: row 1 cell 0 is the buy
    // card, and cell 1 is Gunner1 in these tests.
    void ChooseCard(int row, int cell) {
        run.Click("Canvas/SoldierPanel/SlideContents/SoldierRow" + std::to_string(row) + "/Slot" +
                  std::to_string(cell));
    }

    // Declared before run, which refers to it and has to be destroyed first.
    TestServices services;
    GameSceneRun run{services};
};

// --- the menu tabs ----------------------------------------------------------------------------------------

struct ToggleCase {
    const char* name;
    // Tabs clicked in this order, beginning from the main screen with no panel open.
    std::vector<const char*> presses;
    const char* openPanel; // nullptr: none
};

// GoogleTest finds this overload by the argument's type and uses it to print the case in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const ToggleCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuToggleTest : public MenuPanelsTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(MenuToggleTest, ATabOpensItsPanelAndClosesItAgain) {
    const ToggleCase& k = GetParam();
    for (const char* tab : k.presses)
        run.Click(tab);
    for (const char* panel : {"UpgradePanel", "SoldierPanel", "StatusPanel", "ShopPanel"}) {
        // The null test must come first, as a std::string cannot be built from nullptr. The
        // conversion makes this a comparison of the text; two const char pointers would compare
        // addresses.
        const bool open = k.openPanel && std::string(k.openPanel) == panel;
        EXPECT_EQ(Shown(panel), open) << panel;
    }
    EXPECT_EQ(Shown("StageStartBtn"), k.openPanel == nullptr) << "the start button shows only with no panel";
    // The two arrays run in parallel: each tab stands at the same index as the panel it opens.
    const std::string tabs[] = {"UpgradeBtn", "SoldierBtn", "StatusBtn", "ShopBtn"};
    const std::string panels[] = {"UpgradePanel", "SoldierPanel", "StatusPanel", "ShopPanel"};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const bool open = k.openPanel && panels[i] == k.openPanel;
        const Color tint = run.scene.Find(tabs[i])->GetComponent<Image>()->color;
        // White is the untinted colour, so the two sides agree only when the tab is tinted and its
        // panel open, or neither.
        EXPECT_EQ(tint == Color::White(), !open) << tabs[i] << " is grey exactly while its panel is open";
    }
}

// The last two cases cover switching. For SwitchedThenClosed, UpgradeBtn opens its panel, the
// first ShopBtn replaces it with the shop, and the second closes the shop, which leaves no panel
// and brings the start button back.
INSTANTIATE_TEST_SUITE_P(
    Tabs, MenuToggleTest,
    ::testing::Values(ToggleCase{"Upgrade", {"UpgradeBtn"}, "UpgradePanel"},
                      ToggleCase{"UpgradeTwice", {"UpgradeBtn", "UpgradeBtn"}, nullptr},
                      ToggleCase{"Soldier", {"SoldierBtn"}, "SoldierPanel"},
                      ToggleCase{"SoldierTwice", {"SoldierBtn", "SoldierBtn"}, nullptr},
                      ToggleCase{"Status", {"StatusBtn"}, "StatusPanel"},
                      ToggleCase{"StatusTwice", {"StatusBtn", "StatusBtn"}, nullptr},
                      ToggleCase{"Shop", {"ShopBtn"}, "ShopPanel"},
                      ToggleCase{"ShopTwice", {"ShopBtn", "ShopBtn"}, nullptr},
                      ToggleCase{"UpgradeThenSoldierSwitches", {"UpgradeBtn", "SoldierBtn"}, "SoldierPanel"},
                      ToggleCase{"SwitchedThenClosed", {"UpgradeBtn", "ShopBtn", "ShopBtn"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPanelsTest, TheSettingsOpenFromTheMainScreenWithoutTheRunButtons) {
    run.Click("SettingBtn");
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_EQ(run.scene.time().timeScale, 0.0f);
    EXPECT_FALSE(Shown("StageEndBtn"));
    // The full path is needed because the menu has a tab that is also called ShopBtn.
    EXPECT_FALSE(Shown("Canvas/SettingPanel/SettingWindow/ShopBtn"));
    EXPECT_TRUE(Shown("Canvas/SettingPanel/SettingWindow/MusicBtn/Checked"));
    EXPECT_TRUE(Shown("Canvas/SettingPanel/SettingWindow/SoundBtn/Checked"));
    run.Click("CloseBtn");
    // No speed was set in this test, so closing the panel returns to 1.
    EXPECT_EQ(run.scene.time().timeScale, 1.0f);
}

TEST_F(MenuPanelsTest, TheRunHidesTheMenuAndItsEndShowsItAgain) {
    // Opening and closing a tab first checks that a menu already used is still hidden by the run
    // and comes back after it.
    run.Click("SoldierBtn");
    run.Click("SoldierBtn");
    run.Click("StageStartBtn");
    EXPECT_FALSE(Shown("MenuPanel"));
    run.Click("SettingBtn");
    EXPECT_TRUE(Shown("Canvas/SettingPanel/SettingWindow/ShopBtn")) << "the in-run shop";
    run.Click("StageEndBtn");
    run.Click("StageEndOkBtn");
    run.Click("GetRewardBtn");
    EXPECT_TRUE(Shown("MenuPanel"));
    EXPECT_TRUE(Shown("StageStartBtn"));
}

// --- the base upgrade panel -------------------------------------------------------------------------------

struct UpgradeCase {
    int level;
    // The arrow and the three spaces belong to the label, and the comparison is exact.
    const char* nextLevel;
    const char* nextStartGold;
    const char* nextPopulation; // "(hidden)" when one more level adds nobody
};

void PrintTo(const UpgradeCase& c, std::ostream* out) {
    *out << "level " << c.level;
}

class UpgradePanelTest : public MenuPanelsTest, public ::testing::WithParamInterface<UpgradeCase> {};

// Each label shows the value at the level after k.level. From level 3 the next is 4: the silver is
// 300 + 4 * 50 = 500, and the population is 2 for the squares 1 and 4, plus one, so 3. From level
// 2 the next is 3, which reaches no new square: the population stays at 2 and its label is hidden.
TEST_P(UpgradePanelTest, ShowsWhatOneMoreLevelGives) {
    const UpgradeCase& k = GetParam();
    record().mart.level = k.level;
    Save();
    run.Click("UpgradeBtn");
    EXPECT_EQ(Says("LevelText"), std::to_string(k.level));
    EXPECT_EQ(Says("NextLevelText"), k.nextLevel);
    EXPECT_EQ(Says("NextStartGoldText"), k.nextStartGold);
    EXPECT_EQ(Says("NextPopulationText"), k.nextPopulation);
}

// Starting silver is 50 a level over 300; the population grows at the squares (1, 4, 9 ...), one more
// from level 2.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradePanelTest,
                         ::testing::Values(UpgradeCase{1, "->   2", "->   400", "->   2"},
                                           UpgradeCase{2, "->   3", "->   450", "(hidden)"},
                                           UpgradeCase{3, "->   4", "->   500", "->   3"},
                                           UpgradeCase{8, "->   9", "->   750", "->   4"}));

TEST_F(MenuPanelsTest, TheUpgradeButtonPaysAndTheShortPriceIsRed) {
    // Exactly the price of the first upgrade, so the price is still white before the click and the
    // gold is 0 after it.
    record().resource.gold = 50;
    Save();
    run.Click("UpgradeBtn");
    EXPECT_EQ(TextOf("UpgradePriceText")->color, Color::White());
    run.Click("UpgradeTowerBtn");
    EXPECT_EQ(record().mart.level, 2);
    EXPECT_EQ(record().resource.gold, 0);
    EXPECT_EQ(Says("NextLevelText"), "->   3");
    // With no gold left the next price cannot be paid. The test asks only for a colour other than
    // white.
    EXPECT_NE(TextOf("UpgradePriceText")->color, Color::White());
}

// --- the soldier panel ------------------------------------------------------------------------------------

TEST_F(MenuPanelsTest, OwnedClassesFollowTheBuyCardInTypeOrder) {
    // Adds a third class to Gunner1 and Repair1, which the new record already holds.
    data().AddSoldier(SoldierType::Witch1, 1);
    Save();
    run.Click("SoldierBtn");
    // Reads the type from the slot's script, not from its picture, so it works for an empty slot
    // too. The slot has to be found, since the result is used directly.
    const auto typeIn = [&](int row, int cell) {
        return run.scene
            .Find("Canvas/SoldierPanel/SlideContents/SoldierRow" + std::to_string(row) + "/Slot" +
                  std::to_string(cell))
            ->GetComponent<SoldierSlotScript>()
            ->soldierType;
    };
    EXPECT_EQ(typeIn(1, 0), SoldierType::SoldierBuy);
    EXPECT_EQ(typeIn(1, 1), SoldierType::Gunner1);
    EXPECT_EQ(typeIn(1, 2), SoldierType::Repair1);
    EXPECT_EQ(typeIn(1, 3), SoldierType::Witch1);
    // A row has four slots, and the buy card with three classes fills the first. The next slot
    // exists but has type none and no picture.
    EXPECT_EQ(typeIn(2, 0), SoldierType::none);
    EXPECT_TRUE(Shown("Canvas/SoldierPanel/SlideContents/SoldierRow1/Slot3/Image"));
    EXPECT_FALSE(Shown("Canvas/SoldierPanel/SlideContents/SoldierRow2/Slot0/Image"));
}

TEST_F(MenuPanelsTest, ANewClassKeepsOneBadgeUntilItIsChosen) {
    data().AddSoldier(SoldierType::Witch1, 1);
    Save();
    // Announced twice on purpose of the check below: one choice of the card must leave the list of
    // new classes empty.
    ui().SetSoldierNewInfo(SoldierType::Witch1);
    ui().SetSoldierNewInfo(SoldierType::Witch1);
    run.Click("SoldierBtn");
    EXPECT_TRUE(Shown("Canvas/SoldierPanel/SlideContents/SoldierRow1/Slot3/NewImage"));
    EXPECT_FALSE(Shown("Canvas/SoldierPanel/SlideContents/SoldierRow1/Slot1/NewImage"));
    ChooseCard(1, 3);
    EXPECT_FALSE(Shown("Canvas/SoldierPanel/SlideContents/SoldierRow1/Slot3/NewImage"));
    EXPECT_TRUE(ui().listNewType.empty());
}

TEST_F(MenuPanelsTest, TheChosenClassShowsItsValuesNowAndAtTheNextLevel) {
    // Level 1 needs 5 cards, so 3 held cards read as 3/5 and the button still says Buy.
    SetGunner(1, 3);
    run.Click("SoldierBtn");
    ChooseCard(1, 1);
    const Protocol::TableSoldier& row = TableData::soldierData.at(static_cast<int>(SoldierType::Gunner1));
    EXPECT_EQ(Says("SoldierLevelText"), "1");
    EXPECT_EQ(Says("NextSoldierLevelText"), "->  2");
    EXPECT_EQ(Says("SoldierAtkText"), std::to_string(row.damage));
    // At level 2 the attack is twice the table value.
    EXPECT_EQ(Says("NextSoldierAtkText"), "->  " + std::to_string(2 * row.damage));
    EXPECT_EQ(Says("SoldierHpText"), std::to_string(row.hp));
    // The health grows by half the table value in integer division: a table value of 15 would give
    // 15 + 7 = 22.
    EXPECT_EQ(Says("NextSoldierHpText"), "->  " + std::to_string(row.hp + row.hp / 2));
    EXPECT_EQ(Says("SoldierExp"), "3/5");
    EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn/InfoText"), "Buy");
    EXPECT_TRUE(Shown("Canvas/SoldierPanel/SlideContents/SoldierRow1/Slot1/SoldierSelected"));
}

TEST_F(MenuPanelsTest, TheAttackIntervalReadsInSecondsAndItsNextValueOnlyWhenItShortens) {
    SetGunner(1, 0); // the interval of 10 tenths shortens at level 2
    run.Click("SoldierBtn");
    ChooseCard(1, 1);
    EXPECT_EQ(Says("SoldierAtkSpdText"), "1/1s");
    EXPECT_EQ(Says("NextSoldierAtkSpdText"), "->  1/0.9s");
    // The panel stays open while the record changes, and choosing the card again brings the labels
    // up to date. At level 2 the interval is 9 tenths, and level 3 does not shorten it, so no next
    // value is shown.
    SetGunner(2, 0);
    ChooseCard(1, 1);
    EXPECT_EQ(Says("SoldierAtkSpdText"), "1/0.9s");
    EXPECT_EQ(Says("NextSoldierAtkSpdText"), "(hidden)");
}

TEST_F(MenuPanelsTest, TheBuyCardOffersTheRandomCardAndHidesTheClassValues) {
    record().resource.gold = 1000;
    Save();
    run.Click("SoldierBtn");
    // A class is chosen first so that its values are on screen; the buy card then has to hide them
    // again, not merely leave them unset.
    ChooseCard(1, 1);
    ChooseCard(1, 0);
    EXPECT_EQ(ui().selectCurrentSoldierType, SoldierType::SoldierBuy);
    EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn/InfoText"), "Random Buy");
    EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn/PriceIcon/priceText"), "3000");
    EXPECT_NE(TextOf("Canvas/SoldierPanel/SoldierUpgradeBtn/PriceIcon/priceText")->color, Color::White())
        << "short of 3000";
    for (const char* hidden :
         {"SoldierUpgradeBtn10", "SoldierUpgradeBtn50", "SoldierExp", "LevelRow", "AtkRow", "AtkSpdRow",
          "HpRow", "Canvas/SoldierPanel/Portrait/SoldierImage/Image"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

struct LabelCase {
    const char* name;
    int level, count, gold;
    const char* ten; // InfoText of the ten-card button, "(hidden)" when it is hidden
    // 0 skips the price check, as a hidden button has no price label to compare.
    int tenPrice;
    const char* fifty; // likewise for the fifty-card button
    int fiftyPrice;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << "level " << c.level << " count " << c.count << " gold " << c.gold;
}

class BulkLabelTest : public MenuPanelsTest, public ::testing::WithParamInterface<LabelCase> {};

// A bulk button offers no more cards than its size and hides when the gold falls short. At level 3
// a card costs 3 * 500 = 1500 and the level needs 30: with 22 held, 8 are missing, so the ten-card
// button reads x8 for 12,000, and at 11,999 gold it is hidden. With none held, the fifty-card
// button reads x30 for 45,000.
TEST_P(BulkLabelTest, TheBulkButtonsOfferWhatTheirPurchaseBuys) {
    const LabelCase& k = GetParam();
    SetGunner(k.level, k.count);
    record().resource.gold = k.gold;
    Save();
    run.Click("SoldierBtn");
    ChooseCard(1, 1);
    // The single-card price is checked in every case, including those where the bulk buttons are
    // hidden.
    EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn/PriceIcon/priceText"),
              std::to_string(k.level * 500));
    EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn10/InfoText"), k.ten);
    if (k.tenPrice) {
        EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn10/PriceIcon/priceText"),
                  std::to_string(k.tenPrice));
    }
    EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn50/InfoText"), k.fifty);
    if (k.fiftyPrice) {
        EXPECT_EQ(Says("Canvas/SoldierPanel/SoldierUpgradeBtn50/PriceIcon/priceText"),
                  std::to_string(k.fiftyPrice));
    }
}

// Level 3 needs 30 cards, level 4 needs 50; a card costs 500 gold a level.
INSTANTIATE_TEST_SUITE_P(
    Missing, BulkLabelTest,
    ::testing::Values(LabelCase{"EightMissing", 3, 22, 12'000, "x8", 12'000, "(hidden)", 0},
                      LabelCase{"EightMissingShortOfGold", 3, 22, 11'999, "(hidden)", 0, "(hidden)", 0},
                      LabelCase{"TenMissing", 3, 20, 1'000'000, "x10", 15'000, "x50", 75'000},
                      LabelCase{"ThirtyMissing", 3, 0, 1'000'000, "x10", 15'000, "x30", 45'000},
                      LabelCase{"ThirtyMissingFiftyShort", 3, 0, 44'999, "x10", 15'000, "(hidden)", 0},
                      LabelCase{"FiftyMissing", 4, 0, 1'000'000, "x10", 20'000, "x50", 100'000}),
    [](const auto& info) { return std::string(info.param.name); });

struct PanelBuyCase {
    const char* name;
    const char* button;
    int level, count;
    // The state after one click; goldPaid is taken off the 1,000,000 the test starts with.
    int levelAfter, countAfter, goldPaid;
};

void PrintTo(const PanelBuyCase& c, std::ostream* out) {
    *out << c.button << " at level " << c.level << " count " << c.count;
}

class PanelBuyTest : public MenuPanelsTest, public ::testing::WithParamInterface<PanelBuyCase> {};

// Checks the record and the label after the same click, so a purchase that works without
// refreshing the panel fails as well.
TEST_P(PanelBuyTest, TheButtonsRaiseTheLevelAsTheirLabelsSay) {
    const PanelBuyCase& k = GetParam();
    SetGunner(k.level, k.count);
    record().resource.gold = 1'000'000;
    Save();
    run.Click("SoldierBtn");
    ChooseCard(1, 1);
    run.Click(k.button);
    const Protocol::SoldierData& gunner = record().soldier.at(static_cast<int>(SoldierType::Gunner1));
    EXPECT_EQ(gunner.level, k.levelAfter);
    EXPECT_EQ(gunner.count, k.countAfter);
    EXPECT_EQ(record().resource.gold, 1'000'000 - k.goldPaid);
    EXPECT_EQ(Says("SoldierLevelText"), std::to_string(k.levelAfter)) << "the panel shows the new level";
}

// Cards that complete a level are used up. One: 4 held and 1 bought make the 5 that level 1 needs,
// so the level is 2 with 0 left for 500 gold. TenStopsAtTheLevel: only 3 are missing, so 3 * 500 =
// 1,500 is paid, not the price of ten. TenOfThirty: 10 cards at 1,500 each do not complete level
// 3, so they stay as the count.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelBuyTest,
    ::testing::Values(PanelBuyCase{"One", "SoldierUpgradeBtn", 1, 4, 2, 0, 500},
                      PanelBuyCase{"TenStopsAtTheLevel", "SoldierUpgradeBtn10", 1, 2, 2, 0, 1'500},
                      PanelBuyCase{"TenOfThirty", "SoldierUpgradeBtn10", 3, 0, 3, 10, 15'000},
                      PanelBuyCase{"ThirtyOfThirty", "SoldierUpgradeBtn50", 3, 0, 4, 0, 45'000},
                      PanelBuyCase{"FiftyOfFifty", "SoldierUpgradeBtn50", 4, 0, 5, 0, 100'000}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the status panel -------------------------------------------------------------------------------------

TEST_F(MenuPanelsTest, TheStatusPanelListsEachOwnedItemOnceWithItsLevelAndValue) {
    // Adding an owned item again raises its level, which is why one row with Lv 2 is expected and
    // not two rows.
    data().AddItem(BuffType::Coin);
    data().AddItem(BuffType::Coin);
    Save();
    // Open, close and open again: the list is shown a second time and must not hold its rows
    // twice.
    run.Click("StatusBtn");
    run.Click("StatusBtn");
    run.Click("StatusBtn");
    Transform& list = run.scene.Find("Canvas/StatusPanel/ItemContents")->transform;
    ASSERT_EQ(list.childCount(), 2u) << "the tower slots of the first start and the coin";
    // The value is taken from the record, so the expected text follows whatever level 2 gives.
    const Protocol::BuffData& coin = record().buff.at(static_cast<int>(BuffType::Coin));
    Transform& first = *list.GetChild(0);
    EXPECT_EQ(first.Find("LevelText")->gameObject().GetComponent<Text>()->text, "Lv 2");
    EXPECT_EQ(first.Find("Description")->gameObject().GetComponent<Text>()->text,
              std::to_string(coin.value) + "% increase in silver acquisition");
    EXPECT_EQ(first.Find("ItemBack/Image")->gameObject().GetComponent<Image>()->sprite, "ItemCoin");
    // A frame runs before the positions are compared. The y axis points up, so the upper row has
    // the larger y.
    run.scene.Tick(GameSceneRun::kFrame);
    EXPECT_GT(first.localPosition.y, list.GetChild(1)->localPosition.y) << "rows stack downwards";
}

} // namespace
} // namespace fm::test
