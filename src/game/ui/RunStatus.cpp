/*
 * Looks the run's state up through OnController, for callers holding just a scene.
 */
#include "game/ui/RunStatus.h"

#include "game/data/OnController.h"

namespace fm {

RunStatus* RunStatus::Find(const Scene& scene) {
    return OnController<RunStatus>(scene);
}

} // namespace fm
