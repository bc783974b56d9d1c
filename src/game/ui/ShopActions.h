#pragma once

#include "game/data/Enums.h"

namespace fm {

class GameObject;
class Scene;

// The shop as the interface reaches it: buying an entry, the speed and silver bonus the buttons show,
// and the end of an entry's effect. The game controller on the scene object "Managers" implements it.
class ShopActions {
public:
    // The one on the scene object "Managers"; null while there is none.
    static ShopActions* Find(const Scene& scene);

    // BtnObj is the pressed buy button (none for the soldier panel's hire slot); gameSpeedBtn tells an
    // in-run offer from a shop list entry.
    virtual void ShopBuy(ShopType shopType, GameObject* BtnObj, bool gameSpeedBtn) = 0;
    // The next bought speed (1, 1.5 or 2), or 999 when no faster speed is bought.
    virtual float ChangeGameSpeed() = 0;
    virtual float GetCurrentGameSpeed() const = 0;
    virtual float GetSilverBonus() const = 0;
    // An entry's effect time ran out; otherShop tells whether its partner entry is still in effect.
    virtual void ShopEnd(ShopType shopType, bool otherShop) = 0;

protected:
    ~ShopActions() = default;
};

} // namespace fm
