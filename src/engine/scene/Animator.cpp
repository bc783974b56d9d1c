#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

Transform* Resolve(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

void Animator::Play(std::string_view state) {
    ResetPose();
    _state = state;
    _time = 0.0f;
    _clip = controller.empty() ? nullptr : scene().animations().Find(controller, state);
    Apply();
}

void Animator::ClearController() {
    ResetPose();
    controller.clear();
    _state.clear();
    _clip = nullptr;
}

void Animator::Update() {
    if (!_clip) return;
    _time += scene().time().deltaTime;
    Apply();
}

void Animator::OnDisable() { _time = 0.0f; }

void Animator::ResetPose() {
    for (Transform* t : _touched) t->animationPose = {};
    _touched.clear();
}

void Animator::Apply() {
    if (!_clip) return;
    float t = _time;
    if (_clip->loop && _clip->length > 0.0f) t = std::fmod(t, _clip->length);
    for (const AnimationTrack& track : _clip->tracks) {
        Transform* target = Resolve(transform(), track.path);
        if (!target) continue;
        if (std::find(_touched.begin(), _touched.end(), target) == _touched.end()) _touched.push_back(target);
        float v = SampleTrack(track.keys, t);
        AnimationPose& pose = target->animationPose;
        switch (track.property) {
            case AnimatedProperty::OffsetX: pose.offset.x = v; break;
            case AnimatedProperty::OffsetY: pose.offset.y = v; break;
            case AnimatedProperty::Rotation: pose.rotation = v; break;
            case AnimatedProperty::ScaleX: pose.scale.x = v; break;
            case AnimatedProperty::ScaleY: pose.scale.y = v; break;
            case AnimatedProperty::Alpha: pose.alpha = v; break;
        }
    }
    for (const SpriteTrack& track : _clip->sprites) {
        Transform* target = Resolve(transform(), track.path);
        if (!target || track.frames.empty()) continue;
        auto* renderer = target->gameObject().GetComponent<SpriteRenderer>();
        if (!renderer) continue;
        const SpriteFrame* shown = &track.frames.front();
        for (const SpriteFrame& f : track.frames) {
            if (f.time <= t) shown = &f;
        }
        if (renderer->sprite != shown->sprite) renderer->sprite = shown->sprite;
    }
}

}  // namespace fm
