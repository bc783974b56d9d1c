#pragma once

namespace fm {

class Camera;
class GameObject;
class Scene;

// The fenced field, in world units: it holds every field boss's area and every place of the chest.
struct FieldBounds {
    float left, right, bottom, top;
};
inline constexpr FieldBounds kFieldBounds{-22.0f, 22.0f, -56.0f, 52.0f};

// The battlefield: the grass "Ground" in tiles, the "Path" plaza under the tower, the "FieldBorder" fence
// around kFieldBounds and the decorations, all under one root "Field".
GameObject& BuildField(Scene& scene);
// The central "Tower" on the layer "Tower": its picture "Body" with a "shadow", sorted with the characters.
GameObject& BuildTowerPicture(Scene& scene);
// "Main Camera", tagged "MainCamera": orthographic, 9 units across the canvas, looking at the tower.
Camera& BuildMainCamera(Scene& scene);

} // namespace fm
