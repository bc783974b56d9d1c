#pragma once

#include <chrono>

namespace fm {

// Holds a loop of fixed frames to the wall clock: each Wait returns once the frame's time has passed
// since the previous one (or at once, when the loop has fallen behind).
class FramePacer {
public:
    void Wait(float frameSeconds);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _next{};
    bool _started = false;
};

} // namespace fm
