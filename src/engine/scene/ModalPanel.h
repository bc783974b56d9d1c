#pragma once

#include "engine/scene/Component.h"

namespace fm {

// Marks an interface panel that takes the input while it is open: every widget drawn beneath it and not
// inside it ignores presses and clicks, however they arrive (a tap, the automation mode, a bot). Widgets
// drawn over it stay usable, so a panel can leave one control of the screen behind it on top.
class ModalPanel final : public Component {};

} // namespace fm
