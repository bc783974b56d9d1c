#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

class Transform;

// One cell of the soldier panel's card list. A press selects the cell's soldier type through the
// controller's selection (wired by the scene content); an empty cell ignores presses.
class SoldierSlotScript final : public Component {
public:
    SoldierType soldierType = SoldierType::none;
    // The controller's SetCurrentSoldier: the type's name and the pressed cell.
    std::function<void(const std::string& soldierTypeStr, Transform* pos)> select;

    void SlotPress();
};

} // namespace fm
