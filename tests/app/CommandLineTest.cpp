/*
 * Gives word lists to the command line parser and checks the options or the error text that come
 * back. The lists hold no program name, just the words after it. An empty error means the line was
 * accepted, so the tables of good lines check that first and then the options, while the table of
 * bad lines looks for a telling fragment of the message.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fm {
namespace {

// Taking a vector lets the tests pass a braced list of words directly.
CommandLine::Parsed ParseWords(std::vector<std::string_view> args) {
    return CommandLine::Parse(args);
}

TEST(CommandLineTest, GoodCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        bool headless;
        std::optional<uint32_t> seed;
        std::string dataDir;
        std::string script;
        bool clock;
    };
    // A value may follow its option as the next word or after "=". Without --script the script is
    // "-", the same as when "-" is given. 4294967295 is the largest seed a uint32_t holds, and a
    // seed of 0 must stay distinct from no seed at all, hence the optional.
    const Case cases[] = {
        {{}, false, std::nullopt, "", "-", false},
        {{"--headless"}, true, std::nullopt, "", "-", false},
        {{"--headless", "--seed", "42", "--script", "run.txt"}, true, 42u, "", "run.txt", false},
        {{"--headless", "--seed=4294967295", "--script=-"}, true, 4294967295u, "", "-", false},
        {{"--data-dir", "/tmp/fm data"}, false, std::nullopt, "/tmp/fm data", "-", false},
        {{"--clock", "2026-01-31T12:00:00Z", "--headless"}, true, std::nullopt, "", "-", true},
        {{"--seed", "0"}, false, 0u, "", "-", false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto a : c.args)
            shown += std::string(a) + " ";
        CommandLine::Parsed p = ParseWords(c.args);
        // The options are worth comparing only for an accepted line, so an error ends the test
        // here, while the checks after it report each mismatch and go on.
        ASSERT_EQ(p.error, "") << shown;
        EXPECT_EQ(p.options.headless, c.headless) << shown;
        EXPECT_EQ(p.options.seed, c.seed) << shown;
        EXPECT_EQ(p.options.dataDir.string(), c.dataDir) << shown;
        EXPECT_EQ(p.options.script, c.script) << shown;
        EXPECT_EQ(p.options.clock.has_value(), c.clock) << shown;
    }
}

TEST(CommandLineTest, TheBotPlaysTheGivenNumberOfRuns) {
    struct Case {
        std::vector<std::string_view> args;
        bool bot;
        int runs;
    };
    // Without --runs the count is 1, with or without the bot. The last case puts --runs and --bot
    // before --headless: what an option depends on may come later in the line.
    const Case cases[] = {
        {{"--headless"}, false, 1},
        {{"--headless", "--bot"}, true, 1},
        {{"--headless", "--bot", "--runs", "20", "--seed", "1"}, true, 20},
        {{"--runs=3", "--bot", "--headless"}, true, 3},
    };
    for (const Case& c : cases) {
        CommandLine::Parsed p = ParseWords(c.args);
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(p.options.bot, c.bot);
        EXPECT_EQ(p.options.runs, c.runs);
    }
}

TEST(CommandLineTest, TheHeadlessModeIsSilentUnlessAskedForSound) {
    EXPECT_FALSE(ParseWords({"--headless"}).options.sound);
    EXPECT_TRUE(ParseWords({"--headless", "--sound", "--script", "run.txt"}).options.sound);
    EXPECT_TRUE(ParseWords({"--sound", "--headless", "--bot"}).options.sound);
}

TEST(CommandLineTest, TheClockIsTheGivenUtcTime) {
    CommandLine::Parsed p = ParseWords({"--clock", "2026-01-31T12:00:00Z"});
    // Stops the test before an empty optional is dereferenced. The expected time comes from
    // Clock::ParseIsoUtc too, so this checks that the value is handed through, not how the text is
    // converted.
    ASSERT_TRUE(p.options.clock);
    EXPECT_EQ(*p.options.clock, *Clock::ParseIsoUtc("2026-01-31T12:00:00Z"));
}

TEST(CommandLineTest, BadCommandLinesAreNamed) {
    struct Case {
        std::vector<std::string_view> args;
        std::string fragment;
    };
    // Several cases sit just past a limit: 4294967296 is one more than the largest seed, February
    // has no 30th, and 0 runs is one too few. The dates named in the clock message match the whole
    // seconds that a signed 64-bit count of nanoseconds from 1970 can reach. "--seed=" counts as a
    // missing value, and a switch without a value refuses one after "=".
    const Case cases[] = {
        {{"--headles"}, "unknown option \"--headles\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"play"}, "unexpected argument \"play\""},
        {{"--headless", "--seed"}, "--seed needs a value"},
        {{"--seed="}, "--seed needs a value"},
        {{"--seed", "-3"}, "not \"-3\""},
        {{"--seed", "12abc"}, "not \"12abc\""},
        {{"--seed", "4294967296"}, "not \"4294967296\""},
        {{"--clock", "2026-02-30T00:00:00Z"}, "not \"2026-02-30T00:00:00Z\""},
        {{"--clock", "yesterday"}, "--clock needs a UTC time"},
        {{"--clock", "1296-01-01T00:00:00Z"}, "from 1677-09-21T00:12:44Z to 2262-04-11T23:47:16Z"},
        {{"--clock", "9999-12-31T23:59:59Z"}, "not \"9999-12-31T23:59:59Z\""},
        {{"--script", "run.txt"}, "--script works only with --headless"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--bot"}, "--bot works only with --headless"},
        {{"--headless", "--bot=yes"}, "--bot takes no value"},
        {{"--headless", "--bot", "--script", "run.txt"}, "takes no --script"},
        {{"--headless", "--runs", "3"}, "--runs works only with --bot"},
        {{"--headless", "--bot", "--runs", "0"}, "not \"0\""},
        {{"--headless", "--bot", "--runs", "two"}, "not \"two\""},
        {{"--headless", "--bot", "--runs"}, "--runs needs a value"},
        {{"--sound"}, "--sound works only with --headless"},
        {{"--headless", "--sound=on"}, "--sound takes no value"},
    };
    for (const Case& c : cases) {
        CommandLine::Parsed p = ParseWords(c.args);
        // A bad line that was accepted fails here as well, since no fragment is found in an empty
        // error.
        EXPECT_NE(p.error.find(c.fragment), std::string::npos) << "got: " << p.error;
    }
}

TEST(CommandLineTest, HelpWinsAndDocumentsEveryScriptCommand) {
    EXPECT_TRUE(ParseWords({"--help"}).options.help);
    EXPECT_TRUE(ParseWords({"-h", "--script", "x"}).options.help);
    // The same --script without --headless is an error in the table above; asking for help
    // suppresses it.
    EXPECT_EQ(ParseWords({"-h", "--script", "x"}).error, "");
    const std::string usage = CommandLine::Usage();
    for (const char* word :
         {"--headless", "--seed",  "--data-dir", "--clock",  "--script", "click",          "pointer",
          "stick",      "release", "key",        "wait",     "frames",   "clock +SECONDS", "text",
          "dump",       "state",   "screenshot", "quit",     "F11",      "--bot",          "--runs",
          "--sound",    "--cloud", "settle",     "chmod 600"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}

TEST(CommandLineTest, TheCloudTakesAnAddressOrAFolder) {
    // The text is kept as typed, including the slash at the end, and an address and a folder go
    // into the same option.
    EXPECT_EQ(ParseWords({"--cloud", "https://dav.example.org/fm/"}).options.cloud,
              "https://dav.example.org/fm/");
    EXPECT_EQ(ParseWords({"--headless", "--bot", "--cloud=/srv/sync"}).options.cloud, "/srv/sync");
    EXPECT_EQ(ParseWords({"--headless"}).options.cloud, "");
    EXPECT_EQ(ParseWords({"--cloud"}).error, "--cloud needs a value");
}

TEST(CommandLineTest, DefaultDataFolder) {
    // The first argument is the data folder's parent and wins when set. Empty counts as unset,
    // like null, and then the path is built under the home folder. With neither, the result is a
    // relative path, so it depends on the working directory.
    EXPECT_EQ(CommandLine::DefaultDataDir("/x/data", "/home/p"), std::filesystem::path("/x/data/fablemoor"));
    EXPECT_EQ(CommandLine::DefaultDataDir("", "/home/p"),
              std::filesystem::path("/home/p/.local/share/fablemoor"));
    EXPECT_EQ(CommandLine::DefaultDataDir(nullptr, "/home/p"),
              std::filesystem::path("/home/p/.local/share/fablemoor"));
    EXPECT_EQ(CommandLine::DefaultDataDir(nullptr, nullptr), std::filesystem::path("fablemoor-data"));
}

} // namespace
} // namespace fm
