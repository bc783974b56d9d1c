/*
 * Checks how finished runs are kept and stored, how a running value is sampled over time, and how
 * such values become chart columns. Summaries go into a history with Add, leave it as text through
 * Encode and come back through Decode, which has to cope with damaged text. The trace and chart
 * tests use separate types and share nothing with the history.
 */
#include "game/data/RunHistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fm {
namespace {

// Silver, gold and one kill count follow from the arguments, so runs of different stages differ in
// several fields and a mixed-up round trip shows.
RunSummary SummaryOf(int stage, int gunnerKills) {
    RunSummary run;
    run.stage = stage;
    run.silver = stage * 10;
    run.gold = stage * 100;
    run.kills = {{SoldierType::Gunner1, gunnerKills}, {SoldierType::Sniper1, 1}};
    return run;
}

TEST(RunHistory, KeepsTheLastTwentyRunsOldestFirstAndSoDoesItsStoredText) {
    RunHistory history;
    // 27 runs with room for 20 push out stages 1 to 7, leaving 8 to 27.
    for (int stage = 1; stage <= 27; ++stage)
        history.Add(SummaryOf(stage, stage));
    ASSERT_EQ(history.runs().size(), RunHistory::kKept);
    EXPECT_EQ(history.runs().front().stage, 8) << "the seven oldest runs are gone";
    EXPECT_EQ(history.runs().back().stage, 27);
    EXPECT_EQ(history.BestStage(), 27);

    const std::string text = history.Encode();
    // Decode refuses text longer than kLongestText, so a full history must encode within it or it
    // could not be read back.
    EXPECT_LE(text.size(), RunHistory::kLongestText);
    EXPECT_EQ(RunHistory::Decode(text).runs(), history.runs());

    // A text of more runs than are kept (written by hand) still reads back as the last twenty.
    std::string longer;
    for (int stage = 1; stage <= 25; ++stage) {
        if (stage > 1) longer += ';';
        longer += std::to_string(stage);
        longer += " - 0 0";
    }
    const RunHistory read = RunHistory::Decode(longer);
    ASSERT_EQ(read.runs().size(), RunHistory::kKept);
    EXPECT_EQ(read.runs().front().stage, 6);
}

TEST(RunHistory, KeepsTheKillsInTheOrderOfTheFirstKill) {
    RunHistory history;
    RunSummary run;
    run.stage = 4;
    run.kills = {{SoldierType::Bomb1, 30}, {SoldierType::Gunner1, 12}};
    run.silver = 5;
    history.Add(run);
    EXPECT_EQ(history.Encode(), "4 3001:30,1001:12 5 0");
    EXPECT_EQ(RunHistory::Decode(history.Encode()).runs().front().kills, run.kills);
}

TEST(RunHistory, AStoredTextThatWasTamperedWithLosesOnlyItsBadRuns) {
    struct Case {
        const char* text;
        std::vector<int> stages;
    };
    // A run is four fields split by spaces: stage, kills, silver, gold. Runs are split by
    // semicolons, and a dash stands for no kills. A bad run is dropped whole, while its neighbours
    // are still read.
    const Case cases[] = {
        {"", {}},
        {"3 - 10 20", {3}},
        {"3 - 10 20;x - 1 1;5 1001:2 0 7", {3, 5}},
        {"3 - 10;4 - 1 1", {4}},                 // a field missing
        {"0 - 1 1;2 - -5 1;6 - 1 1", {6}},       // no stage 0, no negative silver
        {"3 1001:2,9999:1 1 1;4 1001: 1 1", {}}, // no such class, a count missing
        {"3 1001:2 1 1 extra;7 2001:1 0 0", {7}},
        {"3 - 99999999999 1", {}}, // out of the integers' range
        {";;8 - 1 1;;", {8}},
    };
    for (const Case& c : cases) {
        std::vector<int> stages;
        const RunHistory read = RunHistory::Decode(c.text);
        for (const RunSummary& run : read.runs())
            stages.push_back(run.stage);
        EXPECT_EQ(stages, c.stages) << c.text;
    }
    EXPECT_TRUE(RunHistory::Decode(std::string(RunHistory::kLongestText + 1, '1')).runs().empty())
        << "an oversized text is not read at all";
}

TEST(RunTrace, SamplesEveryIntervalAndHalvesItsSamplesWhenFullKeepingTheWholeRun) {
    // step / 50 is an integer division, so the value equals the whole seconds passed and each
    // sample shows when it was taken.
    RunTrace trace(1.0f);
    // 0.02 s steps over 10 s: a sample at 0, 1, ... 9 s, each the value at its time.
    for (int step = 0; step < 500; ++step)
        trace.Advance(0.02f, step / 50);
    EXPECT_EQ(trace.samples(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    trace.Clear();
    // The value is again the second, so after any number of halvings the gap between neighbouring
    // samples must equal the current interval.
    for (int second = 0; second < 1000; ++second)
        trace.Advance(1.0f, second);
    ASSERT_LE(trace.samples().size(), RunTrace::kLongest);
    EXPECT_GT(trace.samples().size(), RunTrace::kLongest / 2);
    EXPECT_EQ(trace.samples().front(), 0) << "the run's start stays";
    EXPECT_GE(trace.samples().back(), 1000 - static_cast<int>(trace.interval())) << "and its end";
    for (size_t i = 1; i < trace.samples().size(); ++i) {
        EXPECT_EQ(trace.samples()[i] - trace.samples()[i - 1], static_cast<int>(trace.interval())) << i;
    }
}

TEST(ChartColumns, ResampleIntoColumnsByTheLargestValueOfEachShareScaledToTheTop) {
    struct Case {
        std::vector<int> values;
        size_t columns;
        std::vector<float> heights;
        int top;
    };
    // Six values in three columns make pairs with maxima 4, 8 and 3; divided by the top 8 they
    // give 0.5, 1 and 0.375. Fewer values than columns give one column each, negatives count as 0,
    // and a top of 0 must not be divided by.
    const Case cases[] = {
        {{}, 5, {}, 0},
        {{0, 0}, 5, {0.0f, 0.0f}, 0},
        {{5, 10, -3}, 5, {0.5f, 1.0f, 0.0f}, 10},
        {{1, 4, 2, 8, 3, 3}, 3, {0.5f, 1.0f, 0.375f}, 8},
        {{2, 2, 2, 2, 2, 2, 2}, 2, {1.0f, 1.0f}, 2},
    };
    for (const Case& c : cases) {
        const ChartColumns chart = ColumnsOf(c.values, c.columns);
        EXPECT_EQ(chart.top, c.top);
        ASSERT_EQ(chart.heights.size(), c.heights.size());
        for (size_t i = 0; i < c.heights.size(); ++i)
            EXPECT_FLOAT_EQ(chart.heights[i], c.heights[i]) << i;
    }
}

} // namespace
} // namespace fm
