/*
 * Hands the cell's soldier type to the callback, if wired.
 */
#include "game/ui/DeploySoldierScript.h"

namespace fm {

void DeploySoldierScript::PressBtn() {
    if (DeploySoldierTower) DeploySoldierTower(_soldier);
}

} // namespace fm
