#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

Transform* Resolve(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

void Write(AnimationPose& pose, AnimatedProperty property, float v) {
    switch (property) {
    case AnimatedProperty::OffsetX: pose.offset.x = v; break;
    case AnimatedProperty::OffsetY: pose.offset.y = v; break;
    case AnimatedProperty::Rotation: pose.rotation = v; break;
    case AnimatedProperty::ScaleX: pose.scale.x = v; break;
    case AnimatedProperty::ScaleY: pose.scale.y = v; break;
    case AnimatedProperty::Alpha: pose.alpha = v; break;
    }
}

} // namespace

void Animator::Play(std::string_view state) {
    Resume();
    ResetPose();
    // Playing the state that plays now, of the same controller, finds the clip it has.
    const bool sameClip = _clip && state == _state && controller == _clipController;
    if (!sameClip) {
        _state = state;
        _clip = controller.empty() ? nullptr : scene().animations().Find(controller, state, _clipController);
    }
    _time = 0.0f;
    ForgetTargets();
    Apply();
}

// The objects the clip's tracks drive are found in the state's first frame rather than in every frame.
void Animator::ForgetTargets() {
    _trackTargets.fill(nullptr);
    _spriteTargets.fill(nullptr);
    _settled = false;
    _allTouched = false;
    _lastKey = 0.0f;
    if (!_clip) return;
    for (const AnimationTrack& track : _clip->tracks) {
        if (!track.keys.empty()) _lastKey = std::max(_lastKey, track.keys.back().time);
    }
    for (const SpriteTrack& track : _clip->sprites) {
        if (!track.frames.empty()) _lastKey = std::max(_lastKey, track.frames.back().time);
    }
}

Transform* Animator::TrackTarget(size_t track, const std::string& path) {
    if (track >= kKnownTargets) return Resolve(transform(), path);
    // One missing when the state started may have been built since.
    Transform*& target = _trackTargets[track];
    if (!target) target = Resolve(transform(), path);
    return target;
}

SpriteRenderer* Animator::SpriteTarget(size_t track, const std::string& path) {
    SpriteRenderer* known = track < kKnownTargets ? _spriteTargets[track] : nullptr;
    if (known) return known;
    Transform* target = Resolve(transform(), path);
    SpriteRenderer* renderer = target ? target->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (track < kKnownTargets) _spriteTargets[track] = renderer;
    return renderer;
}

void Animator::ClearController() {
    Resume();
    ResetPose();
    controller.clear();
    _state.clear();
    _clip = nullptr;
    ForgetTargets();
}

float Animator::stateTime() const {
    return updatesHeld() ? _time + (scene().time().time - _heldSince) : _time;
}

void Animator::Update() {
    if (!_clip) return;
    _time += scene().time().deltaTime;
    if (!_settled) {
        Apply();
        return;
    }
    // Nothing changes until the next play, so the frames pass it by; its time in the state is read off the
    // game clock meanwhile.
    _heldSince = scene().time().time;
    HoldUpdates(true);
}

void Animator::Resume() {
    if (!updatesHeld()) return;
    _time = stateTime();
    HoldUpdates(false);
}

void Animator::OnDisable() {
    Resume();
    _time = 0.0f;
}

void Animator::ResetPose() {
    for (Transform* t : _touched)
        t->animationPose = {};
    _touched.clear();
    _allTouched = false;
}

void Animator::Apply() {
    if (!_clip) return;
    // A clip played once holds its last pose after its last key: applying it again would change nothing.
    _settled = !_clip->loop && _time >= _lastKey;
    const bool drawn = scene().drawn();
    if (!drawn && _clip->sprites.empty()) return; // culled: nothing left to write
    float t = _time;
    if (_clip->loop && _clip->length > 0.0f) t = LoopTime(t, _clip->length);
    if (drawn) {
        // Read once: writing a pose changes no clip.
        const std::vector<AnimationTrack>& tracks = _clip->tracks;
        const size_t count = tracks.size();
        if (_allTouched) {
            // The state's first frame found and noted every target: each track only writes its value.
            for (size_t i = 0; i < count; ++i)
                Write(_trackTargets[i]->animationPose, tracks[i].property, SampleTrack(tracks[i].keys, t));
        } else {
            // Targets beyond the known ones are looked up afresh each time, so they are noted each time.
            bool allTouched = count <= kKnownTargets;
            for (size_t i = 0; i < count; ++i) {
                const AnimationTrack& track = tracks[i];
                Transform* known = i < kKnownTargets ? _trackTargets[i] : nullptr;
                Transform* target = known ? known : TrackTarget(i, track.path);
                if (!target) {
                    allTouched = false;
                    continue;
                }
                if (std::find(_touched.begin(), _touched.end(), target) == _touched.end())
                    _touched.push_back(target);
                Write(target->animationPose, track.property, SampleTrack(track.keys, t));
            }
            _allTouched = allTouched;
        }
    }
    for (size_t i = 0; i < _clip->sprites.size(); ++i) {
        const SpriteTrack& track = _clip->sprites[i];
        SpriteRenderer* renderer = SpriteTarget(i, track.path);
        if (!renderer || track.frames.empty()) continue;
        const SpriteFrame* shown = &track.frames.front();
        for (const SpriteFrame& f : track.frames) {
            if (f.time <= t) shown = &f;
        }
        if (renderer->sprite != shown->sprite) renderer->sprite = shown->sprite;
    }
}

} // namespace fm
