/*
 * Turns the program's arguments into a set of options or one error text, and supplies the default
 * data folder and the help text. Parse walks the arguments once, handing numbers to two strict
 * helpers, and judges combinations of options only after the walk, so their order does not matter.
 * The first problem ends the work, and its message is the whole result a caller should act on.
 * Nothing here reads the environment, touches a file or prints.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace fm {

namespace {

// Accepts the text only when the number uses all of it: "20" gives 20, while "20x" stops at the x
// and is refused. Zero, negative numbers and numbers too large for an int are refused as well. The
// command line fuzz target aborts if an error-free parse ever yields fewer than one run.
std::optional<int> ParseRuns(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// The whole 32-bit range counts, zero included: 4294967295 passes and 4294967296 overflows into a
// refusal. Reading into an unsigned type makes from_chars reject a minus sign instead of wrapping
// the number round.
std::optional<uint32_t> ParseSeed(std::string_view text) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

// An empty list is valid and leaves each option at its default. When an option is repeated, the
// last value stands. After an error the options may be half filled, so check the error first.
// Values are copied into the result, so the argument texts need not outlive the call.
CommandLine::Parsed CommandLine::Parse(std::span<const std::string_view> args) {
    Parsed result;
    CommandLine& o = result.options;
    // These flags remember that the option was written at all, which its value cannot show:
    // "--runs 1" without --bot must fail even though 1 is also the default.
    bool scriptGiven = false;
    bool runsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Splits at the first equals sign, so "--data-dir=/tmp/a=b" gives the value "/tmp/a=b".
        // Only long options are split; "-h=1" stays whole and ends up as an unknown option.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        // Stores the message and hands back the result, so a branch can leave Parse with a single
        // return statement.
        auto fail = [&](std::string message) {
            result.error = std::move(message);
            return result;
        };

        // Help does not stop the walk: a bad argument after it is still reported as an error.
        if (name == "--help" || name == "-h") {
            if (inlineValue) return fail(std::string(name) + " takes no value");
            o.help = true;
            continue;
        }
        if (name == "--headless") {
            if (inlineValue) return fail("--headless takes no value");
            o.headless = true;
            continue;
        }
        if (name == "--bot") {
            if (inlineValue) return fail("--bot takes no value");
            o.bot = true;
            continue;
        }
        if (name == "--sound") {
            if (inlineValue) return fail("--sound takes no value");
            o.sound = true;
            continue;
        }
        // Everything past this check takes a value. A new option of that kind must be added both
        // here and to the chain below, whose last branch treats whatever is left as --script.
        if (name != "--seed" && name != "--data-dir" && name != "--clock" && name != "--script" &&
            name != "--runs" && name != "--cloud") {
            // A lone "-" names no option, so outside a value position it is reported as an
            // unexpected argument.
            if (arg.starts_with("-") && arg != "-")
                return fail("unknown option \"" + std::string(arg) + "\"");
            return fail("unexpected argument \"" + std::string(arg) + "\"");
        }
        if (!inlineValue) {
            // Advancing the index uses up the value, so the loop does not read it again as an
            // option. The next argument is taken whatever it looks like, which is what lets
            // "--script -" work.
            if (i + 1 >= args.size()) return fail(std::string(name) + " needs a value");
            value = args[++i];
        }
        // Catches both "--seed=" and an empty next argument.
        if (value.empty()) return fail(std::string(name) + " needs a value");

        if (name == "--seed") {
            o.seed = ParseSeed(value);
            if (!o.seed)
                return fail("--seed needs a whole number from 0 to 4294967295, not \"" + std::string(value) +
                            "\"");
        } else if (name == "--runs") {
            std::optional<int> runs = ParseRuns(value);
            if (!runs)
                return fail("--runs needs a whole number of at least 1, not \"" + std::string(value) + "\"");
            o.runs = *runs;
            runsGiven = true;
        } else if (name == "--cloud") {
            // Kept as written; whether it is an address or a folder is not decided here.
            o.cloud = std::string(value);
        } else if (name == "--data-dir") {
            o.dataDir = std::filesystem::path(value);
        } else if (name == "--clock") {
            o.clock = Clock::ParseIsoUtc(value);
            // The limits in the message come from Clock itself, so they follow any change made
            // there.
            if (!o.clock)
                return fail("--clock needs a UTC time like 2026-01-31T12:00:00Z, from " +
                            Clock::FormatIsoUtc(Clock::Earliest()) + " to " +
                            Clock::FormatIsoUtc(Clock::Latest()) + ", not \"" + std::string(value) + "\"");
        } else {
            o.script = std::string(value);
            scriptGiven = true;
        }
    }
    // A request for help skips the combination checks, so "--help --bot" passes without
    // --headless.
    if (o.help) return result;
    // Only the first broken rule is reported: "--bot --runs 3" alone complains about the missing
    // --headless, not about the runs.
    if (scriptGiven && !o.headless)
        result.error = "--script works only with --headless";
    else if (o.bot && !o.headless)
        result.error = "--bot works only with --headless";
    else if (o.bot && scriptGiven)
        result.error = "--bot plays by itself and takes no --script";
    else if (runsGiven && !o.bot)
        result.error = "--runs works only with --bot";
    else if (o.sound && !o.headless)
        result.error = "--sound works only with --headless (the window always has its sound)";
    return result;
}

// Null and empty both count as unset. With no first folder and "/home/me" as the second, the
// result is "/home/me/.local/share/fablemoor"; with neither, it is a folder relative to the
// working directory.
std::filesystem::path CommandLine::DefaultDataDir(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / "fablemoor";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "fablemoor";
    return "fablemoor-data";
}

// A raw string, so line breaks and the backslashes in the examples are printed exactly as they
// stand. The ranges and defaults are written out by hand and must be changed together with the
// checks in Parse, as must the bot's hour with its limit of 3600 seconds.
std::string CommandLine::Usage() {
    return R"(Usage: fablemoor [OPTIONS]

Fablemoor, a defence game: hold the tower in the middle of the field against waves of monsters.

Without options the game opens its window (portrait 540x960, resizable; F11 toggles fullscreen).
Mouse or touch press the buttons and steer the squad with the on-screen stick; WASD, the arrow keys
and a gamepad's left stick or d-pad steer as well. The game pauses while its window is not focused.

Options:
  --headless          Run the game without a window or sound device, driven by a script (below).
  --seed N            Seed of the random source (0 to 4294967295). Default: 1 with --headless,
                      a fresh seed otherwise.
  --data-dir DIR      Folder of the player's data (prefs.sqlite, cloud/). Default:
                      $XDG_DATA_HOME/fablemoor, or ~/.local/share/fablemoor.
  --clock ISO-UTC     Fix the game's UTC clock at this time, e.g. 2026-01-31T12:00:00Z (1677-09-21 to
                      2262-04-11); it then moves only with the script's `clock` command. Default: the
                      system clock.
  --script FILE|-     With --headless: the script to run, "-" for standard input (the default).
  --bot               With --headless: instead of a script, a bot plays whole runs (below).
  --runs N            With --bot: how many runs it plays (at least 1). Default: 1.
  --sound             With --headless: play the sound through SDL (SDL_AUDIODRIVER picks the driver;
                      "disk" writes the mix into SDL_DISKAUDIOFILE) and run the frames in real time.
  --cloud URL|FOLDER  Where the cloud save goes once the player signs in: a WebDAV collection
                      (https://host/path/; plain http:// only to this machine) or a folder, e.g. one
                      a sync tool shares. Default: the url in $XDG_CONFIG_HOME/fablemoor/cloud.conf,
                      else the data folder's cloud/. With --bot the bot signs in first.
  -h, --help          Show this help and exit.

Options take their value as the next argument or after "=" (--seed=7).

Cloud settings ($XDG_CONFIG_HOME/fablemoor/cloud.conf, or ~/.config/fablemoor/cloud.conf)
  One setting a line: "url = https://dav.example.org/fablemoor/", "user = NAME", "password = SECRET";
  lines starting with # are skipped. The file must be readable by you alone (chmod 600), or the game
  refuses it. The password is never shown or logged. A --cloud address replaces the file's url.

Automation scripts (--headless)
  One command per line; blank lines and lines starting with # are skipped. The scene advances in
  frames of 1/60 s; every debug log line goes to standard output.

  click NAME|PATH       Click the button on that object, as a tap would (nothing happens when it is
                        not interactable). A bare name finds the active object of that name, a path
                        "A/B/C" walks down the children from a root object.
  type NAME|PATH TEXT   Set the text field on that object to TEXT, the rest of the line, as a player
                        typing it would (the field's length limit applies).
  pointer down|drag|up X Y
                        A pointer event at canvas position X Y (540x960 canvas units, origin at the
                        centre, y up), then one frame.
  stick X Y             Hold the steering vector (X, Y), as the keyboard or a gamepad would.
  release               Let the steering vector go.
  key NAME              Press and let go of a key within one frame (names as SDL writes them: Escape,
                        Return, Up, Down, Left, Right, Tab, Shift+Tab, P, A).
  background on|off     Put the window in the background (the game shows "Paused") or bring it back.
  wait SECONDS          Run frames until that much game time has passed (scaled by the game speed; an
                        error while game time stands still). At most 86400 (a day).
  frames N              Run N frames, at most 5184000 (a day at 60 frames a second).
  clock +SECONDS        Move the UTC clock forward by whole seconds (not past 2262-04-11).
  text PATH             Print the text of that object (or of the first text below it): "PATH: text".
  dump [PATH]           Print the object tree (of the whole scene, or below PATH): names, inactive
                        flags, positions, layers, pictures, texts, fills and buttons.
  state                 Print the player's record and the state of the run.
  screenshot FILE       Draw the current frame (540x960, software renderer, no window) into a PNG file.
  settle                Run frames until the sign-in and the cloud save have answered every request
                        (they work off the game's thread, in real time); an error after 30 s.
  quit                  Stop the script here; the exit code is 0.

  A bad line (an unknown command, a malformed argument, no such object) prints "FILE:LINE: message"
  with the line's text on standard error and ends the run with exit code 1. A bad command line
  exits with code 2.

The bot (--headless --bot)
  Plays as a sensible player would, pressing the same buttons: between runs it spends all its gold on
  base upgrades; in a run it hires whenever silver and population allow, buys the attack upgrade once
  the squad is full, stands still so the squad shoots (it steers only to bring a drifted rally point
  back) and collects the reward when the tower falls. It prints one line per run:
    run 3: stage 7, kills 41, silver 1210, gold 98, base level 4
  (the stage reached, the kills of the squad, the silver left, the gold the run paid and the base level
  it was played with). A run still going after an hour of game time is given up and reported; the exit
  code is then 1. The record is saved in the data folder as in a played game, so use --data-dir to keep
  the bot away from your own save.

Examples:
  printf 'frames 5\ndump\nscreenshot /tmp/f.png\nquit\n' | fablemoor --headless --script -
  fablemoor --headless --seed 7 --clock 2026-01-31T12:00:00Z --data-dir /tmp/fm --script run.txt
  fablemoor --headless --bot --runs 20 --seed 1 --data-dir /tmp/fm-bot
)";
}

} // namespace fm
