#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fm {

// Short procedural tracks per animation state. A track drives one property of an object below the
// animator (path relative to the animator's object, "" for itself); values between keys are linear.
enum class AnimatedProperty { OffsetX, OffsetY, Rotation, ScaleX, ScaleY, Alpha };

struct Keyframe {
    float time;
    float value;
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property;
    std::vector<Keyframe> keys;
};

struct SpriteFrame {
    float time;
    std::string sprite;
};

struct SpriteTrack {
    std::string path;
    std::vector<SpriteFrame> frames;
};

struct AnimationClip {
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
    std::vector<SpriteTrack> sprites;
};

// Inline: every animator samples a few tracks each frame.
inline float SampleTrack(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            return span <= 0.0f ? b.value : a.value + (b.value - a.value) * ((t - a.time) / span);
        }
    }
    return keys.back().value;
}
// Where a looping clip of that length stands after that much time: the same number as std::fmod gives,
// found without the library's general path.
float LoopTime(float time, float length);

// Animation controllers by name, each a set of states by name; filled by the scene content. Looking a
// state up takes the names as they are, whatever their length: playing a state never allocates.
class AnimationLibrary {
public:
    void Define(std::string_view controller, std::string_view state, AnimationClip clip);
    const AnimationClip* Find(std::string_view controller, std::string_view state) const;
    // The same, also viewing the library's own copy of the controller's name when the clip is found. Clips
    // and names stay where they are for the library's life (defining a state again replaces its clip in
    // place), so a player can keep both to tell whether a later play asks for the same clip.
    const AnimationClip* Find(std::string_view controller, std::string_view state,
                              std::string_view& controllerName) const;
    bool HasController(std::string_view controller) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class T> using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    ByName<ByName<AnimationClip>> _controllers;
};

} // namespace fm
