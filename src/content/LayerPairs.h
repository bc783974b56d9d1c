#pragma once

#include <span>

namespace fm {

class Scene;

// Shots, explosions and thrown stacks share one layer.
inline constexpr const char* kShotLayer = "Shot";
// What a shot or a soldier's attack area can hit.
inline constexpr const char* kHitTargets[] = {"Monster", "FieldBossBody", "Chest"};

// Defines the layer and lets it meet only the target layers; with no targets the trigger system skips it.
void MeetOnly(Scene& scene, const char* layerName, std::span<const char* const> targets);

} // namespace fm
