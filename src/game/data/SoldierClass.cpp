#include "game/data/SoldierClass.h"

namespace fm {

namespace {

// clang-format off
constexpr SoldierClass kClasses[] = {
    // type               shot               muzzle        weapons turns  stacks repairs fixed  pierces explodes
    {SoldierType::Gunner1, ShotKind::Bullet,  "GunnerShot", 1,      true,  false, false,  false, false,  false},
    {SoldierType::Sniper1, ShotKind::Bullet,  "SniperShot", 1,      true,  false, false,  false, false,  false},
    {SoldierType::Bomb1,   ShotKind::Bullet,  "BomberShot", 1,      true,  false, false,  false, false,  true},
    {SoldierType::Repair1, ShotKind::None,    "",           1,      false, false, true,   true,  false,  false},
    // Pistols fire from both hands in turn and do not turn their guns.
    {SoldierType::Pistol1, ShotKind::Bullet,  "PistolShot", 2,      false, false, false,  false, false,  false},
    {SoldierType::Stone1,  ShotKind::Stacked, "",           0,      false, true,  false,  true,  false,  false},
    {SoldierType::Witch1,  ShotKind::Stacked, "",           1,      false, true,  false,  true,  true,   false},
};
// clang-format on

} // namespace

std::span<const SoldierClass> SoldierClasses() {
    return kClasses;
}

const SoldierClass* SoldierClassOf(SoldierType type) {
    for (const SoldierClass& row : kClasses) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

} // namespace fm
