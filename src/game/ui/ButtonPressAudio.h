#pragma once

#include "engine/scene/Component.h"

namespace fm {

// Marks a button whose press plays the button sound (the scene content binds it to the audio's
// BtnPressAudio).
class ButtonPressAudio final : public Component {};

} // namespace fm
