#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/PreferenceStore.h"

namespace fm {

// A store on a machine that can be made to refuse every write, as a full disk or a read-only folder does:
// refused writes leave what is stored, and the health says why.
class RefusingStore final : public PreferenceStore {
public:
    std::optional<std::string> Get(std::string_view key) const override { return _stored.Get(key); }
    void Set(std::string_view key, std::string_view value) override {
        if (refuse) return;
        _stored.Set(key, value);
        ++writes;
    }
    void DeleteKey(std::string_view key) override {
        if (!refuse) _stored.DeleteKey(key);
    }
    void DeleteAll() override {
        if (!refuse) _stored.DeleteAll();
    }
    void Flush() override {}
    void BeginGroup() override { ++groups; }
    bool CommitGroup() override { return !refuse; }
    std::vector<std::string> Keys() const override { return _stored.Keys(); }
    StoreHealth health() const override {
        if (!refuse) return {};
        return {.loaded = !unreadable, .saving = false, .problem = StoreProblem::diskFull};
    }

    bool refuse = false;
    bool unreadable = false;
    int writes = 0;
    int groups = 0;

private:
    MemoryPreferenceStore _stored;
};

} // namespace fm
