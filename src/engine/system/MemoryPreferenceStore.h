#pragma once

#include <map>

#include "engine/system/PreferenceStore.h"

namespace fm {

// The preference store for tests: the same behaviour as the file store, kept in memory.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    void BeginGroup() override;
    bool CommitGroup() override;
    std::vector<std::string> Keys() const override;
    StoreHealth health() const override { return {}; }

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace fm
