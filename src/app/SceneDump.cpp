/*
 * Writes scene objects as indented text for a script's output. Both DumpTree forms hand their
 * roots to DumpObject, which appends one line to a shared string and then calls itself for the
 * children. Number and Quoted keep values short and texts on one line, so two dumps can be
 * compared line by line.
 */
#include "app/SceneDump.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/BossScript.h"
#include "game/battle/ChestScript.h"
#include "game/data/EnumNames.h"

namespace fm {

namespace {

std::string Number(float v) {
    // Keeps a tiny negative value such as -0.004 from coming out as "-0".
    if (std::fabs(v) < 0.005f) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    std::string s = buffer;
    // The decimal point stops the loop: 100.00 loses two zeros and then the point, giving 100,
    // while 12.50 gives 12.5.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Line breaks become \n, and quotes and backslashes are escaped, so a text can neither split its
// line nor seem to end early.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        out += ch;
    }
    return out + '"';
}

// A parent comes before its children, and inactive objects are written with their whole subtree.
void DumpObject(const GameObject& o, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    // Appended piece by piece: a chain of temporaries built with "literal" + string trips a false overlap
    // warning (-Wrestrict) in optimised builds of GCC 12.
    const auto field = [&out](std::string_view label, std::string_view value) {
        out += label;
        out += value;
    };
    out += o.name;
    if (!o.activeSelf()) out += " (inactive)";
    const Vector3 p = o.transform.localPosition;
    field(" @ ", Number(p.x));
    field(",", Number(p.y));
    // Depth, layer and tag appear only where they differ from the default. The test for z is
    // exact, so 0.001 still prints, as ",0".
    if (p.z != 0.0f) field(",", Number(p.z));
    if (o.layer != 0) field(" layer=", o.scene().layers().LayerToName(o.layer));
    if (o.tag != "Untagged") field(" tag=", o.tag);
    if (const auto* r = o.GetComponent<SpriteRenderer>()) field(" sprite=", r->sprite);
    if (const auto* image = o.GetComponent<Image>()) {
        if (image->sprite.empty())
            out += " image";
        else
            field(" image=", image->sprite);
        if (image->fillMethod == Image::FillMethod::Horizontal) field(" fill=", Number(image->fillAmount));
    }
    if (const auto* text = o.GetComponent<Text>()) field(" text=", Quoted(text->text));
    if (const auto* button = o.GetComponent<Button>())
        out += button->interactable ? " button" : " button(off)";
    // The field's residents show their hit points, and the chest its kind.
    if (const auto* boss = o.GetComponent<BossScript>())
        out += " hp=" + std::to_string(boss->hp) + "/" + std::to_string(boss->maxHp);
    if (const auto* chest = o.GetComponent<ChestScript>()) {
        out += " kind=" + ToString(chest->ChestType) + " hp=" + std::to_string(chest->hp) + "/" +
               std::to_string(chest->maxHp);
    }
    out += '\n';
    for (const Transform* child : o.transform.children())
        DumpObject(child->gameObject(), depth + 1, out);
}

} // namespace

std::string DumpTree(const Scene& scene) {
    std::string out;
    for (const GameObject* root : scene.roots())
        DumpObject(*root, 0, out);
    return out;
}

// The given object starts at the left margin however deep it sits, but its position stays relative
// to its parent.
std::string DumpTree(const GameObject& root) {
    std::string out;
    DumpObject(root, 0, out);
    return out;
}

} // namespace fm
