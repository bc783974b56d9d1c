#pragma once

#include <span>
#include <string_view>

#include "game/data/Enums.h"

namespace fm {

// What a class fires: a pooled shot from its weapon's aim, the pieces of its weapon stack flying guided
// at the target, or nothing.
enum class ShotKind { None, Bullet, Stacked };

// How a soldier class fights, one row per class in play. The soldiers, their shots, the roster and the
// scene builder read their row instead of asking which class they are.
struct SoldierClass {
    SoldierType type;
    ShotKind shot;
    std::string_view shotAnimation; // the muzzle effect's state, for classes that fire bullets
    int weapons;                    // weapons shown in hand: 0, 1, or 2 used in turn
    bool turnsWeapon;               // the weapon turns to aim at the target
    bool stacks;                    // fills a weapon stack whose pieces are its shots
    bool repairs;                   // heals the tower and builds defence towers instead of fighting
    bool fixedInterval;             // the attack interval does not fall with the card level
    bool pierces;                   // its shots pass through and hit everything they cross
    bool explodes;                  // its shots set off an explosion instead of hitting
};

// The seven classes in play, in the order of their templates soldier1 .. soldier7.
std::span<const SoldierClass> SoldierClasses();
// The row of a class in play; null for every other type.
const SoldierClass* SoldierClassOf(SoldierType type);

} // namespace fm
