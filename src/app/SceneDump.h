#pragma once

#include <string>

namespace fm {

class GameObject;
class Scene;

// The object tree as text, one object per line, indented by depth: name, "(inactive)" when its own flag
// is off, local position, and what it shows: layer, tag, picture, text, fill, button.
std::string DumpTree(const Scene& scene);
std::string DumpTree(const GameObject& root);

} // namespace fm
