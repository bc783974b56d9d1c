#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

// An interface label that has no shop key: carries its English and Korean text and shows the one of
// the language the text tables are set to, whenever it is enabled (as LanguageStr does).
class LocalizedText final : public Component {
public:
    std::string english;
    std::string korean;

    // True while the text tables point at the Korean texts.
    static bool KoreanTexts();

    void OnEnable() override { Apply(); }
    // Shows the text of the language in use again, as after a change of language.
    void Apply();
};

} // namespace fm
