/*
 * Plays an automation script against a scene. Run reads it line by line, ScriptCommand::Parse
 * turns each line into a command, and Execute carries that out through the scene's input, objects
 * and clock. Errors travel back as strings, empty meaning success, and the first one that isn't
 * empty ends the run. Commands that need game time to pass go through Frame, which advances the
 * scene by one fixed step, while Settle also watches real time, because it waits for services to
 * answer.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <thread>

#include "engine/scene/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameServices.h"
#include "engine/scene/InputField.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"

#include "app/FramePacer.h"
#include "app/SceneDump.h"
#include "app/ScriptCommand.h"
#include "content/GameScene.h"

namespace fm {

namespace {

// The pointer a hold presses with: apart from the script's own pointer 0, so a hold never ends its press.
constexpr int kHoldPointer = 7;

} // namespace

// Scene, clock, log and output are held as references, so they must outlive the runner.
HeadlessRunner::HeadlessRunner(Scene& scene, Clock& clock, std::filesystem::path assetFolder, DebugLog& log,
                               std::ostream& out)
    : _scene(scene), _clock(clock), _out(out), _log(log), _screenshot(std::move(assetFolder), log) {}

// The line counter also runs over blank lines and comments, so the number in a message is the
// line's place in the script. `_quit` is tested before the next read, so nothing after a quit is
// taken from the stream.
int HeadlessRunner::Run(std::istream& script, std::string_view scriptName, std::ostream& err) {
    std::string line;
    for (int number = 1; !_quit && std::getline(script, line); ++number) {
        ScriptCommand::Parsed parsed = ScriptCommand::Parse(line);
        std::string error = parsed.error;
        if (error.empty() && parsed.command) error = Execute(*parsed.command);
        if (error.empty()) continue;
        // getline leaves the '\r' of a Windows line ending in place; printed, it would garble the
        // quoted line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Flushed first, so the output of earlier commands stands before the error when both go to
        // the same terminal.
        _out.flush();
        err << scriptName << ':' << number << ": " << error << " (in \"" << line << "\")" << std::endl;
        return 1;
    }
    _out.flush();
    // The end of a script is only its end when nothing failed on the way there.
    if (script.bad()) {
        err << scriptName << ": cannot read the script" << std::endl;
        return 1;
    }
    return 0;
}

// Commands that run no frame, such as a click or a stick, only change state; the scene ticks again
// with the next command that runs frames.
std::string HeadlessRunner::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    auto find = [&](const std::string& name) { return _scene.Find(name); };
    auto noSuchObject = [](const std::string& name) { return "no active object \"" + name + "\""; };

    switch (c.kind) {
    case Kind::Click: {
        _scene.RunPendingStarts();
        GameObject* object = find(c.argument);
        if (!object) return noSuchObject(c.argument);
        auto* button = object->GetComponent<Button>();
        if (!button) return "\"" + c.argument + "\" is not a button";
        // Both cases only leave a note in the log: Click is called all the same and the script
        // goes on.
        if (!button->interactable || !button->enabled())
            _log.Log("click " + c.argument + ": not interactable");
        else if (EventSystem::BlockedByModal(_scene, *object))
            _log.Log("click " + c.argument + ": behind an open panel");
        button->Click();
        return {};
    }
    case Kind::Type: {
        GameObject* object = find(c.argument);
        if (!object) return noSuchObject(c.argument);
        auto* field = object->GetComponent<InputField>();
        if (!field) return "\"" + c.argument + "\" is not a text field";
        field->SetTextAsTyped(c.typed);
        return {};
    }
    case Kind::Pointer:
        _scene.input().QueuePointer({c.pointer, c.position, 0});
        Frame();
        return {};
    case Kind::Stick:
        // As a keyboard or gamepad would give it: never longer than 1.
        _scene.input().SetKeyAxis(c.position.sqrMagnitude() > 1.0f ? c.position.normalized() : c.position);
        return {};
    case Kind::Release: _scene.input().SetKeyAxis({}); return {};
    case Kind::Key:
        // A tap: pressed and let go within the frame.
        _scene.input().PressKey(c.argument);
        _scene.input().ReleaseKey(c.argument);
        Frame();
        return {};
    case Kind::Background:
        // "background on" takes the focus away from the game, hence the negation; "off" gives it
        // back.
        _scene.input().SetFocused(c.argument != "on");
        Frame();
        return {};
    case Kind::Wait: {
        // Measured in game time, not in frames: at time scale 1, `wait 1` takes 60 frames, and
        // `wait 0` runs none. The small tolerance keeps rounding in the summed time from costing
        // an extra frame.
        const double target = _scene.time().time + c.seconds;
        while (_scene.time().time + 1e-5 < target) {
            // Tested on each turn, because a frame run here may itself stop the time, and the loop
            // would then never end.
            if (_scene.time().timeScale <= 0.0f) return "game time stands still (time scale 0); use frames N";
            Frame();
        }
        return {};
    }
    case Kind::Frames:
        for (long i = 0; i < c.count; ++i)
            Frame();
        return {};
    case Kind::Clock:
        if (!_clock.Advance(std::chrono::seconds(c.count)))
            return "clock +" + std::to_string(c.count) + " would move the clock past " +
                   Clock::FormatIsoUtc(Clock::Latest()) + ", the last time it holds";
        return {};
    case Kind::Text: {
        GameObject* object = find(c.argument);
        if (!object) return noSuchObject(c.argument);
        // The search goes on into the children, so a button can be named to read the label below
        // it.
        const Text* text = object->GetComponentInChildren<Text>();
        if (!text) return "\"" + c.argument + "\" shows no text";
        _out << c.argument << ": " << text->text << '\n';
        return {};
    }
    case Kind::Dump: {
        if (c.argument.empty()) {
            _out << DumpTree(_scene);
            return {};
        }
        GameObject* object = find(c.argument);
        if (!object) return noSuchObject(c.argument);
        _out << DumpTree(*object);
        return {};
    }
    case Kind::State: {
        std::string state = DescribeGameState(_scene);
        // An empty state still prints a line break, so the output ends a line in either case.
        _out << state << (state.empty() || state.back() != '\n' ? "\n" : "");
        return {};
    }
    case Kind::Stats: _out << DescribeRunStats(_scene); return {};
    case Kind::Hold: {
        // Pressed where a finger would: the control's centre, through the same hit test as a tap.
        GameObject* object = find(c.argument);
        if (!object) return noSuchObject(c.argument);
        const auto* rect = object->GetComponent<RectTransform>();
        if (!rect) return "\"" + c.argument + "\" is not an interface element";
        // The rectangle's local origin is its pivot, so the centre lies (0.5 - pivot) * size away:
        // pivot (0, 0) and size 200 x 80 give (100, 40), a pivot in the middle gives (0, 0). The
        // matrix then takes that point to the canvas.
        const Vector2 centre =
            EventSystem::CanvasMatrix(object->transform)
                .Apply({(0.5f - rect->pivot.x) * rect->size.x, (0.5f - rect->pivot.y) * rect->size.y});
        _scene.input().QueuePointer({PointerEvent::Type::Down, centre, kHoldPointer});
        Frame();
        // The frame of the press counts as the first: 0.5 s rounds to 30 frames, so 29 follow
        // here. Counting frames instead of game time lets a hold end even when the time scale is
        // 0.
        for (long frames = std::lround(c.seconds / kFrameSeconds); frames > 1; --frames)
            Frame();
        // Let go at the point where the press began, even if the control has moved since.
        _scene.input().QueuePointer({PointerEvent::Type::Up, centre, kHoldPointer});
        Frame();
        return {};
    }
    case Kind::Screenshot:
        _out.flush();
        if (!_screenshot.Save(_scene, c.argument)) return "cannot write the screenshot " + c.argument;
        return {};
    case Kind::Settle:
        // Frame is handed over as the callback, so these frames keep to the pacer too.
        if (!Settle(_scene, [this] { Frame(); }))
            return "the game services are still busy after " +
                   std::to_string(static_cast<int>(kSettleSeconds)) + " s";
        return {};
    case Kind::Quit: _quit = true; return {};
    }
    // Each kind returns from its own case. With no default label, a compiler can warn when a new
    // kind is left out.
    return {};
}

// Static and given its frame step by the caller, so it works without a runner. The deadline is
// checked between frames, so one long frame can overrun it.
bool HeadlessRunner::Settle(Scene& scene, const std::function<void()>& frame) {
    GameServices* games = scene.games();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSettleSeconds);
    // Runs even without game services, and gives work begun by the last command a frame before
    // Idle is asked.
    frame();
    while (games && !games->Idle()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    return true;
}

// All frames of a script pass through here; without a pacer they follow each other as fast as they
// can be computed.
void HeadlessRunner::Frame() {
    _scene.Tick(kFrameSeconds);
    if (_pacer) _pacer->Wait(kFrameSeconds);
}

} // namespace fm
