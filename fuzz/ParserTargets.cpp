#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptCommand.h"

#include "fuzz/FuzzTargets.h"

namespace fm::fuzz {

namespace {

// A broken promise of a parser: abort, so the fuzzer keeps the input.
void Require(bool holds) {
    if (!holds) std::abort();
}

} // namespace

void ScriptLine(std::string_view input) {
    const ScriptCommand::Parsed parsed = ScriptCommand::Parse(input);
    // A line is a command, an error, or nothing at all (blank or comment), never both.
    Require(!(parsed.command && !parsed.error.empty()));
    if (!parsed.command) return;
    const ScriptCommand& c = *parsed.command;
    Require(c.seconds >= 0.0f && c.seconds <= 86400.0f);
    Require(c.count >= 0);
}

void CommandLineArgs(std::string_view input) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t at = input.find('\n'); at != std::string_view::npos; at = input.find('\n', start)) {
        words.emplace_back(input.substr(start, at - start));
        start = at + 1;
    }
    words.emplace_back(input.substr(start));
    const std::vector<std::string_view> args(words.begin(), words.end());
    const CommandLine::Parsed parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) return;
    Require(parsed.options.runs >= 1);
}

} // namespace fm::fuzz
