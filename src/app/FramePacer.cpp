#include "app/FramePacer.h"

#include <thread>

namespace fm {

void FramePacer::Wait(float frameSeconds) {
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(frameSeconds));
    const auto now = Clock::now();
    if (!_started || now > _next + 4 * frame) _next = now; // after a stall: no racing to catch up
    _started = true;
    _next += frame;
    std::this_thread::sleep_until(_next);
}

} // namespace fm
