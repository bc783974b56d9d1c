/*
 * Turns one line of text into a command or an error message, without touching a scene. Parse trims
 * the line, splits off the first word as the verb and tries the known verbs in turn; the matching
 * branch checks its arguments and fills in the fields its kind uses. Trim and Words return views
 * into the caller's line, while the command keeps its own string copies and so outlives that line.
 */
#include "app/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "game/persistence/NumberText.h"

namespace fm {

namespace {

// The '\r' in the set lets scripts with Windows line endings parse. For "  key A " begin is 2 and
// end is 6, so 5 characters remain; a line of blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
    size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// Runs of blanks count as one gap, so no word is empty. After the last word `at` becomes npos, and
// searching from there finds nothing, which ends the loop.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while ((at = s.find_first_not_of(" \t", at)) != std::string_view::npos) {
        size_t end = s.find_first_of(" \t", at);
        words.push_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end;
    }
    return words;
}

std::optional<float> Number(std::string_view text) {
    // The save texts' reader, less the leading "+" it also takes.
    std::optional<float> value = text.empty() || text.front() == '+' ? std::nullopt : ParseFloat(text);
    // NaN has to be refused here: it would pass later range checks such as `*s < 0.0f`, because
    // comparisons with it are false.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The number must fill the whole text: "12x" stops at the x and is refused. from_chars takes a
// leading minus but no plus, and a value too big for a long gives an error, not a wrapped number.
std::optional<long> Whole(std::string_view text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A day of game time is far longer than any scripted scene needs, and short enough that a typo in a
// number ends with a message instead of a run that never finishes.
constexpr float kMaxWaitSeconds = 86400.0f;
// The same day counted in frames: 86400 * 60 = 5184000. The limits are spelled out in the messages
// of wait and frames, so change them together.
constexpr long kMaxFrames = 86400L * 60;

} // namespace

// Success sets only the command and failure only the error, since each branch returns as soon as
// one of them is written.
ScriptCommand::Parsed ScriptCommand::Parse(std::string_view rawLine) {
    Parsed result;
    std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == '#') return result;

    // For a verb on its own gap is npos: the first substr then takes the whole line, and rest
    // stays empty.
    size_t gap = line.find_first_of(" \t");
    std::string_view verb = line.substr(0, gap);
    std::string_view rest = gap == std::string_view::npos ? std::string_view{} : Trim(line.substr(gap));
    // Commands with a fixed number of arguments use these words; those whose argument may hold
    // blanks use rest.
    std::vector<std::string_view> args = Words(rest);
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    auto ok = [&](ScriptCommand c) {
        result.command = std::move(c);
        return result;
    };
    // Writes the error itself, so a caller only has to return result. "pointer down 5" has two
    // words of three and reports a missing argument with the usage.
    auto expect = [&](size_t count, const char* usage) -> bool {
        if (args.size() == count) return true;
        result.error = std::string(args.size() < count ? "missing argument" : "too many arguments") +
                       ", expected: " + usage;
        return false;
    };

    ScriptCommand c;
    if (verb == "click" || verb == "text" || verb == "screenshot") {
        c.kind = verb == "click" ? Kind::Click : verb == "text" ? Kind::Text : Kind::Screenshot;
        if (rest.empty())
            return fail(std::string("missing argument, expected: ") + std::string(verb) +
                        (verb == "screenshot" ? " FILE"
                         : verb == "click"    ? " NAME|PATH"
                                              : " PATH"));
        // The whole rest is one argument, so a name or file may contain blanks: "click Main Menu"
        // asks for "Main Menu".
        c.argument = std::string(rest);
        return ok(c);
    }
    if (verb == "type") {
        c.kind = Kind::Type;
        if (rest.empty()) return fail("missing argument, expected: type NAME|PATH TEXT");
        // Unlike click, the name ends at the first blank, because the text follows it. Blanks
        // inside the text are kept, those around it are lost, and a name alone types an empty
        // text.
        size_t nameEnd = rest.find_first_of(" \t");
        c.argument = std::string(rest.substr(0, nameEnd));
        if (nameEnd != std::string_view::npos) c.typed = std::string(Trim(rest.substr(nameEnd)));
        return ok(c);
    }
    if (verb == "dump") {
        c.kind = Kind::Dump;
        // An empty argument is valid here and makes Execute dump the whole scene.
        c.argument = std::string(rest);
        return ok(c);
    }
    if (verb == "pointer") {
        c.kind = Kind::Pointer;
        if (!expect(3, "pointer down|drag|up X Y")) return result;
        if (args[0] == "down")
            c.pointer = PointerEvent::Type::Down;
        else if (args[0] == "drag")
            c.pointer = PointerEvent::Type::Drag;
        else if (args[0] == "up")
            c.pointer = PointerEvent::Type::Up;
        else
            return fail("pointer needs down, drag or up, not \"" + std::string(args[0]) + "\"");
        auto x = Number(args[1]), y = Number(args[2]);
        if (!x || !y) return fail("pointer needs two numbers for X Y");
        c.position = {*x, *y};
        return ok(c);
    }
    if (verb == "stick") {
        c.kind = Kind::Stick;
        if (!expect(2, "stick X Y")) return result;
        auto x = Number(args[0]), y = Number(args[1]);
        if (!x || !y) return fail("stick needs two numbers for X Y");
        c.position = {*x, *y};
        return ok(c);
    }
    if (verb == "key") {
        c.kind = Kind::Key;
        if (!expect(1, "key NAME")) return result;
        // Any single word is accepted here; the name is not checked before Execute hands it to the
        // input.
        c.argument = std::string(args[0]);
        return ok(c);
    }
    if (verb == "background") {
        c.kind = Kind::Background;
        if (!expect(1, "background on|off")) return result;
        if (args[0] != "on" && args[0] != "off")
            return fail("background needs on or off, not \"" + std::string(args[0]) + "\"");
        c.argument = std::string(args[0]);
        return ok(c);
    }
    if (verb == "wait") {
        c.kind = Kind::Wait;
        if (!expect(1, "wait SECONDS")) return result;
        auto s = Number(args[0]);
        if (!s || *s < 0.0f) return fail("wait needs a number of seconds of at least 0");
        if (*s > kMaxWaitSeconds) return fail("wait takes at most 86400 seconds (a day of game time)");
        c.seconds = *s;
        return ok(c);
    }
    if (verb == "hold") {
        c.kind = Kind::Hold;
        if (!expect(2, "hold NAME SECONDS")) return result;
        auto s = Number(args[1]);
        if (!s || *s < 0.0f) return fail("hold needs a number of seconds of at least 0");
        c.argument = std::string(args[0]);
        c.seconds = *s;
        return ok(c);
    }
    if (verb == "frames") {
        c.kind = Kind::Frames;
        if (!expect(1, "frames N")) return result;
        auto n = Whole(args[0]);
        // Tested first, so that a number over the limit gets the message naming it. Text that is
        // no whole number, or too big for a long, has no value and falls to the next check.
        if (n && *n > kMaxFrames)
            return fail("frames takes at most 5184000 frames (a day at 60 frames a second)");
        if (!n || *n < 0) return fail("frames needs a whole number of at least 0");
        c.count = *n;
        return ok(c);
    }
    if (verb == "clock") {
        c.kind = Kind::Clock;
        if (!expect(1, "clock +SECONDS")) return result;
        std::string_view amount = args[0];
        // Whole refuses a plus sign, so one is cut off here: "+3600" and "3600" mean the same.
        // "++5" still fails in Whole, and "+-5" is caught as negative.
        if (amount.starts_with('+')) amount.remove_prefix(1);
        auto n = Whole(amount);
        if (!n || *n < 0) return fail("clock needs whole seconds to move forward, like +3600");
        c.count = *n;
        return ok(c);
    }
    // The verbs without arguments share this table; a new one needs an entry here, a Kind and a
    // case in Execute.
    const std::pair<std::string_view, Kind> bare[] = {{"release", Kind::Release},
                                                      {"state", Kind::State},
                                                      {"stats", Kind::Stats},
                                                      {"settle", Kind::Settle},
                                                      {"quit", Kind::Quit}};
    for (const auto& [name, kind] : bare) {
        if (verb != name) continue;
        if (!args.empty()) return fail(std::string("too many arguments, expected: ") + std::string(name));
        c.kind = kind;
        return ok(c);
    }
    // Verbs are matched exactly, so "Click" with a capital ends up here too.
    return fail("unknown command \"" + std::string(verb) + "\"");
}

} // namespace fm
