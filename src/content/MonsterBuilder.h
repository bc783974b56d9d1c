#pragma once

namespace fm {

class EnemyManager;
class GameObject;
class Scene;
class Transform;

// Creates the scene object "EnemyManager" and fills its scene contract with every template this file and
// ShotBuilder make. The scene objects it does not own (Tower, SpaceWorldCanvas, ChampionText, Chest, the
// field bosses) are left for the caller to set.
EnemyManager& BuildEnemyManager(Scene& scene);

// Registers DummyMonster and the 32 monster templates (20 normal, 12 champions) with their "Walk" and
// "Attack" animations, and sets the layer pairs that monsters need.
void BuildMonsterTemplates(Scene& scene, EnemyManager& enemies);

// The champion banner "ChampionText" under an interface parent; it carries ChampionMonster and starts
// hidden.
GameObject& BuildChampionBanner(Scene& scene, Transform& parent);

} // namespace fm
