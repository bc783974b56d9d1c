#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/Enums.h"

namespace fm {

// What one finished run came to: the stage reached, the kills of each class in the order of their first
// kill, the silver held at the end and the gold it paid.
struct RunSummary {
    int stage = 0;
    std::vector<std::pair<SoldierType, int>> kills;
    int silver = 0;
    int gold = 0;

    bool operator==(const RunSummary&) const = default;
};

// The summaries of the last runs, oldest first, never more than kKept of them, and their stored text: one
// run after another, separated by ';', each "stage kills silver gold" with the kills as "type:count"
// joined by ','. A stored text that was tampered with or cut short loses its bad entries, not the others.
class RunHistory {
public:
    static constexpr size_t kKept = 20;
    // The longest text a kept history can store: 20 runs of seven classes at most, every number at its
    // widest; longer texts are refused as damaged without being read.
    static constexpr size_t kLongestText = kKept * (3 * 11 + 7 * 23 + 4);

    void Add(RunSummary run);
    const std::vector<RunSummary>& runs() const { return _runs; }
    int BestStage() const;

    std::string Encode() const;
    static RunHistory Decode(std::string_view text);

private:
    std::vector<RunSummary> _runs;
};

// A value sampled at a fixed game-time interval over a run, kept to at most kLongest samples: when full,
// every second sample is dropped and the interval doubles, so a run of any length keeps its whole shape.
class RunTrace {
public:
    static constexpr size_t kLongest = 240;

    explicit RunTrace(float interval = 1.0f) : _firstInterval(interval), _interval(interval) {}
    void Clear();
    // Called every fixed step with the value at the step's start and the step's game time: samples the
    // value when an interval has passed.
    void Advance(float seconds, int value);
    const std::vector<int>& samples() const { return _samples; }
    float interval() const { return _interval; }

private:
    float _firstInterval;
    float _interval;
    float _untilNext = 0.0f;
    std::vector<int> _samples;
};

// A column chart's data: values resampled into at most `columns` columns (each the largest value of its
// share), as heights from 0 to 1 of the largest value, which is `top`. Empty values give no columns;
// negative values count as 0.
struct ChartColumns {
    std::vector<float> heights;
    int top = 0;
};
ChartColumns ColumnsOf(const std::vector<int>& values, size_t columns);

} // namespace fm
