/*
 * Checks how the player's record is loaded, changed and saved over an encrypted store, and how its
 * derived values follow from levels and items. DataManagerTest keeps one store in world and puts a
 * new scene and DataManager over it on each Restart, which stands for the next start of the game.
 * Tests write store texts or change the record, load, and then compare the record, the stored
 * entries and the log. TutorialTest adds an overlay to page through, and DefenceTowerSlots hands
 * building slots to repairers without loading a record.
 */
#include "game/persistence/DataManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/RenderComponents.h"
#include "engine/system/Crypto.h"

#include "game/battle/SoldierStatus.h"
#include "game/data/TableData.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/PromptPanels.h"

#include "support/TestServices.h"

namespace fm {
namespace {

using Protocol::BuffData;

constexpr int kIntMax = std::numeric_limits<int>::max();

// Restores the language selection of the tables when a test leaves.
class LanguageScope {
public:
    // The tables are static and shared by the tests of this program, so a language or text list
    // left behind would change the results of later tests.
    ~LanguageScope() {
        TableData::currnetLanguageType = _language;
        TableData::buffDescription = _buff;
        TableData::shopDescription = _shop;
    }

private:
    // These initialisers take the current selection when the object is created, so it has to exist
    // before a test changes the language.
    LanguageType _language = TableData::currnetLanguageType;
    const std::map<int, std::string>* _buff = TableData::buffDescription;
    const std::map<int, std::string>* _shop = TableData::shopDescription;
};

class DataManagerTest : public ::testing::Test {
protected:
    // Runs once per suite, before the first fixture is constructed, so the soldier and item tables
    // are ready for the first load.
    static void SetUpTestSuite() { TableData::dataLoad(); }

    DataManagerTest() { Restart(); }

    // A new game scene over the same store, as at the next start of the game.
    DataManager& Restart() {
        // Replacing the scene destroys the old one with its components. References and pointers
        // into the previous record or scene are invalid after this call, and fields wired on the
        // old DataManager have to be set again.
        scene = std::make_unique<Scene>(world.services());
        dm = &scene->CreateObject("DataManager").AddComponent<DataManager>();
        return *dm;
    }

    // A fresh wrapper over the shared store; what is written through it is what the next LoadData
    // reads.
    SecurityPrefs prefs() { return SecurityPrefs(world.prefs, world.log); }

    // The store of a player who started before and finished the tutorial.
    void StoreReturningPlayer(std::string_view soldier, std::string_view buff, int martLevel = 1) {
        // The first flag keeps LoadData from writing the first-run record over these texts, and
        // the tutorial flag keeps the tutorial closed. Gold and diamonds are not written, so they
        // keep whatever the store already held.
        SecurityPrefs p = prefs();
        p.SetInt("first", 1);
        p.SetInt("tutorial", 1);
        p.SetInt("martLevel", martLevel);
        p.SetString("soldier", soldier);
        p.SetString("buff", buff);
    }

    // Every raw entry, decrypted and checked here rather than through the store's own reads.
    std::multiset<std::string> StoredValues() const {
        // A multiset, because several entries hold the same text: the first-run record has the
        // value 1 three times.
        std::multiset<std::string> values;
        for (const std::string& key : world.prefs.Keys()) {
            EXPECT_TRUE(key.size() == 32 && key.find_first_not_of("0123456789abcdef") == std::string::npos)
                << key;
            // The plain text is the value followed by 32 hex digits of its MD5 sum. For a gold of
            // 50 it is "50" and then the digest of "50", so cutting off the last 32 characters
            // leaves the value.
            const auto plain = SecurityPrefs::Decrypt(world.prefs.Get(key).value_or(""));
            EXPECT_TRUE(plain && plain->size() >= 32);
            // EXPECT lets the test go on after a failure, so the length is checked again before
            // substr. ASSERT cannot be used in a function that returns a value.
            if (plain && plain->size() >= 32) {
                const std::string value = plain->substr(0, plain->size() - 32);
                EXPECT_EQ(plain->substr(value.size()), crypto::Md5Hex(value));
                values.insert(value);
            }
        }
        return values;
    }

    // Copies the encrypted texts as they stand, so that two moments can be compared without going
    // through any read.
    std::map<std::string, std::string> RawEntries() const {
        std::map<std::string, std::string> entries;
        for (const std::string& key : world.prefs.Keys()) {
            entries[key] = world.prefs.Get(key).value_or("");
        }
        return entries;
    }

    // The types come out in rising order whatever the order of the stored text, which is what the
    // expected lists in the tests rely on.
    std::vector<int> SoldierTypes() const {
        std::vector<int> types;
        for (const auto& [type, sd] : dm->gameData->soldier) {
            types.push_back(type);
        }
        return types;
    }

    std::vector<int> BuffTypes() const {
        std::vector<int> types;
        for (const auto& [type, bd] : dm->gameData->buff) {
            types.push_back(type);
        }
        return types;
    }

    long LogLines(std::string_view line) const {
        const auto& lines = world.log.captured();
        // Counts whole lines equal to the text; a line that merely contains it does not count.
        return std::count(lines.begin(), lines.end(), line);
    }

    // Puts an item straight into the record, past the store and the level rules, so that a test
    // can choose any value. Level and value are set to the same number, though a load would work
    // the value out from the level.
    void OwnItem(BuffType type, int value) {
        BuffData bd;
        bd.index = static_cast<int>(type);
        bd.level = value;
        bd.value = value;
        dm->gameData->buff[static_cast<int>(type)] = bd;
    }

    // Declared before scene and therefore destroyed after it, since the scene uses these services
    // until its end.
    test::TestServices world;
    std::unique_ptr<Scene> scene;
    DataManager* dm = nullptr;
};

TEST_F(DataManagerTest, FirstStartStoresExactlyTheFirstRunRecord) {
    dm->LoadData();

    // Seven entries and no more. The derived base values, such as hp, are absent because a load
    // works them out from martLevel.
    EXPECT_EQ(StoredValues(),
              (std::multiset<std::string>{"1", "50", "200", "1", "1", "1001:1:1,4001:1:1", "1011:1"}))
        << "first, gold, diamond, martLevel, lastClearStage, soldier, buff";
    const SecurityPrefs p = prefs();
    EXPECT_EQ(p.GetInt("first", 0), 1);
    EXPECT_EQ(p.GetInt("gold", 0), 50);
    EXPECT_EQ(p.GetInt("diamond", 0), 200);
    EXPECT_EQ(p.GetInt("martLevel", 0), 1);
    EXPECT_EQ(p.GetInt("lastClearStage", 0), 1);
    EXPECT_EQ(p.GetString("soldier", ""), "1001:1:1,4001:1:1");
    EXPECT_EQ(p.GetString("buff", ""), "1011:1");
    const auto entries = RawEntries();

    // The next start reads the same record back and writes nothing.
    Restart().LoadData();
    EXPECT_EQ(RawEntries(), entries);
    const Protocol::GameData& record = *dm->gameData;
    EXPECT_EQ(record.defaultData.first, 1);
    EXPECT_EQ(record.defaultData.lastClearStage, 1);
    EXPECT_EQ(record.resource.gold, 50);
    EXPECT_EQ(record.resource.diamond, 200);
    EXPECT_EQ(record.mart.level, 1);
    // The base values come from level 1: 190 + 10 x 1 = 200 hp and 300 + 50 x 1 = 350 silver.
    EXPECT_EQ(record.mart.hp, 200);
    EXPECT_EQ(record.mart.population, 1);
    EXPECT_EQ(record.mart.startGold, 350);
    EXPECT_EQ(SoldierTypes(), (std::vector<int>{1001, 4001}));
    EXPECT_EQ(record.soldier.at(1001).level, 1);
    EXPECT_EQ(record.soldier.at(1001).count, 1);
    EXPECT_EQ(BuffTypes(), (std::vector<int>{1011}));
    EXPECT_EQ(record.buff.at(1011).level, 1);
    EXPECT_EQ(record.buff.at(1011).value, 1);
}

TEST_F(DataManagerTest, DescribeRecordPrintsTheRecordInUse) {
    dm->LoadData();
    // Silver is 0 because no run has started. The 350 under mart.startGold is what a run would
    // begin with.
    EXPECT_EQ(dm->DescribeRecord(), "record: device\n"
                                    "first: 1\n"
                                    "gold: 50\n"
                                    "diamond: 200\n"
                                    "silver: 0\n"
                                    "mart.level: 1\n"
                                    "mart.hp: 200\n"
                                    "mart.population: 1\n"
                                    "mart.startGold: 350\n"
                                    "soldier: 1001:1:1,4001:1:1\n"
                                    "buff: 1011:1\n"
                                    "lastClearStage: 1\n");
}

TEST_F(DataManagerTest, SavedRecordLoadsBackAtTheNextStart) {
    dm->LoadData();
    // The first-run record already owns a gunner and a repairer, so the sniper is added as asked.
    // Its 20 cards pay 5 for level 2 and 15 for level 3, which gives the 2001:3:0 expected below.
    dm->AddSoldier(SoldierType::Sniper1, 20);
    dm->AddItem(BuffType::Sword);
    Protocol::GameData& record = *dm->gameData;
    record.resource.gold = 1234;
    record.resource.diamond = 7;
    record.mart.level = 5;
    record.defaultData.lastClearStage = 12;
    dm->SaveData();
    // Loading over the running record shows what was not saved: the stage counter set to 12 falls
    // back to the stored 1. The hp follows the saved base level, 190 + 10 x 5 = 240.
    dm->LoadData();
    const std::string saved = dm->DescribeRecord();
    EXPECT_NE(saved.find("soldier: 1001:1:1,2001:3:0,4001:1:1\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("buff: 1002:1,1011:1\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("mart.hp: 240\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("lastClearStage: 1\n"), std::string::npos)
        << "the stage counter is stored only once";

    Restart().LoadData();
    EXPECT_EQ(dm->DescribeRecord(), saved);
}

TEST_F(DataManagerTest, SavingEmptyListsKeepsTheStoredTexts) {
    // An empty list is not written, so a record that lost its lists in memory cannot wipe the
    // soldiers and items in the store. The numbers are still saved.
    dm->LoadData();
    dm->gameData->soldier.clear();
    dm->gameData->buff.clear();
    dm->gameData->resource.gold = 3;
    dm->SaveData();
    EXPECT_EQ(prefs().GetInt("gold", 0), 3);
    EXPECT_EQ(prefs().GetString("soldier", ""), "1001:1:1,4001:1:1");
    EXPECT_EQ(prefs().GetString("buff", ""), "1011:1");
}

TEST_F(DataManagerTest, DamagedEntryReadsAsItsDefault) {
    dm->LoadData();
    // Key names in the store are unreadable hex, so the gold entry is found by its content. It
    // works because 50 appears once in the first-run record.
    std::string goldKey;
    for (const std::string& key : world.prefs.Keys()) {
        if (SecurityPrefs::Decrypt(world.prefs.Get(key).value_or("")) == "50" + crypto::Md5Hex("50")) {
            goldKey = key;
        }
    }
    ASSERT_FALSE(goldKey.empty());
    // Kept aside so that each kind of damage starts from the intact text and not from the previous
    // one.
    const std::string good = *world.prefs.Get(goldKey);
    // Three kinds of damage: a well encrypted 99999 with the checksum of 50, a text cut short by
    // four characters, and one whose first character is replaced. The first shows that decrypting
    // is not enough and the checksum has to match.
    for (const std::string& damaged : {SecurityPrefs::Encrypt("99999" + crypto::Md5Hex("50")),
                                       good.substr(0, good.size() - 4), std::string("#") + good.substr(1)}) {
        SCOPED_TRACE(damaged);
        world.prefs.Set(goldKey, damaged);
        Restart().LoadData();
        EXPECT_EQ(dm->gameData->resource.gold, 0);
        EXPECT_EQ(dm->gameData->resource.diamond, 200) << "the other entries are unaffected";
    }
}

// Two rules meet here. An entry with a bad number or an unknown type is logged and skipped, and
// loading goes on. An entry with fewer than three fields ends the load, so what follows it is lost
// even when it is well formed.
TEST_F(DataManagerTest, MalformedSoldierTextsLoadWhatTheyCan) {
    const std::string invalidIndex = "Error soldier Load invalid index";
    const std::string invalidLength = "Error soldier load invalid data length";
    const struct {
        const char* text;
        std::vector<int> loaded;
        long invalidIndexLines;
        long invalidLengthLines;
    } cases[] = {
        {"1001:2:3,9999:1:0,4001:1:1", {1001, 4001}, 1, 0},
        {"1001:2:3,4001", {1001}, 0, 1},
        {"1001:2:3,", {1001}, 0, 1}, // the empty piece after a final comma is a short entry
        {"abc,4001:1:1", {}, 0, 1},
        {"1001:2:3:9,4001:1:1", {1001, 4001}, 0, 0},
        {"1001:x:3,4001:1:1", {4001}, 1, 0},
        {"1001:2:3,4001:1:2.5", {1001}, 1, 0},
        {"99999999999:1:1,4001:1:1", {4001}, 1, 0},
        {"1001::3,,4001:1:1", {}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both the store and the captured log are emptied, so the line counts belong to this case
        // alone.
        world.prefs.DeleteAll();
        world.log.ClearCaptured();
        StoreReturningPlayer(c.text, "");
        Restart().LoadData();
        EXPECT_EQ(SoldierTypes(), c.loaded);
        EXPECT_EQ(LogLines(invalidIndex), c.invalidIndexLines);
        EXPECT_EQ(LogLines(invalidLength), c.invalidLengthLines);
    }

    StoreReturningPlayer("1001:2:3", "");
    Restart().LoadData();
    ASSERT_TRUE(dm->gameData->soldier.contains(1001));
    const Protocol::SoldierData& sd = dm->gameData->soldier.at(1001);
    EXPECT_EQ(sd.index, 1001);
    EXPECT_EQ(sd.level, 2);
    EXPECT_EQ(sd.count, 3);
    // Level 2 of a gunner with base damage 2 and hp 100: 2 x 2 = 4 damage and 100 + 50 x (2 - 1) =
    // 150 hp.
    EXPECT_EQ(sd.damage, 4);
    EXPECT_EQ(sd.hp, 150);
    EXPECT_EQ(sd.atkSpd, 9);
    EXPECT_EQ(sd.maxStack, 1);
    EXPECT_EQ(sd.stack, 0);
}

// Items follow the same pattern with two fields. An entry that is too short stops the load, while
// a type or level that cannot be used is passed over: in the fourth row 1001:y is skipped and the
// later 1001:3 still loads.
TEST_F(DataManagerTest, MalformedItemTextsLoadWhatTheyCan) {
    const std::string invalidLength = "Error buff load invalid data length";
    const struct {
        const char* text;
        std::vector<int> loaded;
        long invalidLengthLines;
        bool thornShown;
    } cases[] = {
        {"1010:1,1011:2", {1010, 1011}, 0, true},
        {"1001:3,5555:1,1011:2", {1001, 1011}, 0, false}, // an unknown type is skipped silently
        {"1011", {}, 1, false},
        {"1011:2,x:1,1001:y,1001:3", {1001, 1011}, 0, false},
        {"1011:2,,1001:3", {1011}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        world.prefs.DeleteAll();
        world.log.ClearCaptured();
        StoreReturningPlayer("1001:1:0", c.text);
        Restart();
        // Wired after Restart and before LoadData, because the load is what shows the image. It
        // appears when the record owns item 1010, as in the first row.
        dm->ThornImage = &scene->CreateObject("ThornImage");
        dm->ThornImage->SetActive(false);
        dm->LoadData();
        EXPECT_EQ(BuffTypes(), c.loaded);
        EXPECT_EQ(LogLines(invalidLength), c.invalidLengthLines);
        EXPECT_EQ(dm->ThornImage->activeSelf(), c.thornShown);
    }
}

TEST_F(DataManagerTest, LoadsUpdateEntriesInPlaceAndNeverRemoveThem) {
    StoreReturningPlayer("1001:1:0,2001:1:0", "1001:1,1011:1");
    dm->LoadData();
    // The same DataManager loads a shorter text without a Restart. Entries missing from it stay in
    // the record with their old values, and those it names take the new level.
    StoreReturningPlayer("1001:3:0", "1011:4");
    dm->LoadData();
    EXPECT_EQ(SoldierTypes(), (std::vector<int>{1001, 2001}));
    EXPECT_EQ(dm->gameData->soldier.at(1001).level, 3);
    EXPECT_EQ(BuffTypes(), (std::vector<int>{1001, 1011}));
    EXPECT_EQ(dm->gameData->buff.at(1011).level, 4);
}

// Soldiers load before items: the first load of a start has no item bonus, every later one has.
TEST_F(DataManagerTest, SoldierValuesUseTheItemsLoadedBefore) {
    // The gunner's plain damage at level 3 is 2 x 3 = 6. During the first load the item list is
    // still empty, so the ten percent of item 1002 shows from the second load on.
    StoreReturningPlayer("1001:3:0", "1002:10");
    dm->LoadData();
    EXPECT_EQ(dm->gameData->soldier.at(1001).damage, 6);
    dm->LoadData();
    EXPECT_EQ(dm->gameData->soldier.at(1001).damage, 7) << "6 + ceil(0.1 x 6)";
}

// The stack is 1 plus the card level, held at the soldier's maximum. 6001 gives 1 + 1 = 2 at level
// 1, while level 4 would give 5 and comes out as 3.
TEST_F(DataManagerTest, WeaponStackGrowsWithTheCardLevelUpToItsMaximum) {
    const struct {
        const char* soldier;
        int type;
        int stack;
    } cases[] = {
        {"7001:4:0", 7001, 5}, // 1 + 4, maximum 6
        {"7001:6:0", 7001, 6}, // 1 + 6 capped
        {"6001:1:0", 6001, 2}, {"6001:4:0", 6001, 3},
        {"1001:4:0", 1001, 0}, // a maximum of 1 leaves the stack as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soldier);
        StoreReturningPlayer(std::string("1001:1:0,") + c.soldier, "");
        Restart().LoadData();
        EXPECT_EQ(dm->gameData->soldier.at(c.type).stack, c.stack);
    }
}

TEST_F(DataManagerTest, AddItemGivesTheDefenceTowerFirstAndStopsAtTheHighestLevel) {
    StoreReturningPlayer("1001:1:0", "");
    dm->LoadData();
    // The answer 0 means that an item was given, not that it was the one asked for: the Coin
    // request below adds 1011 instead.
    EXPECT_EQ(dm->AddItem(BuffType::Coin), 0);
    EXPECT_EQ(BuffTypes(), (std::vector<int>{1011})) << "a record without items gets the DefenceTower";
    EXPECT_EQ(prefs().GetString("buff", ""), "1011:1");

    EXPECT_EQ(dm->AddItem(BuffType::Coin), 0);
    EXPECT_EQ(prefs().GetString("buff", ""), "1001:1,1011:1");
    EXPECT_EQ(dm->AddItem(BuffType::Thomb), 0);
    EXPECT_EQ(dm->AddItem(BuffType::Thomb), 0);
    EXPECT_EQ(dm->gameData->buff.at(1012).value, 6) << "reloaded with the value of level 2: 5 + 1";
    // The other answers are refusals: 1 for a type that is not in the tables, 2 for one without a
    // description and 3 for an item at its highest level.
    EXPECT_EQ(dm->AddItem(static_cast<BuffType>(9999)), 1);

    // The tower already has level 1 from the first call, so seven more bring it to 8. The next one
    // is refused and must leave the level as it is.
    for (int level = 2; level <= 8; ++level) {
        EXPECT_EQ(dm->AddItem(BuffType::DefenceTower), 0);
    }
    EXPECT_EQ(dm->AddItem(BuffType::DefenceTower), 3);
    EXPECT_EQ(dm->gameData->buff.at(1011).level, 8);
    EXPECT_EQ(prefs().GetString("buff", ""), "1001:1,1011:8,1012:2");

    const std::map<int, std::string> noTexts;
    // Declared after noTexts, so it is destroyed first and the table pointer leaves the local map
    // before that map goes away.
    const LanguageScope restore;
    TableData::buffDescription = &noTexts;
    EXPECT_EQ(dm->AddItem(BuffType::Coin), 2);
    EXPECT_EQ(dm->gameData->buff.at(1001).level, 1);
}

TEST_F(DataManagerTest, AddSoldierGivesAGunnerThenARepairerFirst) {
    // Each row asks for one sniper card. Without a gunner the player gets 1001, with a gunner but
    // no repairer 4001, and the sniper 2001 once both are owned.
    const struct {
        const char* owned;
        int added;
    } cases[] = {
        {"", 1001},
        {"1001:1:0", 4001},
        {"1001:1:0,4001:1:0", 2001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        world.prefs.DeleteAll();
        StoreReturningPlayer(c.owned, "");
        Restart().LoadData();
        dm->AddSoldier(SoldierType::Sniper1, 1);
        ASSERT_TRUE(dm->gameData->soldier.contains(c.added));
        EXPECT_EQ(dm->gameData->soldier.at(c.added).count, 1);
        EXPECT_EQ(dm->gameData->soldier.at(c.added).level, 1);
    }
}

// Cards accumulate and buy levels while they last: 5 for level 2, then 15 for level 3. With 12
// cards one level is paid and 7 remain, too few for the next.
TEST_F(DataManagerTest, AddSoldierLevelsUpAndStoresOnlyWhenALevelRose) {
    const struct {
        const char* owned;
        int cards;
        int level;
        int count;
        const char* stored;
    } cases[] = {
        {"1001:1:0,4001:1:0", 4, 1, 4, "1001:1:0,4001:1:0"},
        {"1001:1:0,4001:1:0", 12, 2, 7, "1001:2:7,4001:1:0"},
        {"1001:1:0,4001:1:0", 20, 3, 0, "1001:3:0,4001:1:0"},
        {"1001:20:0,4001:1:0", 100000, 20, 100000, "1001:20:0,4001:1:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " + " << c.cards);
        StoreReturningPlayer(c.owned, "");
        Restart().LoadData();
        dm->AddSoldier(SoldierType::Gunner1, c.cards);
        const Protocol::SoldierData& sd = dm->gameData->soldier.at(1001);
        EXPECT_EQ(sd.level, c.level);
        EXPECT_EQ(sd.count, c.count);
        EXPECT_EQ(prefs().GetString("soldier", ""), c.stored);
        EXPECT_EQ(sd.damage, dm->GetSoldierAtk(c.level, TableData::soldierData.at(1001)))
            << "the derived values follow the level";
    }
}

TEST_F(DataManagerTest, GoldAndDiamondsAreStoredAtOnceAndSaturate) {
    dm->LoadData();
    dm->AddGold(10);
    dm->AddDia(5);
    EXPECT_EQ(prefs().GetInt("gold", 0), 60);
    EXPECT_EQ(prefs().GetInt("diamond", 0), 205);
    // Zero and negative amounts must change nothing, so adding cannot be used to take money away.
    for (const int ignored : {0, -5}) {
        dm->AddGold(ignored);
        dm->AddDia(ignored);
    }
    EXPECT_EQ(dm->gameData->resource.gold, 60);
    EXPECT_EQ(dm->gameData->resource.diamond, 205);

    // The plain sum would be 5 past the largest int. It has to stop at the limit, since wrapping
    // would turn a rich player's balance negative.
    dm->gameData->resource.gold = kIntMax - 5;
    dm->AddGold(10);
    EXPECT_EQ(dm->gameData->resource.gold, kIntMax);
    EXPECT_EQ(prefs().GetInt("gold", 0), kIntMax);

    const struct {
        int balance;
        int price;
        bool paid;
        int left;
    } payments[] = {{10, 0, false, 10}, {10, -1, false, 10}, {10, 11, false, 10}, {10, 10, true, 0}};
    // The same rows serve gold and silver: a price of zero or less is refused, as is one above the
    // balance. A price equal to the balance is paid and leaves 0.
    for (const auto& c : payments) {
        SCOPED_TRACE(testing::Message() << c.balance << " pays " << c.price);
        dm->gameData->resource.gold = c.balance;
        dm->gameData->resource.startGold = c.balance;
        EXPECT_EQ(dm->UseGold(c.price), c.paid);
        EXPECT_EQ(dm->gameData->resource.gold, c.left);
        EXPECT_EQ(dm->UseStartGold(c.price), c.paid);
        EXPECT_EQ(dm->gameData->resource.startGold, c.left);
    }
    // The store still holds the value of the last AddGold. Whoever takes a payment has to save
    // afterwards.
    EXPECT_EQ(prefs().GetInt("gold", 0), kIntMax) << "paying stores nothing";
}

TEST_F(DataManagerTest, SilverGainsGoThroughTheBonus) {
    dm->LoadData();
    Text& silverText = scene->CreateObject("startGoldText").AddComponent<Text>();
    dm->startGoldText = &silverText;
    const struct {
        float bonus;
        int amount;
        // Gains are cut to whole numbers, so 1.5 x 7 = 10.5 gives 10. Zero and negative amounts
        // give nothing instead of taking silver away.
        int gain;
    } cases[] = {{1.5f, 10, 15}, {1.5f, 7, 10}, {1.5f, 0, 0}, {1.5f, -3, 0}, {2.0f, 5, 10}, {1.0f, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonus << " x " << c.amount);
        dm->gameData->resource.startGold = 100;
        dm->SetSilverBonus(c.bonus);
        EXPECT_EQ(dm->AddSilver(c.amount), c.gain);
        EXPECT_EQ(dm->gameData->resource.startGold, 100 + c.gain);
    }
    EXPECT_EQ(silverText.text, "103");
    // Setting the bonus writes it to the log, and four of the six rows use 1.5. The count has to
    // be taken before the bonus is set to 1.5 again below.
    EXPECT_EQ(LogLines("1.5"), 4);

    dm->ExpireSilverBonus();
    EXPECT_EQ(dm->GetSilverBonus(), 1.0f);
    EXPECT_EQ(world.log.captured().back(), "1");

    dm->SetSilverBonus(1.5f);
    // AddResource sends silver through the bonus, 1.5 x 10 = 15, while diamonds and gold are added
    // as given and stored at once.
    EXPECT_EQ(dm->AddResource(ResourceType::Silver, 10), 15);
    EXPECT_EQ(dm->AddResource(ResourceType::Diamond, 10), 10);
    EXPECT_EQ(dm->AddResource(ResourceType::Gold, 10), 10);
    EXPECT_EQ(prefs().GetInt("diamond", 0), 210);
    EXPECT_EQ(prefs().GetInt("gold", 0), 60);
}

TEST_F(DataManagerTest, BuyRandomActiveSoldierChecksPopulationBeforeSilver) {
    // In the code column 0 is a hire, 1000 means the silver was refused and 1001 that the field is
    // full; this 1001 has nothing to do with the gunner's type. The second row fails on both
    // counts and must report the population, which proves the order of the checks.
    const struct {
        int martLevel;
        int onField;
        int silver;
        int price;
        int code;
        int silverLeft;
    } cases[] = {
        {4, 3, 500, 100, 1001, 500}, // population 3 is full
        {4, 3, 0, 100, 1001, 0},     {4, 2, 50, 100, 1000, 50},
        {4, 2, 100, 100, 0, 0},      {1, 0, 100, 0, 1000, 100}, // a free hire is refused like a short balance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.martLevel << ", " << c.onField << " on the field");
        StoreReturningPlayer("1001:1:0", "", c.martLevel);
        Restart().LoadData();
        // The count of soldiers on the field belongs to the run and not to the store, so it is set
        // after the load. A hire raises it by one, and a refusal leaves both it and the silver
        // alone.
        dm->actorSoldierCount = c.onField;
        dm->gameData->resource.startGold = c.silver;
        EXPECT_EQ(dm->BuyRandomActiveSoldier(c.price), c.code);
        EXPECT_EQ(dm->gameData->resource.startGold, c.silverLeft);
        EXPECT_EQ(dm->actorSoldierCount, c.onField + (c.code == 0 ? 1 : 0));
    }
}

TEST_F(DataManagerTest, BaseValuesFollowTheBaseLevel) {
    // Hp is 190 + 10 x level and silver 300 + 50 x level. Population is 1 + level / 2 in whole
    // numbers, held at 4, and 0 for levels below 1: level 3 gives 2, and level 9 would give 5 but
    // stays at 4.
    const struct {
        int level;
        int hp;
        int population;
        int startGold;
    } cases[] =
        {
            {0, 190, 0, 300},           {1, 200, 1, 350}, {2, 210, 2, 400},  {3, 220, 2, 450},
            {4, 230, 3, 500},           {9, 280, 4, 750}, {10, 290, 4, 800}, {-3, 160, 0, 150},
            {-2147483647 - 1, 1, 0, 0}, // an edited save: a tower that stands, a run without debt
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_EQ(dm->GetMartHp(c.level), c.hp);
        EXPECT_EQ(dm->GetMartPopulation(c.level), c.population);
        EXPECT_EQ(dm->GetMartStartGold(c.level), c.startGold);

        StoreReturningPlayer("1001:1:0", "", c.level);
        dm->LoadData();
        const Protocol::MartData& mart = dm->gameData->mart;
        EXPECT_EQ(mart.level, c.level);
        EXPECT_EQ(mart.hp, c.hp);
        EXPECT_EQ(mart.population, c.population);
        EXPECT_EQ(mart.damage, c.level + 1);
        EXPECT_EQ(mart.startGold, c.startGold);
    }
    // Checked apart from the table, where the expected damage of c.level + 1 would itself
    // overflow.
    EXPECT_EQ(dm->GetMartHp(kIntMax), kIntMax) << "saturates instead of wrapping";
}

TEST_F(DataManagerTest, SoldierValuesFromCardLevelAndItems) {
    const auto& gunner = TableData::soldierData.at(1001); // damage 2, hp 100
    // Damage is 2 x level and hp 100 + 50 x (level - 1), then the item's percentage is added and
    // damage rounds up. Level 3 with ten percent gives 6 + ceil(0.6) = 7 damage and 200 + 20 = 220
    // hp.
    const struct {
        int level;
        int percent;
        int attack;
        int hp;
    } cases[] = {
        {1, 0, 2, 100},      {3, 0, 6, 200},
        {3, 10, 7, 220},     {2, 50, 6, 225},
        {20, 100, 80, 2100}, {kIntMax, 100, kIntMax, kIntMax}, // an edited save: saturated, never wrapped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", items " << c.percent << "%");
        // Items from the previous row would otherwise still count in the rows without any.
        dm->gameData->buff.clear();
        if (c.percent != 0) {
            OwnItem(BuffType::Sword, c.percent);
            OwnItem(BuffType::Amor, c.percent);
        }
        EXPECT_EQ(dm->GetSoldierAtk(c.level, gunner), c.attack);
        EXPECT_EQ(dm->GetSoldierHp(c.level, gunner), c.hp);
    }
}

TEST_F(DataManagerTest, AttackIntervalIsNeverBelowThree) {
    // A smaller interval is a faster attack. The gunner starts at 10 and loses 1 for each two
    // levels, so level 12 gives 4 and level 14 reaches the floor of 3. The dagger shortens the
    // rest by its percentage and fractions drop: 49 x 0.9 = 44.1 becomes 44. The cloud interval
    // leaves the dagger out.
    const struct {
        int type;
        int level;
        int dagger;
        int interval;
        int cloudInterval;
    } cases[] = {
        {1001, 1, 0, 10, 10},   {1001, 12, 0, 4, 4}, {1001, 14, 0, 3, 3},  {1001, 20, 0, 3, 3},
        {5001, 6, 0, 4, 4},     {5001, 8, 0, 3, 3},  {4001, 20, 0, 5, 5},  {7001, 20, 0, 30, 30},
        {6001, 20, 50, 10, 20}, {1001, 1, 1, 9, 10}, {1001, 1, 50, 5, 10}, {1001, 1, 90, 3, 10},
        {3001, 2, 10, 44, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " level " << c.level << ", dagger " << c.dagger << "%");
        dm->gameData->buff.clear();
        if (c.dagger != 0) {
            OwnItem(BuffType::Dagger, c.dagger);
        }
        const auto& row = TableData::soldierData.at(c.type);
        EXPECT_EQ(dm->GetSoldierAtkSpd(c.level, row), c.interval);
        EXPECT_EQ(dm->GetSoldierAtkSpdCloud(c.level, row), c.cloudInterval);
    }

    // Runs through the whole soldier table, with percentages beyond 100 that would push the
    // interval to zero or below without the floor.
    for (const int dagger : {0, 30, 100, 250}) {
        dm->gameData->buff.clear();
        OwnItem(BuffType::Dagger, dagger);
        for (const auto& [type, row] : TableData::soldierData) {
            for (int level = 1; level <= 20; ++level) {
                EXPECT_GE(dm->GetSoldierAtkSpd(level, row), 3)
                    << type << " level " << level << ", " << dagger;
                EXPECT_GE(dm->GetSoldierAtkSpdCloud(level, row), 3) << type << " level " << level;
            }
        }
    }
}

TEST_F(DataManagerTest, ItemValueReads) {
    dm->LoadData();
    // Both start at 5 to show that a failed read writes 0 over the caller's variable and does not
    // leave the old number standing.
    int asInt = 5;
    float asFloat = 5.0f;
    EXPECT_FALSE(dm->GetBuffValue(static_cast<int>(BuffType::Coin), asInt));
    EXPECT_FALSE(dm->GetBuffValue(static_cast<int>(BuffType::Coin), asFloat));
    EXPECT_EQ(asInt, 0);
    EXPECT_EQ(asFloat, 0.0f);

    OwnItem(BuffType::Coin, 0);
    EXPECT_FALSE(dm->GetBuffValue(static_cast<int>(BuffType::Coin), asInt)) << "an owned item of value 0";
    OwnItem(BuffType::Coin, 3);
    EXPECT_TRUE(dm->GetBuffValue(static_cast<int>(BuffType::Coin), asInt));
    EXPECT_TRUE(dm->GetBuffValue(static_cast<int>(BuffType::Coin), asFloat));
    EXPECT_EQ(asInt, 3);
    // The float form is the percentage as a fraction, 3 / 100. That is not exact in binary, so the
    // comparison allows for rounding.
    EXPECT_FLOAT_EQ(asFloat, 0.03f);

    const auto& rows = TableData::buffData;
    BuffData item;
    item.level = 3;
    EXPECT_EQ(dm->CalculatorBuffValue(item, rows.at(static_cast<int>(BuffType::CriticalValue))), 130)
        << "120 + 5 x (3 - 1)";
    EXPECT_EQ(dm->CalculatorBuffValue(item, rows.at(static_cast<int>(BuffType::Thorn))), 6) << "3 x 2";
}

TEST_F(DataManagerTest, CardPriceAndRepairAmount) {
    StoreReturningPlayer("1001:3:0", "");
    dm->LoadData();
    EXPECT_EQ(dm->GetSoldierUpgradePrice(SoldierType::Gunner1), 1500);
    // A soldier the player does not own has no price; -999 is the answer to test for, not an
    // amount to charge.
    EXPECT_EQ(dm->GetSoldierUpgradePrice(SoldierType::Sniper1), -999);
    EXPECT_EQ(dm->GetRepairAmount(), 0);
    StoreReturningPlayer("1001:3:0,4001:4:0", "");
    dm->LoadData();
    EXPECT_EQ(dm->GetRepairAmount(), 4) << "the repairer's damage at level 4";
}

TEST_F(DataManagerTest, RunCountersLiveForOneRun) {
    dm->LoadData();
    Protocol::GameData& record = *dm->gameData;
    record.rewardData.gold = 9;
    // Leftovers of an earlier run, put here so that StageStart has something to clear.
    record.activeUpgrade[static_cast<int>(ActiveUpgrade::TeleportTower)] = 4;
    dm->StageStart();
    EXPECT_EQ(record.resource.startGold, 350);
    EXPECT_EQ(record.rewardData.gold, 0);
    EXPECT_TRUE(record.activeUpgrade.empty());

    // An upgrade can be bought only when the run offers it, which means an entry in this map, here
    // at level 0. Buying answers the new level. One that is not offered answers 0 and must not
    // gain an entry by being looked up.
    record.activeUpgrade[static_cast<int>(ActiveUpgrade::Attack)] = 0;
    EXPECT_EQ(dm->BuyActiveUpgrade(ActiveUpgrade::Attack), 1);
    EXPECT_EQ(dm->BuyActiveUpgrade(ActiveUpgrade::Attack), 2);
    EXPECT_EQ(dm->BuyActiveUpgrade(ActiveUpgrade::TeleportTower), 0) << "not offered in this run";
    EXPECT_FALSE(record.activeUpgrade.contains(static_cast<int>(ActiveUpgrade::TeleportTower)));
    dm->AddMvpSoldier(SoldierType::Gunner1);
    dm->AddMvpSoldier(SoldierType::Gunner1);
    dm->AddMvpSoldier(SoldierType::Bomb1);
    EXPECT_EQ(dm->dicMvpSoldier,
              (InsertionOrderedMap<SoldierType, int>{{SoldierType::Gunner1, 2}, {SoldierType::Bomb1, 1}}));
    dm->actorSoldierCount = 2;
    dm->DieSoldier();
    // Soldiers on the field over the population of a level 1 base: one of the two has just died.
    EXPECT_EQ(dm->GetPopulationStr(), "1/1");

    record.rewardData.gold = 100;
    record.rewardData.diamond = 5;
    dm->RewardOkx3();
    // The balance goes from 50 to 50 + 3 x 100 = 350. The plain reward below adds 100 more and
    // also pays the 5 diamonds.
    EXPECT_EQ(record.resource.gold, 350);
    EXPECT_EQ(record.resource.diamond, 200) << "the tripled reward pays no diamonds";
    EXPECT_EQ(dm->actorSoldierCount, 0);
    dm->RewardOk();
    EXPECT_EQ(record.resource.gold, 450);
    EXPECT_EQ(record.resource.diamond, 205);
    EXPECT_EQ(prefs().GetInt("gold", 0), 50) << "the controller saves after the reward";

    dm->StageEnd();
    EXPECT_TRUE(dm->dicMvpSoldier.empty());
    EXPECT_EQ(record.rewardData.gold, 0);
    EXPECT_EQ(record.rewardData.diamond, 0);
    EXPECT_TRUE(record.activeUpgrade.empty());
}

// The text fields are wired before the load, which has to fill them without a further call. The
// population shows 0 of 1, as no soldier is on the field yet.
TEST_F(DataManagerTest, MainScreenCountersFollowTheRecord) {
    auto& texts = *scene;
    dm->goldText = &texts.CreateObject("goldText").AddComponent<Text>();
    dm->startGoldText = &texts.CreateObject("startGoldText").AddComponent<Text>();
    dm->diamondText = &texts.CreateObject("diamondText").AddComponent<Text>();
    dm->stageText = &texts.CreateObject("stageText").AddComponent<Text>();
    dm->populationText = &texts.CreateObject("populationText").AddComponent<Text>();
    dm->LoadData();
    EXPECT_EQ(dm->goldText->text, "50");
    EXPECT_EQ(dm->startGoldText->text, "0");
    EXPECT_EQ(dm->diamondText->text, "200");
    EXPECT_EQ(dm->stageText->text, "- Stage 1 -");
    EXPECT_EQ(dm->populationText->text, "0/1");
    dm->AddGold(25);
    EXPECT_EQ(dm->goldText->text, "75");
}

class TutorialTest : public DataManagerTest {
protected:
    // The base constructor has already built the scene and dm. These tests must not call Restart,
    // which would destroy the panel and drop the link from dm to it.
    TutorialTest() {
        GameObject& panel = scene->CreateObject("TutorialPanel");
        panels = &panel.AddComponent<PromptPanels>();
        panels->TutorialPanel = &panel;
        panel.SetActive(false);
        panels->currentTutorialProgress =
            &scene->CreateObject("currentTutorialProgress", &panel.transform).AddComponent<Image>();
        panels->TutorialKorean = {"tutorial_kr_0", "tutorial_kr_1", "tutorial_kr_2"};
        panels->TutorialEnglish = {"tutorial_en_0", "tutorial_en_1", "tutorial_en_2"};
        dm->prompts = panels;
        TableData::SetLanguage(LanguageType::English);
    }

    bool shown() const { return panels->TutorialPanel->activeSelf(); }
    const std::string& page() const { return panels->currentTutorialProgress->sprite; }

    PromptPanels* panels = nullptr;

    // Member initialisers run before the constructor's body, so this keeps the language from
    // before the switch to English there.
    LanguageScope restore;
};

TEST_F(TutorialTest, PagesThroughOnceAndIsNotShownAgain) {
    dm->LoadData();
    EXPECT_TRUE(shown());
    EXPECT_EQ(page(), "tutorial_en_0");
    // Going back from the first page must stay on it instead of reaching index -1.
    dm->TutorialBefore();
    EXPECT_EQ(dm->tutorialIndex, 0);
    EXPECT_EQ(page(), "tutorial_en_0");

    dm->TutorialNext();
    EXPECT_EQ(page(), "tutorial_en_1");
    TableData::SetLanguage(LanguageType::Korean);
    // Changing the language does not swap the picture by itself; this call shows the current page
    // again from the other list and keeps the index.
    dm->SetLanguageTutorial();
    EXPECT_EQ(page(), "tutorial_kr_1");
    dm->TutorialBefore();
    EXPECT_EQ(page(), "tutorial_kr_0");
    dm->TutorialNext();
    dm->TutorialNext();
    EXPECT_EQ(page(), "tutorial_kr_2");
    // The tutorial counts as done when the player steps past the last page, not on reaching it.
    // Leaving on the last page therefore shows it again.
    EXPECT_EQ(prefs().GetInt("tutorial", 0), 0);

    dm->TutorialNext();
    EXPECT_FALSE(shown());
    EXPECT_EQ(prefs().GetInt("tutorial", 0), 1);
    dm->LoadData();
    EXPECT_FALSE(shown());
}

TEST_F(TutorialTest, AnUnfinishedTutorialReopensAtItsFirstPage) {
    dm->LoadData();
    dm->TutorialNext();
    // Hides the panel without finishing, as if the player had left midway. The stored flag is
    // still unset, so the load opens it again and starts from page 0.
    panels->TutorialPanel->SetActive(false);
    dm->LoadData();
    EXPECT_TRUE(shown());
    EXPECT_EQ(dm->tutorialIndex, 0);
    EXPECT_EQ(page(), "tutorial_en_0");
}

TEST_F(TutorialTest, MissingPagesAndObjectsAreSkipped) {
    panels->TutorialEnglish = {"tutorial_en_0"};
    dm->LoadData();
    // The index moves on even where the chosen language has no picture, so a short list cannot
    // trap the player on one page.
    dm->TutorialNext();
    EXPECT_EQ(dm->tutorialIndex, 1);
    EXPECT_EQ(page(), "tutorial_en_0") << "no English page 1: the page stays";

    // Without the panel and the image it still takes the three steps to finish, and the flag is
    // stored as usual.
    panels->TutorialPanel = nullptr;
    panels->currentTutorialProgress = nullptr;
    dm->TutorialStart();
    dm->TutorialNext();
    dm->TutorialNext();
    dm->TutorialNext();
    EXPECT_EQ(prefs().GetInt("tutorial", 0), 1);

    // The flag is taken back first, since the steps above have already set it. Without prompts a
    // single step has to finish the tutorial.
    prefs().SetInt("tutorial", 0);
    dm->prompts = nullptr;
    dm->TutorialStart();
    dm->TutorialNext();
    EXPECT_EQ(prefs().GetInt("tutorial", 0), 1) << "without an overlay there is no page to show";
}

TEST_F(DataManagerTest, ReviewPromptAndCouponMarks) {
    auto& panels = scene->CreateObject("Prompts").AddComponent<PromptPanels>();
    panels.ReviewPanel = &scene->CreateObject("ReviewPanel");
    panels.ReviewPanel->SetActive(false);
    dm->prompts = &panels;
    // The prompt opens on each check until CompleteReview has been called.
    dm->CheckReview();
    EXPECT_TRUE(panels.ReviewPanel->activeSelf());
    panels.ReviewPanel->SetActive(false);
    dm->CompleteReview();
    dm->CheckReview();
    EXPECT_FALSE(panels.ReviewPanel->activeSelf());

    // The answer true means that no mark is stored for this text, not that it is a valid code:
    // unknown text passes as well. The caller has to know the codes.
    EXPECT_TRUE(dm->CouponCheck("Brightelm"));
    dm->CouponComplete("Brightelm");
    EXPECT_FALSE(dm->CouponCheck("Brightelm"));
    EXPECT_TRUE(dm->CouponCheck("Lanternhook"));
    EXPECT_TRUE(dm->CouponCheck("any text at all"));
}

TEST_F(DataManagerTest, PendingCloudTextIsFoundUntilCompleted) {
    EXPECT_FALSE(dm->CloudLoadCheck());
    prefs().SetString("cloudStr", "first:abc,gold:def");
    EXPECT_TRUE(dm->CloudLoadCheck());
    dm->CloudLoadColplete();
    EXPECT_FALSE(dm->CloudLoadCheck());
    // The default comes back, so the entry no longer holds a readable text, and the next start
    // will not find it pending.
    EXPECT_EQ(prefs().GetString("cloudStr", "none"), "none");
}

} // namespace
} // namespace fm

namespace fm {
namespace {

// Three slots: the first finished, the other two foundations; a repairer asks for work.
class DefenceTowerSlots : public ::testing::Test {
protected:
    // Slots are numbered from 1, and a rate of 100 marks a finished tower. No record is loaded
    // here; the tests fill dicDefenceTower themselves.
    DefenceTowerSlots() {
        dm = &scene.CreateObject("DataManager").AddComponent<DataManager>();
        for (int slot = 1; slot <= 3; ++slot) {
            Protocol::DefenceTowerData& d = dm->dicDefenceTower[slot];
            d.index = slot;
            d.rate = slot == 1 ? 100 : 0;
            d.towerObj = &scene.CreateObject("DefenceTower" + std::to_string(slot));
        }
    }

    SoldierStatus& Repairer() {
        GameObject& o = scene.CreateObject("Repairer");
        auto& s = o.AddComponent<SoldierStatus>();
        s.soldierType = SoldierType::Repair1;
        return s;
    }

    test::TestServices world;
    Scene scene{world.services()};
    DataManager* dm = nullptr;
};

TEST_F(DefenceTowerSlots, ARepairerGoesToTheFirstSlotStillToBuild) {
    SoldierStatus& first = Repairer();
    // The walk starts at slot 1, passes it because it is finished, and stops at 2. Setting
    // building reserves the slot, so the next repairer is sent to 3 and the third finds nothing
    // left.
    dm->CheckDefenceTower(first.gameObject(), 0);
    EXPECT_EQ(first.RepairTarget, dm->dicDefenceTower[2].towerObj);
    EXPECT_EQ(first.repairTowerNum, 2);
    EXPECT_TRUE(dm->dicDefenceTower[1].building) << "a finished slot is marked taken as the walk passes it";
    EXPECT_TRUE(dm->dicDefenceTower[2].building);
    EXPECT_FALSE(dm->dicDefenceTower[3].building);

    SoldierStatus& second = Repairer();
    dm->CheckDefenceTower(second.gameObject(), 0);
    EXPECT_EQ(second.repairTowerNum, 3);

    SoldierStatus& third = Repairer();
    dm->CheckDefenceTower(third.gameObject(), 0);
    EXPECT_EQ(third.RepairTarget, nullptr);
    EXPECT_TRUE(third.complete()) << "with every slot taken it serves the central tower";
    // A repairer without a slot is moved to a fixed place beside the central tower and counts as
    // complete at once.
    Vector3 parked = third.transform().position();
    EXPECT_FLOAT_EQ(parked.x, 0.5f);
    EXPECT_FLOAT_EQ(parked.y, -0.5f);

    dm->DieBuildingRepair(3);
    // The number 42 names no slot. Looking it up must not insert one, or later walks would send a
    // repairer to a tower that does not exist.
    dm->DieBuildingRepair(42);
    EXPECT_FALSE(dm->dicDefenceTower[3].building) << "a slot whose builder died is free again";
    EXPECT_EQ(dm->dicDefenceTower.size(), 3u) << "an unknown slot is not created";
}

} // namespace
} // namespace fm
