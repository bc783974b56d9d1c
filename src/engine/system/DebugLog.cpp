/*
 * Ordinary lines and warnings both pass through one private write step, which first stores the
 * line if capture is on and then hands it to the sink.
 */
#include "engine/system/DebugLog.h"

#include <cstdio>

namespace fm {

namespace {

void WriteToStderr(std::string_view line, bool warning) {
    // A string_view need not end in a NUL, so the precision limits how much is read.
    std::fprintf(stderr, "%s%.*s\n", warning ? "warning: " : "", static_cast<int>(line.size()), line.data());
}

} // namespace

DebugLog::DebugLog() : _sink(WriteToStderr) {}

void DebugLog::Log(std::string_view line) {
    Write(line, false);
}

void DebugLog::LogWarning(std::string_view line) {
    Write(line, true);
}

void DebugLog::SetSink(Sink sink) {
    // Calling an empty std::function throws std::bad_function_call, so Write relies on the sink
    // never being empty.
    _sink = sink ? std::move(sink) : Sink(WriteToStderr);
}

void DebugLog::SetCapture(bool on) {
    _capture = on;
}

const std::vector<std::string>& DebugLog::captured() const {
    return _captured;
}

bool DebugLog::Contains(std::string_view fragment) const {
    for (const std::string& line : _captured) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void DebugLog::ClearCaptured() {
    _captured.clear();
}

void DebugLog::Write(std::string_view line, bool warning) {
    if (_capture) _captured.push_back((warning ? "warning: " : "") + std::string(line));
    _sink(line, warning);
}

} // namespace fm
