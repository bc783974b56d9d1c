#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"

namespace fm {

class BattleEvents;
class Image;

// The treasure chest on the layer "Chest": soldiers shoot it like a monster; shot to nothing it pays by its
// kind and at once comes back as the next, tougher kind; after the fourth kind it is the first again at a
// random place. A new run starts it afresh at its start position.
class ChestScript final : public Component {
public:
    static constexpr Vector3 kStartPosition{5.5f, -0.5f, -5.0f};
    static constexpr float kDepth = -5.0f;
    // A first kind that follows the fourth lands on a whole-numbered point of this area (upper ends
    // excluded).
    static constexpr int kRandomXMin = -13;
    static constexpr int kRandomXMax = 11;
    static constexpr int kRandomYMin = -18;
    static constexpr int kRandomYMax = 21;
    static constexpr float kFlashSeconds = 0.07f;

    fm::ChestType ChestType = fm::ChestType::None;
    Image* Hpbar = nullptr;                  // the chest's own bar fill
    std::string Normal, Magic, Legend, Dark; // the picture of each kind
    SecureInt hp;
    SecureInt maxHp;
    BattleEvents* Mng = nullptr; // on the scene object "Managers"
    Material matWhite = Material::Flash;
    Material matDefault = Material::Default;
    float matTime = 0.0f;
    bool matWhiteSw = true;

    void Start() override;
    void FixedUpdate() override;

    void FirstData();
    void StageStart() { FirstData(); }
    void InitData(fm::ChestType chestType, int hp);
    void NextData();
    void ApplyDamage(int dam);

private:
    const std::string& PictureOf(fm::ChestType type) const;
    SpriteRenderer* renderer();
    BattleEvents* managers();

    SpriteRenderer* _renderer = nullptr;
};

} // namespace fm
