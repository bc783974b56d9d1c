/*
 * Forks a writer process that saves numbered generations into one preference file, kills it at a
 * random moment, and reloads the file to see what survived. SetGeneration writes a record whose
 * fields all follow from its number, and GenerationOf recovers that number or reports a mix, so
 * the two must change together. The writer reports finished saves over a pipe, which gives the
 * parent a lower bound for what must be on disk. The rounds share the file, so a later writer
 * continues from what an earlier one left.
 */
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/Random.h"
#include "engine/system/SqlitePreferenceStore.h"
#include "engine/system/TempDir.h"

#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"

#include "platform/headless/NullAudioBackend.h"

#include "support/TestServices.h"

namespace fm {
namespace {

using Protocol::BuffData;
using Protocol::GameData;
using Protocol::SoldierData;

// A game scene with its data owner over the preference file, as the game has it.
struct FileGame {
    explicit FileGame(const std::filesystem::path& file) : store(file, log) {}

    // Created on first use and then reused, so a caller can inspect the store before any
    // DataManager exists.
    DataManager& dataManager() {
        if (!dm) {
            dm = &scene.CreateObject("DataManager").AddComponent<DataManager>();
        }
        return *dm;
    }

    DebugLog log;
    Random random;
    Clock clock;
    SqlitePreferenceStore store;
    NullAudioBackend audio;
    test::RecordingUrlOpener urls;
    // The scene is built from the members above, so it must stay declared after them; it is then
    // also destroyed before them.
    Scene scene{Services{log, random, clock, store, audio, urls}};
    DataManager* dm = nullptr;
};

// Generation g: every counter is g, and the shape of both lists alternates with g, so that a record mixed
// from two generations cannot look whole.
void SetGeneration(GameData& record, int g) {
    // Generation 206 has soldiers 1001, 2001 and 4001 and only item 1011; generation 207 has
    // soldiers 1001 and 4001 and items 1001 and 1011.
    record.defaultData.first = 1;
    record.resource.gold = g;
    record.resource.diamond = g;
    record.mart.level = g;
    const auto setSoldier = [&](int type) {
        SoldierData sd;
        sd.index = type;
        sd.level = 1;
        sd.count = g;
        record.soldier[type] = sd;
    };
    const auto setItem = [&](int type) {
        BuffData bd;
        bd.index = type;
        bd.level = g;
        record.buff[type] = bd;
    };
    setSoldier(1001);
    setSoldier(4001);
    // The same record is reused from one generation to the next, so the alternating entries are
    // erased first; otherwise those of the previous generation would remain.
    record.soldier.erase(2001);
    record.buff.erase(1001);
    if (g % 2 == 0) {
        setSoldier(2001);
    } else {
        setItem(1001);
    }
    setItem(1011);
}

// Saves generation after generation, reporting each one on the pipe once its save has returned.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
    FileGame game(file);
    DataManager& dm = game.dataManager();
    dm.LoadData();
    GameData& record = *dm.gameData;
    // A first-run record holds 50 gold and 200 diamonds, so taking the larger makes the first
    // generation 201, and no generation can be confused with the first-run values. After a restart
    // both counters are equal and numbering goes on from there.
    int generation = std::max<int>(record.resource.gold, record.resource.diamond);
    for (;;) {
        SetGeneration(record, ++generation);
        dm.SaveData();
        // Reporting after the save means a number in the pipe stands for a finished save. A kill
        // between the two steps leaves the file one generation ahead of the pipe.
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) {
            // _exit ends the forked child without running the exit handlers it inherited from the
            // test process.
            _exit(1);
        }
    }
}

// The generation a loaded record belongs to, 0 for the first-run record, nullopt for a mix.
std::optional<int> GenerationOf(const GameData& record) {
    // A missing entry gives nullopt, so absence can be compared in the same expression as a value.
    const auto soldier = [&](int type) -> std::optional<std::pair<int, int>> {
        const auto sd = record.soldier.find(type);
        if (sd == record.soldier.end()) {
            return std::nullopt;
        }
        return std::pair<int, int>(sd->second.level, sd->second.count);
    };
    const auto item = [&](int type) -> std::optional<int> {
        const auto bd = record.buff.find(type);
        return bd == record.buff.end() ? std::nullopt : std::optional<int>(bd->second.level);
    };
    if (record.defaultData.first != 1) {
        return std::nullopt;
    }
    const int g = record.resource.gold;
    if (g == 50 && record.resource.diamond == 200 && record.mart.level == 1 && record.soldier.size() == 2 &&
        soldier(1001) == std::pair(1, 1) && soldier(4001) == std::pair(1, 1) && record.buff.size() == 1 &&
        item(1011) == 1) {
        return 0;
    }
    const bool even = g % 2 == 0;
    // The sizes catch surplus entries and the lookups catch missing or stale ones. Gold 206 with
    // the soldier list of 207 fails, since an even generation needs three soldiers and finds two.
    const bool whole = record.resource.diamond == g && record.mart.level == g &&
                       record.soldier.size() == (even ? 3u : 2u) && soldier(1001) == std::pair(1, g) &&
                       soldier(4001) == std::pair(1, g) &&
                       soldier(2001) == (even ? std::optional(std::pair(1, g)) : std::nullopt) &&
                       record.buff.size() == (even ? 1u : 2u) && item(1011) == g &&
                       item(1001) == (even ? std::nullopt : std::optional<int>(g));
    return whole ? std::optional<int>(g) : std::nullopt;
}

TEST(SaveDataCrash, AKilledWriterLeavesOneWholeGeneration) {
    // Loaded before the fork, so the children inherit the tables.
    TableData::dataLoad();
    test::TempDir folder;
    const auto file = folder.path() / "prefs.sqlite";
    std::mt19937 delays(20260101);
    int lastLoaded = -1;

    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // No FileGame is alive in the parent here, since the previous round's was destroyed at the
        // end of its iteration. An SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunWriter(file, pipeFds[1]);
        }
        // The parent must drop its copy of the write end, or the draining loop below would never
        // see end of file and would block after the child's death.
        close(pipeFds[1]);

        // The first round may die anywhere, the first-run record included; later rounds die in the middle
        // of their repeated saves.
        int reported = 0;
        if (round > 0) {
            // This blocks until the first save of the round has been reported, so the delay that
            // follows starts amid the repeated saves.
            ASSERT_EQ(read(pipeFds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported))
                << "the writer stopped before its first save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, round == 0 ? 3000 : 15000)(delays)));
        // SIGKILL cannot be caught, so the writer gets no chance to finish a save or close the
        // file. Data already handed to the operating system survives, so this covers the death of
        // the process, not a power loss.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // kill only sends the signal; waiting makes sure the writer is gone, and its file locks
        // with it, before the file is opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
        // Drains the reports still in the pipe and keeps the last, the newest save known to have
        // returned.
        for (int g = 0; read(pipeFds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g);) {
            reported = g;
        }
        close(pipeFds[0]);

        FileGame game(file);
        if (SecurityPrefs(game.store, game.log).GetInt("first", 0) == 0) {
            EXPECT_TRUE(game.store.Keys().empty()) << "killed before the first-run record: nothing at all";
            continue;
        }
        DataManager& dm = game.dataManager();
        dm.LoadData();
        const auto generation = GenerationOf(*dm.gameData);
        ASSERT_TRUE(generation.has_value()) << "a mixed record:\n" << dm.DescribeRecord();
        if (reported > 0) {
            EXPECT_GE(*generation, reported) << "a save that returned was lost";
            // With 240 reported, the file may hold 240, or 241 if the kill came after that save
            // but before its report.
            EXPECT_LE(*generation, reported + 1);
        }
        // Starting lastLoaded at -1 lets a first-run record, counted as 0, pass in the first
        // round; after that the file may never go back.
        EXPECT_GE(*generation, lastLoaded);
        lastLoaded = *generation;
    }
    EXPECT_GT(lastLoaded, 200) << "the writers got past the first-run record";
}

} // namespace
} // namespace fm
