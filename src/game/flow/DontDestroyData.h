#pragma once

#include "engine/scene/Component.h"

namespace fm {

// Holds the frame-rate setting of the game: at creation it asks for 60 frames per second.
class DontDestroyData final : public Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void Awake() override;
};

} // namespace fm
