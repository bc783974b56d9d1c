#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Input.h"

namespace fm {

// One line of an automation script, parsed.
struct ScriptCommand {
    enum class Kind {
        Click,
        Type,
        Pointer,
        Stick,
        Release,
        Key,
        Background,
        Wait,
        Frames,
        Clock,
        Text,
        Dump,
        State,
        Stats,
        Hold,
        Screenshot,
        Settle,
        Quit
    };

    Kind kind = Kind::Quit;
    std::string
        argument; // the object, key or file; for names and paths the rest of the line; background: on|off
    std::string typed; // type: the text, the rest of the line after the name
    PointerEvent::Type pointer = PointerEvent::Type::Down;
    Vector2 position;     // pointer (canvas units) and stick
    float seconds = 0.0f; // wait, hold
    long count = 0;       // frames; clock (seconds)

    struct Parsed;
    // A blank line or a comment gives neither a command nor an error.
    static Parsed Parse(std::string_view line);
};

struct ScriptCommand::Parsed {
    std::optional<ScriptCommand> command;
    std::string error; // empty when the line is good
};

} // namespace fm
