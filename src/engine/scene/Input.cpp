/*
 * Holds queued input back until BeginFrame, which replaces the previous frame's keys, text and
 * events with it.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace fm {

bool Input::Holds(const std::vector<std::string>& keys, std::string_view name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

void Input::BeginFrame(std::vector<PointerEvent>& pointerEvents) {
    pointerEvents.swap(_pending);
    // Drops the caller's old events, which the swap left here.
    _pending.clear();
    _keysDown.swap(_pendingKeys);
    _pendingKeys.clear();
    _keysUp.swap(_pendingReleases);
    _pendingReleases.clear();
    _typedText.swap(_pendingText);
    _pendingText.clear();
}

} // namespace fm
