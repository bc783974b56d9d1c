#pragma once

#include <functional>

#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

// On a cell of the deploy list: the soldier type it offers; a press posts one squad soldier of that type
// on the chosen defence tower.
class DeploySoldierScript final : public Component {
public:
    SoldierType _soldier = SoldierType::none;
    // The controller's DeploySoldierTower, wired by the scene.
    std::function<void(SoldierType)> DeploySoldierTower;

    void PressBtn();
};

} // namespace fm
