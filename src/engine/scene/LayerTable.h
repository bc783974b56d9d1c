#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fm {

// Named layers: "Default" is 0 and "UI" is 1; the scene content defines the rest.
class LayerTable {
public:
    static constexpr int kMaxLayers = 32;

    LayerTable();
    int Define(std::string_view name); // returns the existing index when already defined; -1 when full
    int NameToLayer(std::string_view name) const; // -1 when unknown
    std::string_view LayerToName(int layer) const;

private:
    std::vector<std::string> _names;
};

} // namespace fm
