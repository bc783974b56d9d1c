/*
 * Checks what the game lays over its screens: the tutorial pages with their captions, the request
 * for a review after every fifth run end, and the thorns. The fixture keeps the scene in an
 * optional, and Start replaces it with a new one on the same services, which acts as a restart
 * with the saved data still there. Pages and answers are given by clicks, while runs are started
 * and ended through Managers. The language in TableData is static, so the fixture notes it at the
 * beginning and puts it back at the end.
 */
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/PromptPanels.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

// The tutorial overlay, the review request and the thorns, in the real game scene; the game can be
// started again on the same store.
class PromptPanelTest : public ::testing::Test {
protected:
    PromptPanelTest() { Start(); }
    ~PromptPanelTest() override {
        // The mark is written after SetLanguage so that it keeps its own value: texts and mark may
        // differ, as with English labels under a Korean mark.
        TableData::SetLanguage(_texts);
        TableData::currnetLanguageType = _language;
    }

    // The old scene is destroyed before the next one is built, so two scenes are never on the
    // store together. Pointers and references into the old scene are invalid afterwards; the
    // helpers below look their objects up again at each call.
    void Start() {
        run.reset();
        run.emplace(services, FirstStart::shown);
    }
    PromptPanels& prompts() { return run->On<PromptPanels>("PromptPanels"); }
    DataManager& data() { return run->On<DataManager>("DataManager"); }
    Managers& managers() { return run->On<Managers>("Managers"); }
    // Builds a new reader over the stored preferences, so the tests see what was written and not a
    // value held by the scene.
    SecurityPrefs prefs() { return SecurityPrefs(services.prefs, services.log); }
    bool TutorialShown() { return prompts().TutorialPanel->activeSelf(); }
    bool ReviewShown() { return prompts().ReviewPanel->activeSelf(); }
    std::string Page() { return prompts().currentTutorialProgress->sprite; }
    std::string Caption() { return prompts().tutorialCaption->text; }
    std::string PageNumber() { return prompts().tutorialPageNumber->text; }
    // A run's start and end, straight through the controller: the tutorial, where it is open, lies over the
    // start button.
    void EndRun() {
        // These three calls in this order make up one run, which counts as one run end for the
        // review request.
        managers().StageStart();
        managers().StageForceEnd();
        managers().StageEnd(false);
    }

    // Declared before run so that it exists for each scene built by Start and outlives the last
    // one.
    TestServices services;
    std::optional<GameSceneRun> run;

private:
    // Initialized before the constructor body calls Start, so both members hold the language from
    // before this test's first scene.
    LanguageType _language = TableData::currnetLanguageType;
    // The texts in use are known by the table the pointer refers to; a table other than the Korean
    // one counts as English.
    LanguageType _texts = TableData::shopDescription == &TableData::shopDescriptionKr ? LanguageType::Korean
                                                                                      : LanguageType::English;
};

TEST_F(PromptPanelTest, TheFirstStartShowsTheTutorialUntilThePlayerPagesPastItsEnd) {
    ASSERT_TRUE(TutorialShown());
    EXPECT_EQ(Page(), "TutorialPage1");
    EXPECT_EQ(PageNumber(), "1 / 4");

    run->Click("TutorialBeforeBtn"); // nothing before the first page
    EXPECT_EQ(data().tutorialIndex, 0);
    EXPECT_EQ(Page(), "TutorialPage1");

    // The steps include one back from page 3 to page 2, so the number and the picture are checked
    // in both directions.
    const struct {
        const char* button;
        const char* page;
        const char* number;
    } steps[] = {
        {"TutorialNextBtn", "TutorialPage2", "2 / 4"},   {"TutorialNextBtn", "TutorialPage3", "3 / 4"},
        {"TutorialBeforeBtn", "TutorialPage2", "2 / 4"}, {"TutorialNextBtn", "TutorialPage3", "3 / 4"},
        {"TutorialNextBtn", "TutorialPage4", "4 / 4"},
    };
    for (const auto& s : steps) {
        run->Click(s.button);
        EXPECT_EQ(Page(), s.page) << s.button;
        EXPECT_EQ(PageNumber(), s.number) << s.button;
    }
    // Reaching the last page is not enough: the mark is set only by the click that goes past it.
    EXPECT_EQ(prefs().GetInt("tutorial", 0), 0);
    run->Click("TutorialNextBtn"); // past the last page
    EXPECT_FALSE(TutorialShown());
    EXPECT_EQ(prefs().GetInt("tutorial", 0), 1);

    Start();
    EXPECT_FALSE(TutorialShown()) << "a restart does not show it again";
    EndRun();
    EXPECT_FALSE(TutorialShown());
}

TEST_F(PromptPanelTest, AnUnfinishedTutorialOpensAgainAtItsFirstPage) {
    run->Click("TutorialNextBtn");
    run->Click("TutorialNextBtn");
    // The tutorial stood at page 3, and the end of a run opens it at page 1 again.
    EndRun();
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(Page(), "TutorialPage1");

    run->Click("TutorialNextBtn");
    // The same holds for a restart from page 2: the page reached is not kept.
    Start();
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(Page(), "TutorialPage1");
    EXPECT_EQ(data().tutorialIndex, 0);
}

// The pages follow the tutorial's language, which reads Korean until the player picks one.
TEST_F(PromptPanelTest, EachPageHasItsCaptionInTheInterfacesLanguage) {
    const struct {
        const char* what;
        std::function<void()> choose;
        const char* firstCaption;
    } cases[] = {
        {"Korean chosen", [] { TableData::SetLanguage(LanguageType::Korean); },
         "스틱을 끌어 집결 지점을 옮기세요. 부대가 따라갑니다."},
        {"English chosen", [] { TableData::SetLanguage(LanguageType::English); },
         "Drag the stick to move the rally point. Your squad follows it."},
        // Before any choice the language mark reads Korean while every label is English: the caption
        // goes with the labels.
        {"nothing chosen yet",
         [] {
             TableData::SetLanguage(LanguageType::English);
             TableData::currnetLanguageType = LanguageType::Korean;
         },
         "Drag the stick to move the rally point. Your squad follows it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.choose();
        // The clicks of the case before left the index at the last page, so it goes back to 0
        // before the caption is set anew.
        data().tutorialIndex = 0;
        data().SetLanguageTutorial();
        EXPECT_EQ(Caption(), c.firstCaption);
        // Three clicks lead from page 1 to page 4. A fourth would close the tutorial.
        for (int page = 1; page < 4; ++page) {
            const std::string before = Caption();
            run->Click("TutorialNextBtn");
            EXPECT_NE(Caption(), before) << "page " << page + 1 << " has a caption of its own";
            EXPECT_FALSE(Caption().empty());
        }
    }
}

TEST_F(PromptPanelTest, EveryFifthRunEndAsksForAReviewUntilThePlayerFollowsIt) {
    // Three clicks reach page 4 and the fourth closes the tutorial.
    for (int page = 0; page < 4; ++page) // the tutorial would lie over the request
        run->Click("TutorialNextBtn");
    // Checks that the first four run ends ask for nothing and leaves the fifth for the caller to
    // judge.
    auto fiveRuns = [&] {
        for (int i = 0; i < 4; ++i) {
            EndRun();
            EXPECT_FALSE(ReviewShown()) << "run " << i + 1;
        }
        EndRun();
    };
    fiveRuns();
    ASSERT_TRUE(ReviewShown());
    run->Click("ReviewCloseBtn");
    EXPECT_FALSE(ReviewShown());
    EXPECT_EQ(prefs().GetInt("review", 0), 0) << "closing leaves the request due";
    EXPECT_TRUE(services.urls.opened.empty());

    // After a closed request the count begins again, so the next one comes after five more runs
    // and not at the next end.
    fiveRuns();
    ASSERT_TRUE(ReviewShown());
    run->Click("ReviewBtn");
    EXPECT_FALSE(ReviewShown());
    EXPECT_EQ(prefs().GetInt("review", 0), 1);
    ASSERT_EQ(services.urls.opened.size(), 1u);
    EXPECT_EQ(services.urls.opened[0], managers().ReviewUrl);

    fiveRuns();
    EXPECT_FALSE(ReviewShown()) << "answered for good";
}

TEST_F(PromptPanelTest, TheThornsShowOnceTheThornItemIsOwned) {
    // Points into the current scene, so it must not be used after Start; the last check fetches
    // the image again.
    GameObject* thorn = data().ThornImage;
    ASSERT_NE(thorn, nullptr);
    EXPECT_FALSE(thorn->activeSelf());
    ASSERT_EQ(data().AddItem(BuffType::Thorn), 0);
    EXPECT_TRUE(thorn->activeSelf());
    Start();
    EXPECT_TRUE(data().ThornImage->activeSelf()) << "the item is loaded with the record at the next start";
}

} // namespace
} // namespace fm::test
