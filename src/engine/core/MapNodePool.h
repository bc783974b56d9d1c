#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace fm {

// Keeps the nodes of std::map entries that were taken out, to hold the next entries put in: a map whose
// size goes up and down within the pool's capacity stops allocating. Every map of the same type can
// draw on one pool.
template <class Map> class MapNodePool {
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    // Makes that many spare nodes at once.
    explicit MapNodePool(size_t capacity) {
        _spare.reserve(capacity);
        Map scratch;
        for (size_t i = 0; i < capacity; ++i)
            _spare.push_back(scratch.extract(scratch.try_emplace(Key{}).first));
    }

    // As map[key]: the entry of that key, put in with a spare node (value-initialised) when it is new.
    Value& At(Map& map, const Key& key) {
        if (auto found = map.find(key); found != map.end()) return found->second;
        if (_spare.empty()) return map[key];
        typename Map::node_type node = std::move(_spare.back());
        _spare.pop_back();
        node.key() = key;
        node.mapped() = Value{};
        return map.insert(std::move(node)).position->second;
    }

    // Takes the entry out of the map, keeping its node; returns the entry after it.
    typename Map::iterator Erase(Map& map, typename Map::iterator entry) {
        auto next = std::next(entry);
        _spare.push_back(map.extract(entry));
        return next;
    }

    void Clear(Map& map) {
        while (!map.empty())
            Erase(map, map.begin());
    }

    size_t spare() const { return _spare.size(); }

private:
    std::vector<typename Map::node_type> _spare;
};

} // namespace fm
