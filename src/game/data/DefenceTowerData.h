#pragma once

#include "engine/core/Math.h"

#include "game/data/SecureInt.h"

namespace fm {
class Button;
class GameObject;
class Text;
} // namespace fm

namespace fm::Protocol {

// One defence-tower slot and the scene objects that show it. The objects belong to the scene.
struct DefenceTowerData {
    SecureInt index; // slot number
    SecureInt level;
    SecureInt rate;                      // build progress
    SecureInt soldierIndex;              // SoldierType value of the posted soldier, 0 for none
    bool building = false;               // under construction
    GameObject* RepairSoldier = nullptr; // the repairer building it
    GameObject* towerObj = nullptr;
    Button* btn = nullptr;
    Text* txt = nullptr;
    Vector3 txtOriginPos;
};

} // namespace fm::Protocol
