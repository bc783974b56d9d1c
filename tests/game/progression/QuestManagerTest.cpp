/*
 * Plays the quests and the daily reward through the loaded game scene: buttons are clicked by
 * name, the clock is moved by hand, and results are read from the diamond count, the panel texts
 * and the stored preferences. QuestGame wraps one run of the scene on the store in TestServices,
 * so starting it again acts like closing and reopening the game with its save kept. The fixture
 * holds such a game ready; tests that need another first start or another store build their own.
 * The last tests replace the store itself, to check that the writes of a claim belong together and
 * survive a disk that refuses them.
 */
#include "game/progression/QuestManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/data/Enums.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"

#include "support/GameField.h"
#include "support/RefusingStore.h"
#include "support/TestServices.h"

namespace fm::test {
namespace {

using namespace std::chrono;

constexpr const char* kChristmasEve = "2026-12-24T10:00:00Z";

// The real game scene on one store; the game can be started again on the same store.
class QuestGame {
public:
    // The services are kept by reference and reused by each Start, so they have to outlive the
    // game.
    explicit QuestGame(TestServices& services, FirstStart first = FirstStart::closed) : _services(services) {
        Start(first);
    }

    // Starts the game again; closed: the player closes the panels the start opens, as most tests need.
    void Start(FirstStart first = FirstStart::closed) {
        // The old scene is gone before the new one reads the store. References obtained earlier
        // from quests(), managers() or data() dangle after this.
        run.reset();
        run.emplace(_services, first);
        // The text belongs to the scene just built, so the pointer has to be fetched again at each
        // start.
        popupText = managers().PopupObj->transform.Find("Text")->gameObject().GetComponent<Text>();
    }

    // These accessors look their object up in the current run at each call, so they stay right
    // across a restart.
    QuestManager& quests() { return run->On<QuestManager>("QuestMng"); }
    Managers& managers() { return run->On<Managers>("Managers"); }
    DataManager& data() { return run->On<DataManager>("DataManager"); }
    // A fresh reader on the game's own store. It maps names to the same hashed keys, so a test can
    // seed a level or a counter for the game and read back what the game wrote.
    SecurityPrefs prefs() { return SecurityPrefs(_services.prefs, _services.log); }
    int diamonds() { return data().gameData->resource.diamond; }
    // Quests are numbered from 1 in the tests and in the button names, while the arrays start at
    // 0.
    std::string QuestText(int quest) { return quests().QuestText[quest - 1]->text; }
    bool Claimable(int quest) { return quests().QuestBtn[quest - 1]->interactable; }
    // The slot an object sits in, 0 when it is hidden or sits in none.
    int SlotOf(GameObject* object) {
        // The button and the marker move between slots by changing their parent, so the parent
        // tells the slot. activeSelf ignores hidden ancestors, which lets this work while the
        // daily panel is closed.
        if (!object || !object->activeSelf()) return 0;
        for (int slot = 1; slot <= QuestManager::kDailySlots; ++slot) {
            if (object->transform.parent() == &quests().DailyReward[slot - 1]->transform) return slot;
        }
        return 0;
    }
    int ButtonSlot() { return SlotOf(quests().DailyRewardBtn); }
    int MarkerSlot() { return SlotOf(quests().DailyRewardDone); }
    bool DailyPanelShown() { return quests().DailyRewardPaenl->activeSelf(); }

    void ReadTutorial() {
        // Turns the four pages; after the last click the panel can no longer be found in the
        // scene. A failed check leaves only this helper, not the calling test.
        for (int page = 0; page < 4; ++page)
            run->Click("TutorialNextBtn");
        ASSERT_FALSE(quests().scene().Find("TutorialPanel"));
    }

    // A run as the player plays it: start, whatever happens in it, give up, back to the main screen.
    void PlayRun(const std::function<void()>& during) {
        // The callback runs between the start of the stage and giving up, so what it does counts
        // as done within a run.
        run->Click("StageStartBtn");
        during();
        managers().StageForceEnd();
        managers().StageEnd(false);
    }

    // Optional because Start destroys the run and builds another in place.
    std::optional<GameSceneRun> run;
    Text* popupText = nullptr;

private:
    TestServices& _services;
};

class QuestTest : public ::testing::Test {
protected:
    // The game member is constructed before this body runs, so its first start sees the clock as
    // TestServices provides it. The fixed time applies from here on; a test that needs it at the
    // start itself calls Start again or builds its own game.
    QuestTest() { services.clock.SetFixed(*Clock::ParseIsoUtc(kChristmasEve)); }
    void SetClock(const char* iso) { services.clock.SetFixed(*Clock::ParseIsoUtc(iso)); }
    // Calls the manager directly, so it also works when the button is hidden and the manager has
    // to refuse by itself.
    void Claim() { game.quests().GetTodayReward(); }

    TestServices services;
    // Declared after the services, which it uses during its own construction and until it is
    // destroyed.
    QuestGame game{services};
};

// --- quests -----------------------------------------------------------------------------------------------

TEST_F(QuestTest, ANewPlayerSeesEveryQuestAtItsFirstTarget) {
    game.run->Click("QuestBtn");
    EXPECT_TRUE(game.quests().QuestPanel->activeSelf());
    // The first-run record owns the defence-tower item at level 1, so the item quest starts at 1.
    const char* expected[] = {"1/5", "0/5000", "0/5", "1/5", "0/5"};
    for (int quest = 1; quest <= QuestManager::kQuests; ++quest) {
        EXPECT_EQ(game.QuestText(quest), expected[quest - 1]) << quest;
        EXPECT_FALSE(game.Claimable(quest)) << quest;
    }
    // The progress bar is the Image on the parent of the text, filled to progress over target: 1/5
    // gives 0.2.
    auto* bar = game.quests().QuestText[0]->transform().parent()->gameObject().GetComponent<Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.2f);
}

TEST_F(QuestTest, AClaimPaysOneLevelOnceAndRaisesTheTargetByOneStep) {
    // The target is the quest level times its step of 5: level 2 asks for 10, which 12 reaches,
    // and level 3 asks for 15, which it does not.
    game.data().gameData->mart.level = 12;
    game.prefs().SetInt("quest1Lv", 2);
    game.run->Click("QuestBtn");
    EXPECT_EQ(game.QuestText(1), "12/10");
    ASSERT_TRUE(game.Claimable(1));

    const int before = game.diamonds();
    game.run->Click("Quest1Btn");
    EXPECT_EQ(game.diamonds(), before + 50);
    EXPECT_EQ(game.QuestText(1), "12/15");
    EXPECT_FALSE(game.Claimable(1));
    EXPECT_EQ(game.prefs().GetInt("quest1Lv", 0), 3);
    EXPECT_TRUE(game.popupText->gameObject().activeInHierarchy());
    EXPECT_EQ(game.popupText->text, "Diamond + 50");

    // Calling the handler directly goes past the disabled button, so the handler has to compare
    // progress and target itself.
    game.quests().QuestGetBtn(1); // not reached any more
    EXPECT_EQ(game.diamonds(), before + 50);
    EXPECT_EQ(game.prefs().GetInt("quest1Lv", 0), 3);

    // The restart reads everything from the store again, which shows that the level and the
    // diamonds were both saved by the claim.
    game.Start();
    EXPECT_EQ(game.prefs().GetInt("quest1Lv", 0), 3) << "the level lives in the store";
    EXPECT_EQ(game.diamonds(), before + 50);
}

TEST_F(QuestTest, ProgressCoveringSeveralLevelsIsClaimedOneLevelAtATime) {
    // Twelve chests cover the targets 5 and 10 but not 15. Two claims pay 20 each, and the
    // progress of 12 is not used up by them.
    game.prefs().SetInt("treasureCount", 12);
    game.run->Click("QuestBtn");
    const int before = game.diamonds();
    const char* after[] = {"12/10", "12/15"};
    for (const char* text : after) {
        ASSERT_TRUE(game.Claimable(5));
        game.run->Click("Quest5Btn");
        EXPECT_EQ(game.QuestText(5), text);
    }
    EXPECT_FALSE(game.Claimable(5));
    EXPECT_EQ(game.diamonds(), before + 2 * 20);
}

// Each quest follows what the player does in the game, not a number set behind its back.
TEST(QuestProgressTest, PlayMovesEachQuest) {
    struct Case {
        const char* what;
        int quest;
        std::function<void(QuestGame&)> play;
        const char* expected;
    };
    const Case cases[] = {
        {"raising the base twice", 1,
         [](QuestGame& g) {
             // Gold enough for both upgrades, so neither click is refused for want of money. The
             // base starts at level 1 and ends at 3.
             g.data().AddGold(100000);
             g.run->Click("UpgradeBtn"); // the upgrade panel
             g.run->Click("UpgradeTowerBtn");
             g.run->Click("UpgradeTowerBtn");
         },
         "3/5"},
        {"kills in two runs", 2,
         [](QuestGame& g) {
             // The kills add up over the runs, 7 + 5 = 12, instead of starting from zero with each
             // run.
             for (int kills : {7, 5}) {
                 g.PlayRun([&] {
                     for (int i = 0; i < kills; ++i)
                         g.data().AddMvpSoldier(SoldierType::Gunner1);
                 });
             }
         },
         "12/5000"},
        {"reaching stage 4, then only stage 2", 3,
         [](QuestGame& g) {
             // Three steps from stage 1 reach stage 4. The second run ends at stage 2, and the
             // quest must keep the best stage rather than the latest.
             g.PlayRun([&] {
                 for (int i = 0; i < 3; ++i)
                     g.managers().StageNext();
             });
             g.PlayRun([&] { g.managers().StageNext(); });
         },
         "4/5"},
        {"levelling two items", 4,
         [](QuestGame& g) {
             // The new player's item already counts 1, two levels of Coin and one of Sword add 3,
             // which gives 4.
             g.data().AddItem(BuffType::Coin);
             g.data().AddItem(BuffType::Coin);
             g.data().AddItem(BuffType::Sword);
         },
         "4/5"},
        {"breaking chests of every kind", 5,
         [](QuestGame& g) {
             // One chest of each of the four kinds, so a kind that was not counted would show as a
             // lower number.
             g.PlayRun([&] {
                 for (ChestType chest : {ChestType::NormalChest, ChestType::MagicChest,
                                         ChestType::LegendChest, ChestType::DarkChest})
                     g.managers().DieTreasureChest(chest, {});
             });
         },
         "4/5"},
    };
    for (const Case& c : cases) {
        // New services for each case mean a new store, so progress from one case cannot leak into
        // the next.
        TestServices services;
        QuestGame game(services);
        c.play(game);
        // Opened after the play, so that the texts read below are those shown for the new
        // progress.
        game.run->Click("QuestBtn");
        EXPECT_EQ(game.QuestText(c.quest), c.expected) << c.what;
    }
}

TEST_F(QuestTest, PressesThatCannotPayChangeNothingAndLeaveLaterPressesWorking) {
    // Stage 5 reaches the first target of quest 3, so what holds the claim back further down is
    // the flag and not the progress.
    game.prefs().SetInt("lastStage", 5);
    const int before = game.diamonds();
    // The first three numbers lie outside the rows and must be turned away before they index an
    // array. Quest 2 exists but has no kills yet.
    for (int index : {0, 6, -1, 2}) // no row, no row, no row, not reached
        game.quests().QuestGetBtn(index);
    EXPECT_EQ(game.diamonds(), before);
    // A refused press must leave the flag down, because a flag left up would block the claims that
    // follow.
    EXPECT_FALSE(game.quests().sw);

    // The flag is shared by both kinds of claim: while it is up, neither the quest nor the daily
    // reward pays.
    game.quests().sw = true; // another claim is being paid
    game.quests().QuestGetBtn(3);
    Claim();
    EXPECT_EQ(game.diamonds(), before);
    // The default of 1 is also the starting level, so this passes whether the entry is absent or
    // still holds 1.
    EXPECT_EQ(game.prefs().GetInt("quest3Lv", 1), 1);
    EXPECT_EQ(game.prefs().GetInt("dailyRewardindex", 1), 1);

    game.quests().sw = false;
    game.quests().QuestGetBtn(3);
    EXPECT_EQ(game.diamonds(), before + 25);
}

// --- the daily reward -------------------------------------------------------------------------------------

TEST(QuestDailyTest, TheFirstStartOffersSlotOneAndEachDayTheNext) {
    // Unlike in the fixture, the clock is set before the game exists, so the very first start
    // already sees this day.
    TestServices services;
    services.clock.SetFixed(*Clock::ParseIsoUtc(kChristmasEve));
    QuestGame game(services, FirstStart::shown);
    game.ReadTutorial(); // the tutorial lies over the daily reward
    EXPECT_TRUE(game.DailyPanelShown()) << "it opens by itself while today's slot waits";
    EXPECT_EQ(game.ButtonSlot(), 1);
    EXPECT_EQ(game.MarkerSlot(), 0);

    const int before = game.diamonds();
    game.run->Click("DailyRewardBtn");
    EXPECT_EQ(game.diamonds(), before + 20);
    EXPECT_EQ(game.popupText->text, "Diamond + 20");
    // Once claimed, the button is hidden, which SlotOf reports as 0, and the marker appears in the
    // slot instead.
    EXPECT_EQ(game.ButtonSlot(), 0);
    EXPECT_EQ(game.MarkerSlot(), 1);

    game.quests().GetTodayReward(); // the same day
    EXPECT_EQ(game.diamonds(), before + 20);

    game.Start(FirstStart::shown); // the same day, after a restart
    EXPECT_FALSE(game.DailyPanelShown());
    EXPECT_EQ(game.diamonds(), before + 20);
    game.run->Click("DailyBtn");
    EXPECT_TRUE(game.DailyPanelShown());
    EXPECT_EQ(game.MarkerSlot(), 1);
    game.run->Click("DailyCloseBtn");

    services.clock.Advance(days(1));
    // No restart here: opening the panel is enough to notice the new day and move the button on to
    // slot 2.
    game.run->Click("DailyBtn");
    EXPECT_EQ(game.ButtonSlot(), 2);
    game.run->Click("DailyRewardBtn");
    EXPECT_EQ(game.diamonds(), before + 20 + 40);
    EXPECT_EQ(game.MarkerSlot(), 2);
}

TEST_F(QuestTest, TheCycleStartsAgainAfterTheSeventhSlot) {
    // Eight rewards for seven slots; the last entry is slot 1 again.
    const int rewards[] = {20, 40, 60, 80, 100, 120, 200, 20};
    int slot = 1;
    for (int reward : rewards) {
        // Restarting each day makes the position in the cycle come from the store and not from
        // memory.
        game.Start();
        ASSERT_EQ(game.ButtonSlot(), slot);
        const int before = game.diamonds();
        Claim();
        EXPECT_EQ(game.diamonds(), before + reward) << "slot " << slot;
        EXPECT_EQ(game.MarkerSlot(), slot) << "until the next day the marker shows the slot just claimed";
        // Wraps from 1 to 7: slot 3 gives 4, and slot 7 gives 7 % 7 + 1 = 1.
        slot = slot % 7 + 1;
        services.clock.Advance(days(1));
    }
    // Eight claims from slot 1 pass the end of the cycle once and leave slot 2 as the next.
    EXPECT_EQ(game.prefs().GetInt("dailyRewardindex", 0), 2);
}

TEST_F(QuestTest, EachUtcDayPaysOnceWhateverTheHour) {
    struct Step {
        const char* at;
        int paid;
    };
    const Step steps[] = {
        {"2026-12-24T23:59:00Z", 20},
        {"2026-12-24T23:59:59Z", 0},
        {"2026-12-25T00:01:00Z", 40}, // two minutes later, but a new day
        {"2026-12-25T18:00:00Z", 0},
        // The player sets the device back: no day already paid is paid again, and the days before the
        // last claim wait until that day has passed.
        {"2026-12-20T12:00:00Z", 0},
        {"2026-12-25T23:00:00Z", 0},
        {"2026-12-26T00:00:00Z", 60},
    };
    // The steps share one game and depend on their order: each payment decides what the following
    // steps may pay.
    for (const Step& s : steps) {
        SetClock(s.at);
        const int before = game.diamonds();
        Claim();
        EXPECT_EQ(game.diamonds() - before, s.paid) << s.at;
    }
    SetClock("2026-12-20T12:00:00Z");
    game.quests().OpenDailyRewardPanel();
    EXPECT_EQ(game.ButtonSlot(), 0) << "a clock set back offers nothing";
    // The marker stays on slot 3, claimed on the 26th, although the clock now shows an earlier
    // day.
    EXPECT_EQ(game.MarkerSlot(), 3);
}

TEST_F(QuestTest, APlayerBackAfterTenDaysGetsTheNextSlotOfTheCycle) {
    // After three claims the clock stands on the fourth day, and ten more days are then added. The
    // gap neither resets the cycle nor skips slots, so slot 4 with its 80 diamonds is next.
    for (int day = 0; day < 3; ++day) {
        Claim();
        services.clock.Advance(days(1));
    }
    services.clock.Advance(days(10));
    game.Start(FirstStart::shown);
    EXPECT_TRUE(game.DailyPanelShown());
    EXPECT_EQ(game.ButtonSlot(), 4);
    const int before = game.diamonds();
    Claim();
    EXPECT_EQ(game.diamonds(), before + 80);
}

// --- the store
// ----------------------------------------------------------------------------------------------

// A store that notes, for every write, the outermost group it belongs to (0: none).
class GroupNotingStore final : public PreferenceStore {
public:
    std::optional<std::string> Get(std::string_view key) const override { return _inner.Get(key); }
    void Set(std::string_view key, std::string_view value) override {
        // The depth tells whether a group is open and the number tells which one. The number alone
        // would not do, since it keeps its value after the group has ended.
        writeGroups.push_back(_depth > 0 ? _group : 0);
        _inner.Set(key, value);
    }
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    void Flush() override { _inner.Flush(); }
    void BeginGroup() override {
        // Only the outermost group takes a new number, so writes in nested groups count as part of
        // it. Begin, Begin, Set, Commit, Set, Commit notes 1, 1; a group begun afterwards is 2.
        if (_depth++ == 0) ++_group;
        _inner.BeginGroup();
    }
    bool CommitGroup() override {
        // Each commit must match one begin, otherwise the depth drifts and later writes are put
        // down to the wrong group.
        --_depth;
        return _inner.CommitGroup();
    }
    std::vector<std::string> Keys() const override { return _inner.Keys(); }
    StoreHealth health() const override { return _inner.health(); }

    std::vector<int> writeGroups;

private:
    MemoryPreferenceStore _inner;
    int _depth = 0;
    int _group = 0;
};

TEST(QuestStoreTest, EveryClaimWritesItsDiamondsAndItsMarkTogether) {
    const struct {
        const char* what;
        std::function<void(QuestManager&)> claim;
    } cases[] = {
        {"a quest", [](QuestManager& q) { q.QuestGetBtn(5); }},
        {"the daily reward", [](QuestManager& q) { q.GetTodayReward(); }},
    };
    for (const auto& c : cases) {
        TestServices services;
        GroupNotingStore store;
        // Built by hand rather than through QuestGame, so that the game writes to the noting
        // store. The store is declared first because the scene uses it to the end.
        Scene scene(
            Services{services.log, services.random, services.clock, store, services.audio, services.urls});
        LoadGameScene(scene, GameSceneRun::kFrame);
        SecurityPrefs(store, services.log).SetInt("treasureCount", 5); // the chest quest is reached
        auto& data = ComponentOn<DataManager>(scene, "DataManager");
        const int before = data.gameData->resource.diamond;

        // Drops the notes from loading the scene and from seeding the counter, which are not part
        // of the claim.
        store.writeGroups.clear();
        c.claim(ComponentOn<QuestManager>(scene, "QuestMng"));
        // A claim that paid nothing might write nothing, and the checks in the loop below would
        // then pass without testing anything.
        ASSERT_GT(data.gameData->resource.diamond, before) << c.what;
        // At least two writes are expected, the diamonds and the mark that the reward was taken.
        // Split between groups, one could be saved without the other.
        ASSERT_GE(store.writeGroups.size(), 2u) << c.what;
        for (int group : store.writeGroups) {
            EXPECT_NE(group, 0) << c.what << ": a write outside any group";
            EXPECT_EQ(group, store.writeGroups.front()) << c.what << ": the claim spans several groups";
        }
    }
}

TEST(QuestStoreTest, AClaimOnADiskThatRefusesWritesPaysOnceAndIsStoredWholeLater) {
    TestServices services;
    RefusingStore store;
    Scene scene(
        Services{services.log, services.random, services.clock, store, services.audio, services.urls});
    LoadGameScene(scene, GameSceneRun::kFrame);
    SecurityPrefs(store, services.log).SetInt("treasureCount", 5); // the chest quest is reached
    auto& data = ComponentOn<DataManager>(scene, "DataManager");
    auto& quests = ComponentOn<QuestManager>(scene, "QuestMng");
    const int before = data.gameData->resource.diamond;

    // Refusing starts after the scene is loaded and the counter is seeded, so only the claim and
    // what follows it meet the failing disk.
    store.refuse = true;
    quests.QuestGetBtn(5);
    const int paid = data.gameData->resource.diamond - before;
    ASSERT_GT(paid, 0);
    // Five chests do not reach the level 2 target of 10. Were the raised level lost with the
    // refused write, the quest would be back at level 1 and pay again.
    quests.QuestGetBtn(5);
    EXPECT_EQ(data.gameData->resource.diamond, before + paid) << "the unsaved level still counts";

    store.refuse = false;
    data.SaveData(); // the next save, once the disk takes writes again
    // A new reader on the store itself, so the checks see what was stored and not what the game
    // holds in memory.
    const SecurityPrefs stored(store, services.log);
    EXPECT_EQ(stored.GetInt("diamond", 0), before + paid);
    EXPECT_EQ(stored.GetInt("quest5Lv", 1), 2) << "the level reached the disk with its diamonds";
}

} // namespace
} // namespace fm::test
