#pragma once

namespace fm {

class Scene;

// The defence towers' side of the field: the object "DefenceTower" with the eight foundations
// "TowerBase1".."TowerBase8" and their progress texts, the build area at the field's centre on the layer
// "BuildTrigger", and the rally point's area that meets it. Call it after the tower builder: the rally
// point must exist. The build button and menu are interface parts (BuildDefenceTowerMenu).
void BuildDefenceTowers(Scene& scene);

} // namespace fm
