/*
 * Looks the shop key up in the shared table; without a table, an entry or a text widget, nothing
 * is changed.
 */
#include "game/ui/LanguageStr.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/TableData.h"

namespace fm {

void LanguageStr::Apply() {
    if (!TableData::shopDescription) return;
    auto it = TableData::shopDescription->find(static_cast<int>(shopType));
    if (it == TableData::shopDescription->end()) return;
    if (auto* text = gameObject().GetComponent<Text>()) text->text = it->second;
}

} // namespace fm
