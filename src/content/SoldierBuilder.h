#pragma once

namespace fm {

class Scene;
class TowerManager;

// Registers the neutral soldier template and the seven soldier class templates, defines their animations
// and hands them to the tower manager (defaultSoldier, soldier1 .. soldier7, the stack pictures).
void BuildSoldierTemplates(Scene& scene, TowerManager& tower);

} // namespace fm
