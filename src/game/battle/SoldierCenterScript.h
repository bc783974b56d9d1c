#pragma once

#include "engine/scene/Component.h"

namespace fm {

class BattleEvents;
class Collider2D;

// On the rally point: its trigger area meets the build area at the field's centre (layer "BuildTrigger").
// Entering it shows the build button; leaving it hides the button and closes the build menu.
class SoldierCenterScript final : public Component {
public:
    BattleEvents* Manager = nullptr; // the controller; found by the name "Managers" when unset

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    BattleEvents* manager();

    int _buildTriggerLayer = -1;
};

} // namespace fm
