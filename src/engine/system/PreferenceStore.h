#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm {

// A persistent key-value store of texts. Every write is durable as soon as it returns; a group of writes
// lands all together or not at all.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every write is already durable; Flush only pushes it further towards the disk and is always harmless.
    virtual void Flush() = 0;
    // Writes until the matching CommitGroup land atomically; groups nest, the outermost one commits.
    virtual void BeginGroup() = 0;
    virtual void CommitGroup() = 0;
    // All keys, sorted by their bytes.
    virtual std::vector<std::string> Keys() const = 0;
};

// Groups the writes of its lifetime: BeginGroup on construction, CommitGroup on destruction.
class PreferenceGroup {
public:
    explicit PreferenceGroup(PreferenceStore& store) : _store(store) { _store.BeginGroup(); }
    ~PreferenceGroup() { _store.CommitGroup(); }
    PreferenceGroup(const PreferenceGroup&) = delete;
    PreferenceGroup& operator=(const PreferenceGroup&) = delete;

private:
    PreferenceStore& _store;
};

} // namespace fm
