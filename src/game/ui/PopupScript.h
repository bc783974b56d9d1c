#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Text;

// The message popup: shown with a new message, it fades over 2 s of game time and hides itself. Its
// object carries the background image; the message is on its child "Text".
class PopupScript final : public Component {
public:
    static constexpr float kLife = 2.0f;               // seconds shown
    static constexpr float kBackAlpha = 0.8f;          // the background's starting alpha
    static constexpr float kBackFadePerStep = 0.006f;  // per fixed step
    static constexpr float kTextFadePerStep = 0.0083f; // per fixed step

    Text* textColor = nullptr; // the message, faded with the background; none leaves both unfaded
    float lifeCnt = 0.0f;

    void OnEnable() override { InitData(); }
    // Restarts the fade.
    void InitData();
    void FixedUpdate() override;
};

} // namespace fm
