/*
 * Hands a press on the cell to the select callback, unless the cell is empty or unwired.
 */
#include "game/ui/SoldierSlotScript.h"

#include "engine/scene/GameObject.h"

#include "game/data/EnumNames.h"

namespace fm {

void SoldierSlotScript::SlotPress() {
    if (soldierType == SoldierType::none || !select) return;
    select(ToString(soldierType), &transform());
}

} // namespace fm
