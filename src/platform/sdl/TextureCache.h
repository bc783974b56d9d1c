#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

namespace fm {

// Textures by key, kept within a memory budget: inserting beyond it drops the least recently used ones.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        SDL_Point anchor{0, 0}; // where the texture's drawing origin lies in it, in pixels
        bool opaque = false;    // every pixel fully opaque: an unfaded copy needs no blending
        int opaqueInset = -1; // the texture inset by this many pixels on every side is fully opaque; -1: not
    };

    explicit TextureCache(size_t budgetBytes) : _budget(budgetBytes) {}

    // Marks the entry as used; nullptr texture when absent.
    Entry Find(const std::string& key);
    // Takes the texture; the new entry itself is never dropped, even when alone it exceeds the budget.
    Entry Insert(const std::string& key, TexturePtr texture, SDL_Point anchor = {0, 0}, bool opaque = false,
                 int opaqueInset = -1);
    void Clear();

    size_t bytes() const { return _bytes; }
    size_t size() const { return _lru.size(); }

private:
    struct Item {
        std::string key;
        TexturePtr texture;
        Entry entry;
        size_t bytes;
    };

    void Erase(std::list<Item>::iterator it);

    size_t _budget;
    size_t _bytes = 0;
    std::list<Item> _lru; // most recently used first
    std::unordered_map<std::string, std::list<Item>::iterator> _index;
};

} // namespace fm
