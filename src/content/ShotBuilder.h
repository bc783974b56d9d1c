#pragma once

namespace fm {

class EnemyManager;
class Scene;

// Registers the four shot templates, the four muzzle effects and the explosion, defines their
// animations and the layer pairs shots and explosions need, and sets them on the EnemyManager.
void BuildShotTemplates(Scene& scene, EnemyManager& enemies);

} // namespace fm
