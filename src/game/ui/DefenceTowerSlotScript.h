#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// On a slot button of the build menu ("SlotBtn" + its slot number): a press chooses the slot, lists the
// soldiers that can be posted there and moves the selection marker onto the button.
class DefenceTowerSlotScript final : public Component {
public:
    int slotNum = 0;
    GameObject* SelectedBtn = nullptr; // the selection marker, shared by every slot button
    // The controller's OpenDeploySoldier, wired by the scene.
    std::function<void(int)> OpenDeploySoldier;

    void OnEnable() override;
    void PressBtn();
};

} // namespace fm
