#pragma once

#include <span>
#include <string_view>

namespace fm::fuzz {

// Every text the game parses from outside: each target feeds one input to one parser and checks what must
// hold for any input. The fuzzers (scripts/fuzz) and the corpus replay test call the same functions.
void ScriptLine(std::string_view input);      // one automation script line
void CommandLineArgs(std::string_view input); // the command line, one argument per input line
void StoredValue(std::string_view input);     // an encrypted stored or cloud value, and number texts
void RecordLists(std::string_view input);     // the soldier and item list texts of the record

struct Target {
    const char* name; // also the folder of its corpus: fuzz/corpus/<name>/
    void (*run)(std::string_view input);
};

inline constexpr Target kTargets[] = {
    {"script_line", &ScriptLine},
    {"command_line", &CommandLineArgs},
    {"stored_value", &StoredValue},
    {"record_lists", &RecordLists},
};

} // namespace fm::fuzz
