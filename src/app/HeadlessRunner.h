#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/sdl/SdlScreenshot.h"

namespace fm {

class Clock;
class DebugLog;
class FramePacer;
class Scene;
struct ScriptCommand;

// The automation mode: runs a line script against a scene with a fixed frame time of 1/60 s. What the
// commands print goes to `out`; a bad line stops the run with a message naming it on `err`.
class HeadlessRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    HeadlessRunner(Scene& scene, Clock& clock, std::filesystem::path assetFolder, DebugLog& log,
                   std::ostream& out);

    // 0 when the script ends or quits, 1 after a bad line or when the script cannot be read to its end.
    int Run(std::istream& script, std::string_view scriptName, std::ostream& err);
    // Carries out one command: empty when it worked, otherwise what went wrong.
    std::string Execute(const ScriptCommand& command);
    bool quit() const { return _quit; }
    // Runs frames until the game services have answered every request, also those that the answers lead
    // to; false when they still work after `kSettleSeconds` of real time.
    static constexpr double kSettleSeconds = 30.0;
    static bool Settle(Scene& scene, const std::function<void()>& frame);
    // With a pacer the frames run in real time (for sound played on a device); none by default.
    void SetPacer(FramePacer* pacer) { _pacer = pacer; }

private:
    void Frame();

    Scene& _scene;
    Clock& _clock;
    std::ostream& _out;
    DebugLog& _log;
    SdlScreenshot _screenshot;
    bool _quit = false;
    FramePacer* _pacer = nullptr;
};

} // namespace fm
