#pragma once

namespace fm {

class Camera;
class GameObject;
class Scene;

// The battlefield: the grass "Ground" in tiles, the "Path" plaza under the tower, the "FieldBorder" fence
// around the 30 × 30 field centred on the origin and the decorations, all under one root "Field".
GameObject& BuildField(Scene& scene);
// The central "Tower" on the layer "Tower": its picture "Body" with a "shadow", sorted with the characters.
GameObject& BuildTowerPicture(Scene& scene);
// "Main Camera", tagged "MainCamera": orthographic, 9 units across the canvas, looking at the tower.
Camera& BuildMainCamera(Scene& scene);

} // namespace fm
