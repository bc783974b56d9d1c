/*
 * Switches between the two controller callbacks by _active, which flips even when none is wired.
 */
#include "game/ui/BuildBtnScript.h"

namespace fm {

void BuildBtnScript::PressBtn() {
    if (!_active) {
        if (ActiveBuildFlag) ActiveBuildFlag();
        _active = true;
    } else {
        if (DeactiveBuildFlag) DeactiveBuildFlag(false);
        _active = false;
    }
}

} // namespace fm
