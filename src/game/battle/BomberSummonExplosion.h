#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// Sets off its Explosion where its own object disappears, with the damage its shot carried.
class BomberSummonExplosion final : public Component {
public:
    GameObject* Explosion = nullptr; // carries an ExplosionScript

    void OnDisable() override;
};

} // namespace fm
