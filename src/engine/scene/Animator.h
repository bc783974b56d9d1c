#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Component.h"

namespace fm {

class SpriteRenderer;
class Transform;

// Plays one state of its controller; playing a state, even the current one, restarts it. The pose it
// writes is visual only (Transform::animationPose and sprite swaps).
class Animator final : public Component {
public:
    std::string controller; // empty: no controller, nothing plays

    // Room for the objects a clip moves is made with the animator, so that playing allocates nothing.
    Animator() { _touched.reserve(kKnownTargets); }

    void Play(std::string_view state);
    const std::string& state() const { return _state; }
    float stateTime() const;
    // Removes the controller and clears the pose it left.
    void ClearController();

    void Update() override;
    void OnDisable() override;

private:
    // Back into the frames after a settled clip held it out.
    void Resume();
    void ResetPose();
    void ForgetTargets();
    Transform* TrackTarget(size_t track, const std::string& path);
    SpriteRenderer* SpriteTarget(size_t track, const std::string& path);
    void Apply();

    std::string _state;
    const AnimationClip* _clip = nullptr;
    std::string_view _clipController; // the library's name of the controller the clip was found under
    float _time = 0.0f;
    float _heldSince = 0.0f; // the game clock when a settled clip left the frames
    std::vector<Transform*> _touched;
    // The targets of the clip's first tracks, kept while the state plays; clips are short.
    static constexpr size_t kKnownTargets = 8;
    std::array<Transform*, kKnownTargets> _trackTargets{};
    std::array<SpriteRenderer*, kKnownTargets> _spriteTargets{};
    float _lastKey = 0.0f;    // the time of the clip's last key
    bool _settled = false;    // the clip has ended and holds its last pose
    bool _allTouched = false; // every track's target is known and noted in _touched
};

} // namespace fm
