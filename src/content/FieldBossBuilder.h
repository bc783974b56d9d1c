#pragma once

namespace fm {

class EnemyManager;
class Scene;

// The field's residents: the five field bosses "FieldBoss1" .. "FieldBoss5" under "FieldBosses" (dormant
// at their home points until a run wakes them) with their missile and mine templates, the treasure chest
// "Chest" at its start position, and the obstacles (rocks and spinning saws). Sets the EnemyManager's Chest
// and FieldBoss1 .. FieldBoss5 and the layer pairs all of these need. Call it inside a scene build, after
// the soldiers' layers are defined.
void BuildFieldBosses(Scene& scene, EnemyManager& enemies);

} // namespace fm
