#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Collider2D;

// On a defence-tower foundation ("TowerBase" + its slot number): its trigger area meets walking repairers
// (layer "RepairMove") and tells each one that it reached this slot; only the repairer sent here stops.
class DefenceTowerScript final : public Component {
public:
    int towerNum = 0; // the slot number, 1 to 8

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    int _repairMoveLayer = -1;
};

} // namespace fm
