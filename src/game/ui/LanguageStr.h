#pragma once

#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

// Puts the current language's text of a shop key on its object's text widget whenever it is enabled.
class LanguageStr final : public Component {
public:
    ShopType shopType = ShopType::Buy;

    void OnEnable() override { Apply(); }
    // Puts the text again, as after a change of language.
    void Apply();
};

} // namespace fm
