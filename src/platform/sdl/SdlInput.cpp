/*
 * Translates SDL events into calls on the scene's Input. Handle takes each event as it arrives:
 * pointers go through Pointer, which passes on only drags and releases whose press it has seen,
 * while key and pad button events become named presses and releases. Steering is split: Handle
 * merely records direction keys in _held and open pads in _pads, and Update combines them with the
 * d-pads and sticks into one vector. ReleaseAll empties the pointer and direction state and sends
 * the outstanding releases for held pointers.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/Letterbox.h"

namespace fm {

namespace {

constexpr float kDeadZone = 0.25f;
// These values index _held, so their order must match its left, right, up, down.
enum { kLeft, kRight, kUp, kDown };

// Works on scancodes, the physical key positions, so the WASD block steers from the same place on
// any keyboard layout; KeyName goes by the layout's key instead.
int Direction(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return kLeft;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return kRight;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return kUp;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return kDown;
    default: return -1;
    }
}

// The keyboard's names for the pad's buttons: A presses, B goes back, the d-pad moves the focus, the
// shoulders step through the controls and Start pauses.
const char* PadKeyName(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "Return";
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return "Escape";
    case SDL_CONTROLLER_BUTTON_START: return "P";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Tab";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Shift+Tab";
    default: return nullptr;
    }
}

std::string KeyName(const SDL_Keysym& key) {
    if (key.sym == SDLK_AC_BACK) return "Escape";
    if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT) != 0) return "Shift+Tab";
    return SDL_GetKeyName(key.sym);
}

Vector2 Clamped(Vector2 v) {
    return v.sqrMagnitude() > 1.0f ? v.normalized() : v;
}

} // namespace

SdlInput::~SdlInput() {
    for (SDL_GameController* pad : _pads)
        SDL_GameControllerClose(pad);
}

void SdlInput::Handle(const SDL_Event& e, const Letterbox& points) {
    using Type = PointerEvent::Type;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; they are taken from the finger events instead.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, 0,
                points.ToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held is dropped, so hovering produces no drags.
        if (e.motion.which == SDL_TOUCH_MOUSEID || (e.motion.state & SDL_BUTTON_LMASK) == 0) break;
        Pointer(Type::Drag, 0,
                points.ToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // a mouse seen as a touch: taken from the mouse
        // Finger positions come as fractions of the window, so they are scaled to window points
        // first.
        Vector2 at = points.ToCanvas({e.tfinger.x * static_cast<float>(points.windowWidth()),
                                      e.tfinger.y * static_cast<float>(points.windowHeight())});
        if (e.type == SDL_FINGERDOWN) {
            int id = 1; // 0 is the mouse
            // Takes the lowest free id: with fingers 1 and 2 down, lifting 1 gives 1 to the next
            // finger.
            while (std::any_of(_fingers.begin(), _fingers.end(),
                               [&](const auto& f) { return f.second == id; })) {
                ++id;
            }
            _fingers[e.tfinger.fingerId] = id;
            Pointer(Type::Down, id, at);
            break;
        }
        auto it = _fingers.find(e.tfinger.fingerId);
        if (it == _fingers.end()) break;
        int id = it->second;
        if (e.type == SDL_FINGERUP) _fingers.erase(it);
        Pointer(e.type == SDL_FINGERUP ? Type::Up : Type::Drag, id, at);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int dir = Direction(e.key.keysym.scancode);
        // Recorded before repeats are dropped, so a key still held after ReleaseAll steers again
        // at its next repeat.
        if (dir >= 0) _held[dir] = e.type == SDL_KEYDOWN;
        if (e.key.repeat != 0) break;
        const std::string name = KeyName(e.key.keysym);
        if (e.type == SDL_KEYDOWN)
            _input.PressKey(name);
        else
            _input.ReleaseKey(name);
        break;
    }
    case SDL_TEXTINPUT: _input.TypeText(e.text.text); break;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, but for a removed one it is the instance
        // id, hence the different lookup below.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) _pads.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(_pads, [&](SDL_GameController* pad) {
            bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
            if (gone) SDL_GameControllerClose(pad);
            return gone;
        });
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = PadKeyName(static_cast<SDL_GameControllerButton>(e.cbutton.button))) {
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                _input.PressKey(name);
            else
                _input.ReleaseKey(name);
        }
        break;
    default: break;
    }
}

void SdlInput::Update() {
    Vector2 digital = KeyVector();
    Vector2 stick;
    for (SDL_GameController* pad : _pads) {
        auto button = [&](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(pad, b) ? 1.0f : 0.0f;
        };
        digital.x += button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        digital.y += button(SDL_CONTROLLER_BUTTON_DPAD_UP) - button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        Vector2 v = StickVector(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        // Sticks are not added up: the one pushed furthest wins.
        if (v.sqrMagnitude() > stick.sqrMagnitude()) stick = v;
    }
    // Keys and d-pads add up, so right on both gives 2 and is cut to 1, while left and right
    // together cancel.
    digital = {std::clamp(digital.x, -1.0f, 1.0f), std::clamp(digital.y, -1.0f, 1.0f)};
    // A stick outside its dead zone overrides the digital directions. Those are shortened to
    // length 1, so up and right give about (0.71, 0.71) and a diagonal is no stronger than a
    // straight push.
    _input.SetKeyAxis(stick.sqrMagnitude() > 0.0f ? stick : Clamped(digital));
}

void SdlInput::ReleaseAll() {
    // Each pointer is released where it was last seen; with the maps emptied afterwards, its real
    // release is ignored when it comes.
    for (const auto& [id, at] : _down)
        _input.QueuePointer({PointerEvent::Type::Up, at, id});
    _down.clear();
    _fingers.clear();
    std::fill(std::begin(_held), std::end(_held), false);
    _input.SetKeyAxis({});
}

Vector2 SdlInput::StickVector(Sint16 x, Sint16 y) {
    Vector2 v{static_cast<float>(x) / 32767.0f, -static_cast<float>(y) / 32767.0f};
    float length = v.magnitude();
    // Past this line the length is at least 0.25, so the division below cannot be by zero.
    if (length < kDeadZone) return {};
    // Rescaled so that leaving the dead zone starts from zero rather than jumping to a quarter.
    float scaled = std::min((length - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    // Keeps the direction and replaces the length: 0.625 becomes (0.625 - 0.25) / 0.75 = 0.5.
    return v * (scaled / length);
}

void SdlInput::Pointer(PointerEvent::Type type, int id, Vector2 canvas) {
    if (type == PointerEvent::Type::Down) {
        _down[id] = canvas;
    } else {
        auto it = _down.find(id);
        if (it == _down.end())
            return; // a drag or release without its press (e.g. pressed outside the window)
        if (type == PointerEvent::Type::Up)
            _down.erase(it);
        else
            it->second = canvas;
    }
    _input.QueuePointer({type, canvas, id});
}

Vector2 SdlInput::KeyVector() const {
    return {(_held[kRight] ? 1.0f : 0.0f) - (_held[kLeft] ? 1.0f : 0.0f),
            (_held[kUp] ? 1.0f : 0.0f) - (_held[kDown] ? 1.0f : 0.0f)};
}

} // namespace fm
