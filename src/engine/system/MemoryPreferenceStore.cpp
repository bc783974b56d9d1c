/*
 * Values live in one ordered map that reads and writes use directly, so a write shows up in the
 * next read even inside an open group.
 */
#include "engine/system/MemoryPreferenceStore.h"

namespace fm {

std::optional<std::string> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, std::string_view value) {
    // Replaces the value of a key already present, where a plain insert would keep the old one.
    _values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    _values.clear();
}

void MemoryPreferenceStore::Flush() {}

// Nothing can interrupt a group of writes in memory, so a group needs no bookkeeping.
void MemoryPreferenceStore::BeginGroup() {}

bool MemoryPreferenceStore::CommitGroup() {
    return true;
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    // The map iterates in std::string order, which compares bytes as unsigned, so no separate sort
    // is needed.
    for (const auto& entry : _values)
        keys.push_back(entry.first);
    return keys;
}

} // namespace fm
