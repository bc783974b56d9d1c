#pragma once

#include <SDL.h>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Input.h"

namespace fm {

class Letterbox;

// Turns SDL's input into the scene's: mouse and touch become pointer events in canvas units; WASD, the
// arrow keys, the gamepad's d-pad and left stick steer; key presses and releases arrive by SDL's key names
// (the Android back key and the gamepad's B as "Escape", the gamepad's A as "Return", its d-pad as the
// arrows, Start as "P", the shoulders as "Tab" and "Shift+Tab").
class SdlInput {
public:
    explicit SdlInput(Input& input) : _input(input) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // `points` is the canvas in window points, the unit of SDL's mouse positions.
    void Handle(const SDL_Event& e, const Letterbox& points);
    // Once per frame before the scene ticks: hands the steering vector to the scene.
    void Update();
    // Lets go of every key and pointer, e.g. when the window loses the focus.
    void ReleaseAll();

    // A stick position (-32768..32767, y down) as a steering vector: zero inside the dead zone, at most 1.
    static Vector2 StickVector(Sint16 x, Sint16 y);

private:
    void Pointer(PointerEvent::Type type, int id, Vector2 canvas);
    Vector2 KeyVector() const;

    Input& _input;
    bool _held[4] = {false, false, false, false}; // left, right, up, down
    std::map<SDL_FingerID, int> _fingers;
    std::map<int, Vector2> _down; // pointers held, at their last position
    std::vector<SDL_GameController*> _pads;
};

} // namespace fm
