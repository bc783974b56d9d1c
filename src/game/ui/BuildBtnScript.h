#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace fm {

// On the build button `CenterBuildBtn`: each press opens the build menu, or closes it when it is open.
class BuildBtnScript final : public Component {
public:
    bool _active = false; // the build menu is open
    // The controller's ActiveBuildFlag and DeactiveBuildFlag, wired by the scene.
    std::function<void()> ActiveBuildFlag;
    std::function<void(bool)> DeactiveBuildFlag;

    void PressBtn();
};

} // namespace fm
