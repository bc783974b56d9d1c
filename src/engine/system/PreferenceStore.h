#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm {

// Why a store cannot keep its values on disk: always a fault of the machine, never of the values.
enum class StoreProblem {
    none,
    diskFull,      // no space left
    readOnly,      // the data folder or the file may not be written
    noFileHandles, // the process may open no more files
    failing,       // any other refusal of the disk or the system
};

// What a store can do with its file right now.
struct StoreHealth {
    // Everything saved before could be read. False when a file is there that could not be read at all: the
    // store then keeps its values in memory and leaves that file alone.
    bool loaded = true;
    // Writes reach the disk. False while they are refused; the next write tries again.
    bool saving = true;
    StoreProblem problem = StoreProblem::none;
};

// A persistent key-value store of texts. Every write is durable as soon as it returns, unless the machine
// refuses it: then it is logged, health() says why, and what was saved before stays. A group of writes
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
    // True when the group's writes are stored (for an inner group: none of them has failed so far).
    virtual bool CommitGroup() = 0;
    // All keys, sorted by their bytes.
    virtual std::vector<std::string> Keys() const = 0;
    virtual StoreHealth health() const = 0;
};

// Groups the writes of its lifetime: BeginGroup on construction, CommitGroup at Commit or destruction.
class PreferenceGroup {
public:
    explicit PreferenceGroup(PreferenceStore& store) : _store(store) { _store.BeginGroup(); }
    ~PreferenceGroup() {
        if (!_committed) _store.CommitGroup();
    }
    PreferenceGroup(const PreferenceGroup&) = delete;
    PreferenceGroup& operator=(const PreferenceGroup&) = delete;

    // Ends the group now; true when its writes are stored.
    bool Commit() {
        _committed = true;
        return _store.CommitGroup();
    }

private:
    PreferenceStore& _store;
    bool _committed = false;
};

} // namespace fm
