#pragma once

namespace fm {

class Scene;
class TowerManager;

// Builds the player's side of the field: the tower manager object "TowerManager", the rally point
// "SoldiersCenter" with its flag and animations, the repair point "RepairCenter", the tower's hit-point and
// shield bars and shield overlay, and the shake on the tower picture. Then the soldier templates.
TowerManager& BuildTower(Scene& scene);

} // namespace fm
