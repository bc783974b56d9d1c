#include "engine/scene/Input.h"

#include <algorithm>

namespace fm {

bool Input::GetKeyDown(std::string_view name) const {
    return std::find(_keysDown.begin(), _keysDown.end(), name) != _keysDown.end();
}

void Input::BeginFrame(std::vector<PointerEvent>& pointerEvents) {
    pointerEvents.swap(_pending);
    _pending.clear();
    _keysDown.swap(_pendingKeys);
    _pendingKeys.clear();
    _typedText.swap(_pendingText);
    _pendingText.clear();
}

} // namespace fm
