/*
 * Stores the latest runs as text and reads them back, samples a value over a run, and shrinks a
 * list of values to chart columns. Encode and Decode must agree on the separators: Decode splits
 * by them, drops a run that fails a check and passes the others through Add, which keeps the
 * limit.
 */
#include "game/data/RunHistory.h"

#include <algorithm>
#include <charconv>

namespace fm {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find(separator, at);
        if (end == std::string_view::npos) end = text.size();
        // Empty pieces are skipped, so a trailing or doubled separator adds nothing. The pieces
        // are views into the text and must not outlive it.
        if (end > at) parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

bool ReadInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be a number: "12x" stops at the x and is refused, as is a value too big
    // for an int.
    return ec == std::errc{} && end == text.data() + text.size();
}

bool IsSoldierClass(int type) {
    return type >= static_cast<int>(SoldierType::Gunner1) && type <= static_cast<int>(SoldierType::Witch1) &&
           type % 1000 == 1;
}

// One stored run, or false when any part of it is malformed or out of range.
bool DecodeRun(std::string_view text, RunSummary& run) {
    std::vector<std::string_view> fields = Split(text, ' ');
    if (fields.size() != 4) return false;
    if (!ReadInt(fields[0], run.stage) || !ReadInt(fields[2], run.silver) || !ReadInt(fields[3], run.gold))
        return false;
    if (run.stage < 1 || run.silver < 0 || run.gold < 0) return false;
    // Encode writes "-" for no kills, since Split would drop an empty field and leave three fields
    // instead of four.
    if (fields[1] == "-") return true;
    for (std::string_view entry : Split(fields[1], ',')) {
        size_t colon = entry.find(':');
        int type = 0, count = 0;
        if (colon == std::string_view::npos || !ReadInt(entry.substr(0, colon), type) ||
            !ReadInt(entry.substr(colon + 1), count) || !IsSoldierClass(type) || count < 0) {
            return false;
        }
        // An eighth entry refuses the whole run; kLongestText counts on seven at most.
        if (run.kills.size() == 7) return false;
        run.kills.emplace_back(static_cast<SoldierType>(type), count);
    }
    return true;
}

} // namespace

void RunHistory::Add(RunSummary run) {
    _runs.push_back(std::move(run));
    if (_runs.size() > kKept) _runs.erase(_runs.begin(), _runs.end() - kKept);
}

// Covers only the kept runs, and is 0 when there are none.
int RunHistory::BestStage() const {
    int best = 0;
    for (const RunSummary& run : _runs)
        best = std::max(best, run.stage);
    return best;
}

std::string RunHistory::Encode() const {
    std::string text;
    for (const RunSummary& run : _runs) {
        if (!text.empty()) text += ';';
        text += std::to_string(run.stage);
        text += ' ';
        if (run.kills.empty()) text += '-';
        for (size_t i = 0; i < run.kills.size(); ++i) {
            if (i > 0) text += ',';
            text += std::to_string(static_cast<int>(run.kills[i].first));
            text += ':';
            text += std::to_string(run.kills[i].second);
        }
        text += ' ';
        text += std::to_string(run.silver);
        text += ' ';
        text += std::to_string(run.gold);
    }
    return text;
}

RunHistory RunHistory::Decode(std::string_view text) {
    RunHistory history;
    if (text.size() > kLongestText) return history;
    for (std::string_view entry : Split(text, ';')) {
        RunSummary run;
        if (DecodeRun(entry, run)) history.Add(std::move(run));
    }
    return history;
}

void RunTrace::Clear() {
    _interval = _firstInterval;
    _untilNext = 0.0f;
    _samples.clear();
}

// The interval must be above zero, or the loop would not end. A step longer than the interval
// records the same value more than once.
void RunTrace::Advance(float seconds, int value) {
    while (_untilNext <= 0.0f) {
        _samples.push_back(value);
        _untilNext += _interval;
        // At an interval of 1 the 240th sample falls at second 239; halving keeps seconds 0, 2 and
        // so on up to 238, and the next sample is due at 240.
        if (_samples.size() < kLongest) continue;
        for (size_t i = 0; 2 * i < _samples.size(); ++i)
            _samples[i] = _samples[2 * i];
        // The last sample kept is one interval before the one just due, at the doubled interval.
        _samples.resize((_samples.size() + 1) / 2);
        _interval *= 2.0f;
    }
    _untilNext -= seconds;
}

ChartColumns ColumnsOf(const std::vector<int>& values, size_t columns) {
    ChartColumns chart;
    if (values.empty() || columns == 0) return chart;
    const size_t count = std::min(columns, values.size());
    std::vector<int> tops(count, 0);
    for (size_t i = 0; i < values.size(); ++i) {
        // With no more columns than values, each column gets at least one: five values in two
        // columns split as three and two.
        size_t column = i * count / values.size();
        tops[column] = std::max(tops[column], std::max(values[i], 0));
    }
    chart.top = *std::max_element(tops.begin(), tops.end());
    for (int top : tops)
        chart.heights.push_back(chart.top > 0 ? static_cast<float>(top) / static_cast<float>(chart.top)
                                              : 0.0f);
    return chart;
}

} // namespace fm
