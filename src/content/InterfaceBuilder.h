#pragma once

namespace fm {

class Scene;

// The interface of the game scene: the screen canvas with the top counters, the main screen, the in-run
// controls, the settings and reward screens, the world overlays (damage numbers, hit-point bars, reward
// labels); the controller, interface controller and data owner on their named objects, and the camera's
// follow behaviour. Call it after the field, tower and monster builders: it wires their objects too.
void BuildInterface(Scene& scene);

} // namespace fm
