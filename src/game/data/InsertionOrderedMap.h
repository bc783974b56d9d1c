#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace fm {

// A small map that keeps its entries in the order their keys were first added, as the run's kill tally
// needs: equal kill counts rank by the order in which the soldier types scored their first kill. A
// linear search over a few entries; not for large maps.
template <class Key, class Value> class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries)
            (*this)[e.first] = e.second;
    }

    // The value of key, added at the end with a default value when absent.
    Value& operator[](const Key& key) {
        auto at = find(key);
        if (at != end()) return at->second;
        return _entries.emplace_back(key, Value{}).second;
    }
    iterator find(const Key& key) {
        return std::find_if(begin(), end(), [&key](const Entry& e) { return e.first == key; });
    }
    const_iterator find(const Key& key) const {
        return std::find_if(begin(), end(), [&key](const Entry& e) { return e.first == key; });
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }
    // Room for that many entries; clear() keeps it.
    void reserve(size_t entries) { _entries.reserve(entries); }

    bool operator==(const InsertionOrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace fm
