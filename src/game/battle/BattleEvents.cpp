/*
 * Finds the battle's event receiver by delegating to the OnController lookup.
 */
#include "game/battle/BattleEvents.h"

#include "game/data/OnController.h"

namespace fm {

BattleEvents* BattleEvents::Find(const Scene& scene) {
    return OnController<BattleEvents>(scene);
}

} // namespace fm
