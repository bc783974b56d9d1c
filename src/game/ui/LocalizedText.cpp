/*
 * Chooses between the label's two texts by comparing table pointers; a pointer to anything but the
 * Korean table, null included, gives English.
 */
#include "game/ui/LocalizedText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/TableData.h"

namespace fm {

bool LocalizedText::KoreanTexts() {
    return TableData::shopDescription == &TableData::shopDescriptionKr;
}

void LocalizedText::Apply() {
    if (auto* text = gameObject().GetComponent<Text>()) text->text = KoreanTexts() ? korean : english;
}

} // namespace fm
