#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/system/Clock.h"

namespace fm {

// What the game was started with: `fablemoor [--headless] [--seed N] [--data-dir DIR] [--clock ISO-UTC]
// [--script FILE|- | --bot [--runs N]] [--sound] [--cloud URL|FOLDER] [--help]`.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<uint32_t> seed;
    std::filesystem::path dataDir; // empty: the default data folder
    std::optional<Clock::TimePoint> clock;
    std::string script = "-"; // headless only; "-" reads standard input
    bool bot = false;         // headless only: the bot plays instead of a script
    int runs = 1;             // the bot's runs
    bool sound = false;       // headless only: mix the sound on the SDL audio device, in real time
    std::string cloud; // where the saved games go; empty: the config file's, else the data folder's cloud/

    struct Parsed;
    // The arguments after the program's name; a bad one is named in the error.
    static Parsed Parse(std::span<const std::string_view> args);
    static std::string Usage();
    // $XDG_DATA_HOME/fablemoor, else $HOME/.local/share/fablemoor (unset or empty values are skipped),
    // else ./fablemoor-data.
    static std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);
};

struct CommandLine::Parsed {
    CommandLine options;
    std::string error; // empty when the command line is good
};

} // namespace fm
