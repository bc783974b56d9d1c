/*
 * Keeps a recency list that owns the textures and an index from key to list position, changed
 * together with the byte total. Find moves a hit to the front; Insert adds there and drops from
 * the back while over budget.
 */
#include "platform/sdl/TextureCache.h"

namespace fm {

TextureCache::Entry TextureCache::Find(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return {};
    // Splicing moves the node without invalidating iterators, so the index stays right.
    _lru.splice(_lru.begin(), _lru, it->second);
    return it->second->entry;
}

TextureCache::Entry TextureCache::Insert(const std::string& key, TexturePtr texture, SDL_Point anchor,
                                         bool opaque, int opaqueInset) {
    if (!texture) return {};
    if (auto it = _index.find(key); it != _index.end()) Erase(it->second);
    Entry entry{texture.get(), 0, 0, anchor, opaque, opaque ? 0 : opaqueInset};
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
    size_t bytes = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
    _lru.push_front({key, std::move(texture), entry, bytes});
    _index[key] = _lru.begin();
    _bytes += bytes;
    while (_bytes > _budget && _lru.size() > 1)
        Erase(std::prev(_lru.end()));
    return entry;
}

void TextureCache::Clear() {
    _index.clear();
    _lru.clear();
    _bytes = 0;
}

void TextureCache::Erase(std::list<Item>::iterator it) {
    _bytes -= it->bytes;
    // The index goes first: the key lives in the list item.
    _index.erase(it->key);
    _lru.erase(it);
}

} // namespace fm
