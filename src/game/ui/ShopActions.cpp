/*
 * Finds the shop through OnController, for callers holding just a scene.
 */
#include "game/ui/ShopActions.h"

#include "game/data/OnController.h"

namespace fm {

ShopActions* ShopActions::Find(const Scene& scene) {
    return OnController<ShopActions>(scene);
}

} // namespace fm
