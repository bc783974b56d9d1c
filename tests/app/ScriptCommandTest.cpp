/*
 * Checks ScriptCommand::Parse, which turns one line of a script into a command or an error text.
 * Three outcomes are told apart: a good line gives a command and an empty error, a bad line gives
 * an error and no command, and a blank line or a comment gives neither, so a caller has to look at
 * both fields. Most tests walk through a table and name the line in their failure messages. No
 * scene is needed, because parsing does not look up whether a named object exists.
 */
#include "app/ScriptCommand.h"

#include <gtest/gtest.h>
#include <string>

namespace fm {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptCommandTest, GoodLines) {
    struct Case {
        const char* line;
        Kind kind;
        std::string argument;
        Vector2 position;
        float seconds;
        // Holds the number of frames for a frames command, but whole seconds for a clock command.
        long count;
    };
    // A name is the rest of the line, so it may hold spaces; blanks around it and a trailing
    // carriage return are dropped. The plus sign of clock is optional. The values 86400 and
    // 5184000 are the largest allowed: a day in seconds, and the same day at 60 frames a second.
    const Case cases[] = {
        {"click StageStartBtn", Kind::Click, "StageStartBtn", {}, 0, 0},
        {"  click Canvas/Menu Panel/Start  \r", Kind::Click, "Canvas/Menu Panel/Start", {}, 0, 0},
        {"pointer down 10 -20.5", Kind::Pointer, "", {10, -20.5f}, 0, 0},
        {"stick 1 0", Kind::Stick, "", {1, 0}, 0, 0},
        {"stick -0.5 .5", Kind::Stick, "", {-0.5f, 0.5f}, 0, 0},
        {"release", Kind::Release, "", {}, 0, 0},
        {"key Escape", Kind::Key, "Escape", {}, 0, 0},
        {"wait 2.5", Kind::Wait, "", {}, 2.5f, 0},
        {"wait 0", Kind::Wait, "", {}, 0, 0},
        {"frames 120", Kind::Frames, "", {}, 0, 120},
        {"wait 86400", Kind::Wait, "", {}, 86400, 0},
        {"frames 5184000", Kind::Frames, "", {}, 0, 5184000},
        {"clock +3600", Kind::Clock, "", {}, 0, 3600},
        {"clock 60", Kind::Clock, "", {}, 0, 60},
        {"text Canvas/TopBar/Gold Text", Kind::Text, "Canvas/TopBar/Gold Text", {}, 0, 0},
        {"dump", Kind::Dump, "", {}, 0, 0},
        {"dump Main Camera", Kind::Dump, "Main Camera", {}, 0, 0},
        {"state", Kind::State, "", {}, 0, 0},
        {"screenshot /tmp/a b.png", Kind::Screenshot, "/tmp/a b.png", {}, 0, 0},
        {"quit", Kind::Quit, "", {}, 0, 0},
        {"type CouponText Brightelm", Kind::Type, "CouponText", {}, 0, 0},
    };
    for (const Case& c : cases) {
        ScriptCommand::Parsed p = ScriptCommand::Parse(c.line);
        // Compared first so that a refused line shows the parser's own message; the next check
        // guards the dereferences below it.
        ASSERT_EQ(p.error, "") << c.line;
        ASSERT_TRUE(p.command) << c.line;
        EXPECT_EQ(p.command->kind, c.kind) << c.line;
        // Fields that a command does not use are compared as well, so they must keep their empty
        // or zero defaults.
        EXPECT_EQ(p.command->argument, c.argument) << c.line;
        EXPECT_EQ(p.command->position, c.position) << c.line;
        EXPECT_FLOAT_EQ(p.command->seconds, c.seconds) << c.line;
        EXPECT_EQ(p.command->count, c.count) << c.line;
    }
}

TEST(ScriptCommandTest, TypeTakesTheRestOfTheLineAsTheText) {
    struct Case {
        const char* line;
        const char* name;
        const char* typed;
    };
    // The name ends at the first blank, unlike in click or text, so a path with spaces cannot be
    // given here. Blanks before and after the typed text are dropped, while the one inside "two
    // words" stays.
    const Case cases[] = {
        {"type CouponText Brightelm", "CouponText", "Brightelm"},
        {"type Canvas/CouponRow/CouponText  two words  ", "Canvas/CouponRow/CouponText", "two words"},
        {"type CouponText 쿠폰", "CouponText", "쿠폰"},
        {"type CouponText", "CouponText", ""}, // clears the field
    };
    for (const Case& c : cases) {
        ScriptCommand::Parsed p = ScriptCommand::Parse(c.line);
        ASSERT_TRUE(p.command) << c.line << ": " << p.error;
        EXPECT_EQ(p.command->argument, c.name) << c.line;
        EXPECT_EQ(p.command->typed, c.typed) << c.line;
    }
    // The text may be left out, but the name may not.
    EXPECT_NE(ScriptCommand::Parse("type").error.find("expected: type NAME|PATH TEXT"), std::string::npos);
}

// The table of good lines compares only a pointer's position, so the three event types are checked
// here.
TEST(ScriptCommandTest, PointerKinds) {
    EXPECT_EQ(ScriptCommand::Parse("pointer down 0 0").command->pointer, PointerEvent::Type::Down);
    EXPECT_EQ(ScriptCommand::Parse("pointer drag 0 0").command->pointer, PointerEvent::Type::Drag);
    EXPECT_EQ(ScriptCommand::Parse("pointer up 0 0").command->pointer, PointerEvent::Type::Up);
}

TEST(ScriptCommandTest, BlankLinesAndCommentsAreNothing) {
    // The # may follow blanks, and whatever stands after it is ignored, even a valid command.
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   #click Start"}) {
        ScriptCommand::Parsed p = ScriptCommand::Parse(line);
        EXPECT_FALSE(p.command) << line;
        EXPECT_EQ(p.error, "") << line;
    }
}

TEST(ScriptCommandTest, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    // Command names are case-sensitive, so "Click" is unknown. Numbers fail in two ways: "soon"
    // and "nan" are not accepted as numbers, while 1e30 and 99999999999 are read as numbers and
    // refused for their size, with a message that names the limit.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"Click Start", "unknown command \"Click\""},
        {"click", "missing argument, expected: click NAME|PATH"},
        {"text", "missing argument, expected: text PATH"},
        {"screenshot", "missing argument, expected: screenshot FILE"},
        {"pointer down 1", "missing argument, expected: pointer down|drag|up X Y"},
        {"pointer press 1 2", "pointer needs down, drag or up, not \"press\""},
        {"pointer up 1 y", "pointer needs two numbers"},
        {"stick 1", "missing argument, expected: stick X Y"},
        {"stick 1 2 3", "too many arguments, expected: stick X Y"},
        {"stick nan 0", "stick needs two numbers"},
        {"release now", "too many arguments, expected: release"},
        {"key", "missing argument, expected: key NAME"},
        {"wait", "missing argument, expected: wait SECONDS"},
        {"wait -1", "wait needs a number of seconds of at least 0"},
        {"wait soon", "wait needs a number"},
        {"frames 2.5", "frames needs a whole number"},
        {"frames -1", "frames needs a whole number"},
        {"wait 600000", "wait takes at most 86400 seconds (a day of game time)"},
        {"wait 1e30", "wait takes at most 86400 seconds"},
        {"frames 99999999999", "frames takes at most 5184000 frames (a day at 60 frames a second)"},
        {"clock -60", "clock needs whole seconds to move forward"},
        {"clock +1.5", "clock needs whole seconds"},
        {"state now", "too many arguments, expected: state"},
        {"quit 0", "too many arguments, expected: quit"},
    };
    for (const Case& c : cases) {
        ScriptCommand::Parsed p = ScriptCommand::Parse(c.line);
        EXPECT_FALSE(p.command) << c.line;
        // Only a part of the message is compared, so a case can leave out the wording around it.
        EXPECT_NE(p.error.find(c.fragment), std::string::npos) << c.line << " gave: " << p.error;
    }
}

} // namespace
} // namespace fm
