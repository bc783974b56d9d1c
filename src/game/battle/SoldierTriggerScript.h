#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Collider2D;
class SoldierStatus;

// On a soldier's child "AttackTrigger": reports the monsters, field bosses and the chest that enter and
// leave the attack area to the SoldierStatus of the parent.
class SoldierTriggerScript final : public Component {
public:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    SoldierStatus* status();

    SoldierStatus* _status = nullptr;
    int _monsterLayer = -1;
    int _chestLayer = -1;
    int _fieldBossBodyLayer = -1;
};

} // namespace fm
