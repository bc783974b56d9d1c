#include "engine/scene/AnimationLibrary.h"

#include <cmath>
#include <utility>

namespace fm {

// The remainder of a division is always a float itself. With fewer than 2^24 whole lengths in the time,
// the whole lengths and the difference are exact in double precision, so rounding the difference once to a
// float gives exactly what fmod gives.
float LoopTime(float time, float length) {
    if (!(time >= 0.0f) || !(length > 0.0f) || time / length >= 16777216.0f) return std::fmod(time, length);
    const double t = time, l = length;
    const double whole = std::floor(t / l);
    double rest = t - whole * l;
    if (rest < 0.0)
        rest += l;
    else if (rest >= l)
        rest -= l;
    return static_cast<float>(rest);
}

void AnimationLibrary::Define(std::string_view controller, std::string_view state, AnimationClip clip) {
    _controllers[std::string(controller)][std::string(state)] = std::move(clip);
}

const AnimationClip* AnimationLibrary::Find(std::string_view controller, std::string_view state) const {
    std::string_view name;
    return Find(controller, state, name);
}

const AnimationClip* AnimationLibrary::Find(std::string_view controller, std::string_view state,
                                            std::string_view& controllerName) const {
    auto c = _controllers.find(controller);
    if (c == _controllers.end()) return nullptr;
    auto s = c->second.find(state);
    if (s == c->second.end()) return nullptr;
    controllerName = c->first;
    return &s->second;
}

bool AnimationLibrary::HasController(std::string_view controller) const {
    return _controllers.contains(controller);
}

} // namespace fm
