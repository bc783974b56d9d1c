/*
 * Parses the command line and plays the game either headless, from a script or with a bot, or in
 * an SDL window. Both modes build a World, open its game services, choose an audio backend and
 * hand all of it to a Scene, which gets its content and is loaded before anything plays it. The
 * scene works on objects owned by the World and the mode's function, so they are declared before
 * it and destroyed after it. The failures caught here exit with 2 for bad arguments, an unreadable
 * script or unusable cloud settings, and with 1 for a missing window.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/scene/GameServices.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/Random.h"
#include "engine/system/SqlitePreferenceStore.h"

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptCommand.h"
#include "app/WindowedGame.h"
#include "content/GameScene.h"
#include "platform/Host.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/headless/NullAudioBackend.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using namespace fm;

const std::filesystem::path kSoundFolder = std::filesystem::path(FABLEMOOR_ASSET_DIR) / "sounds";
// A cloud request gives up after this long; the game's own wait for a cloud load is as long.
constexpr long kCloudRequestSeconds = 10;

// Every log line goes to standard output, warnings marked.
DebugLog StandardOutputLog() {
    DebugLog log;
    // The sink captures nothing, so it stays valid when the log is returned. std::endl flushes
    // after each line, so the output is up to date even if the process dies.
    log.SetSink([](std::string_view line, bool warning) {
        std::cout << (warning ? "warning: " : "") << line << std::endl;
    });
    return log;
}

// A folder given in the options wins over the environment. getenv returns null for an unset
// variable, and that null is passed on as it is.
std::filesystem::path DataDir(const CommandLine& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    return CommandLine::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// The parts of the outside world both modes share; the log comes first, so the store can report to it.
struct World {
    World(const CommandLine& options, uint32_t defaultSeed)
        : random(options.seed.value_or(defaultSeed)), prefs(DataDir(options) / "prefs.sqlite", log) {
        if (options.clock) clock.SetFixed(*options.clock);
    }

    // The sign-in and the saved games; false, with the reason on standard error, when the cloud settings
    // cannot be used.
    bool OpenGameServices(const CommandLine& options) {
        // Settings come in layers: the defaults, then the config file's settings in their place,
        // then the command line, which replaces the URL alone. With URL A in the file and B in the
        // options, B is used along with the file's other settings.
        CloudSettings settings;
        const auto file =
            CloudSettings::DefaultConfigFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
        if (!file.empty()) {
            CloudSettings::Loaded loaded = CloudSettings::ReadConfigFile(file);
            if (!loaded.error.empty()) {
                std::cerr << "fablemoor: " << loaded.error << "\n";
                return false;
            }
            if (loaded.settings) settings = *loaded.settings;
        }
        if (!options.cloud.empty()) settings.url = options.cloud;
        std::string error;
        games = settings.MakeServices(DataDir(options), kCloudRequestSeconds, error);
        if (!games) std::cerr << "fablemoor: " << error << "\n";
        return games != nullptr;
    }

    // Call it after OpenGameServices has succeeded: until then games is null. The pointer handed
    // out is borrowed, so the World must outlive whatever uses it.
    Services services(AudioBackend& audio, UrlOpener& urls) {
        return {log, random, clock, prefs, audio, urls, games.get()};
    }

    DebugLog log = StandardOutputLog();
    Random random;
    Clock clock;
    SqlitePreferenceStore prefs;
    std::unique_ptr<GameServices> games;
};

int RunHeadless(const CommandLine& options) {
    std::ifstream file;
    bool fromStdin = options.script == "-";
    if (!fromStdin) {
        // A folder opens like a file on some systems and then reads as empty, which would run nothing.
        std::error_code error;
        // The error_code overload does not throw: a missing path counts as no folder, and the
        // failed open below reports it.
        const bool folder = std::filesystem::is_directory(options.script, error);
        if (!folder) file.open(options.script);
        // A folder is never opened, so the stream shows no failure for it and needs its own test.
        if (folder || !file) {
            std::cerr << "fablemoor: cannot read the script \"" << options.script << "\""
                      << (folder ? ": it is a folder" : "") << "\n";
            return 2;
        }
    }
    // Without a seed in the options a headless run uses 1, so repeated runs start from the same
    // seed; the windowed game draws a new one.
    World world(options, 1);
    if (!world.OpenGameServices(options)) return 2;
    // Silent by default, with the clips' true lengths; --sound mixes on the SDL device in real time.
    NullAudioBackend silence(kSoundFolder);
    std::optional<SdlAudioBackend> sound;
    if (options.sound) sound.emplace(world.log, kSoundFolder);
    // If the device does not open, the scene plays to the silent backend. The pacer below follows
    // the option alone, so it is still used then.
    AudioBackend& audio = sound && sound->open() ? static_cast<AudioBackend&>(*sound) : silence;
    FramePacer pacer;
    FramePacer* pace = options.sound ? &pacer : nullptr;
    LoggingUrlOpener urls(world.log);
    Scene scene(world.services(audio, urls));
    scene.SetContent(BuildGameScene);
    scene.LoadScene();
    if (options.bot) {
        scene.NeverDrawn(); // the bot only plays: nothing takes a screenshot or dumps the scene
        Bot bot(scene, std::cout, std::cerr);
        bot.SetPacer(pace);
        // Depends on the command line's URL only; one that comes from the config file does not
        // turn this on.
        bot.SetSignIn(!options.cloud.empty());
        const auto started = std::chrono::steady_clock::now();
        const int code = bot.Play(options.runs);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double played = scene.time().time;
        // For example, 600 s of game time played in 5 s prints 120x real time; a wall time of zero
        // prints 0 instead of dividing by it.
        std::cout << "bot: " << played << " s of game time in " << wall << " s ("
                  << (wall > 0 ? played / wall : 0.0) << "x real time)" << std::endl;
        return code;
    }
    HeadlessRunner runner(scene, world.clock, FABLEMOOR_ASSET_DIR, world.log, std::cout);
    runner.SetPacer(pace);
    return runner.Run(fromStdin ? std::cin : file, fromStdin ? "stdin" : options.script, std::cerr);
}

int RunWindowed(const CommandLine& options) {
    World world(options, std::random_device{}());
    if (!world.OpenGameServices(options)) return 2;
    SdlWindow window(world.log);
    // Tested before ok(), so a missing display gets its own message with the hint about
    // --headless.
    if (window.noDisplay()) {
        std::cerr << "fablemoor: no display; use --headless for automation\n";
        return 1;
    }
    if (!window.ok()) {
        std::cerr << "fablemoor: cannot open the game window (see the log above)\n";
        return 1;
    }
    SdlAudioBackend sound(world.log, kSoundFolder);
    NullAudioBackend silence(kSoundFolder);
    SdlUrlOpener urls(world.log);
    AudioBackend& audio = sound.open() ? static_cast<AudioBackend&>(sound) : silence;
    // Set before the scene loads, so a commit made during loading reaches the host too.
    world.prefs.SetOnCommit(&Host::DataFolderChanged);
    Scene scene(world.services(audio, urls));
    scene.SetContent(BuildGameScene);
    scene.LoadScene();

    // The automation commands of --headless, for a page's scripts (the desktop offers none).
    std::ostringstream printed;
    HeadlessRunner automation(scene, world.clock, FABLEMOOR_ASSET_DIR, world.log, printed);
    // The callback refers to locals of this function, so it may run only while the game does.
    // Clearing the buffer first limits the output to this command's. A line that fails to parse is
    // not executed and its error is returned; one with neither error nor command does nothing.
    Host::OfferAutomation([&](std::string_view line, std::string& output) {
        printed.str({});
        ScriptCommand::Parsed parsed = ScriptCommand::Parse(line);
        std::string error = parsed.error;
        if (error.empty() && parsed.command) error = automation.Execute(*parsed.command);
        output = printed.str();
        return error;
    });

    // The loop takes the SDL backend itself, not the chosen audio, because it pauses the device
    // when the window loses the focus.
    WindowedGame game(scene, window, sound, FABLEMOOR_ASSET_DIR, world.log);
    return game.Run();
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program's name. The views point into argv, which lasts as long as the process.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    CommandLine::Parsed parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        std::cerr << "fablemoor: " << parsed.error << "\nTry 'fablemoor --help'.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    return parsed.options.headless ? RunHeadless(parsed.options) : RunWindowed(parsed.options);
}
