#pragma once

#include <string>

namespace fm {

class Scene;

// Builds the whole game scene: field, tower, camera, managers, templates and interface.
void BuildGameScene(Scene& scene);
// The player's record and the run state, as the automation mode's `state` command prints them.
std::string DescribeGameState(Scene& scene);
// The kept runs' summaries, oldest first, one line each: "run N: stage S, kills TYPE COUNT ..., silver X,
// gold Y", as the automation mode's `stats` command prints them.
std::string DescribeRunStats(Scene& scene);

} // namespace fm
