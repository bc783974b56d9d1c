/*
 * Keeps layer names in a vector whose positions are the layer numbers; names are only ever
 * appended, so an index once given out stays valid.
 */
#include "engine/scene/LayerTable.h"

namespace fm {

LayerTable::LayerTable() : _names{"Default", "UI"} {}

int LayerTable::Define(std::string_view name) {
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    // Checked after the lookup, so a known name still resolves in a full table; the last index is
    // 31.
    if (static_cast<int>(_names.size()) >= kMaxLayers) return -1;
    _names.emplace_back(name);
    return static_cast<int>(_names.size()) - 1;
}

int LayerTable::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i) {
        if (_names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_names.size()) ? std::string_view{_names[layer]} : "";
}

} // namespace fm
