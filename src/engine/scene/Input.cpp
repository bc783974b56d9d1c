#include "engine/scene/Input.h"

#include <algorithm>

namespace fm {

bool Input::GetKeyDown(std::string_view name) const {
    return std::find(_keysDown.begin(), _keysDown.end(), name) != _keysDown.end();
}

bool Input::GetKeyUp(std::string_view name) const {
    return std::find(_keysUp.begin(), _keysUp.end(), name) != _keysUp.end();
}

void Input::BeginFrame(std::vector<PointerEvent>& pointerEvents) {
    pointerEvents.swap(_pending);
    _pending.clear();
    _keysDown.swap(_pendingKeys);
    _pendingKeys.clear();
    _keysUp.swap(_pendingReleases);
    _pendingReleases.clear();
    _typedText.swap(_pendingText);
    _pendingText.clear();
}

} // namespace fm
