/*
 * Looks up the sign-in events object through OnController on each call.
 */
#include "game/services/SignInEvents.h"

#include "game/data/OnController.h"

namespace fm {

SignInEvents* SignInEvents::Find(const Scene& scene) {
    return OnController<SignInEvents>(scene);
}

} // namespace fm
