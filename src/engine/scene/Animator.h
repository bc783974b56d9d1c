#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Component.h"

namespace fm {

class Transform;

// Plays one state of its controller; playing a state, even the current one, restarts it. The pose it
// writes is visual only (Transform::animationPose and sprite swaps).
class Animator final : public Component {
public:
    std::string controller;  // empty: no controller, nothing plays

    void Play(std::string_view state);
    const std::string& state() const { return _state; }
    float stateTime() const { return _time; }
    // Removes the controller and clears the pose it left.
    void ClearController();

    void Update() override;
    void OnDisable() override;

private:
    void ResetPose();
    void Apply();

    std::string _state;
    const AnimationClip* _clip = nullptr;
    float _time = 0.0f;
    std::vector<Transform*> _touched;
};

}  // namespace fm
