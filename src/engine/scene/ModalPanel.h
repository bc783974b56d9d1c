#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fm {

class Button;

// Marks an interface panel that takes the input while it is open: every widget drawn beneath it and not
// inside it ignores presses and clicks, however they arrive (a tap, the automation mode, a bot). Widgets
// drawn over it stay usable, so a panel can leave one control of the screen behind it on top.
// Escape (the pad's B) presses the first shown of the panel's cancel buttons.
class ModalPanel final : public Component {
public:
    std::vector<Button*> cancelButtons;

    // Counted by the event system while open, so that a click with none open needs no look at the screen.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fm
