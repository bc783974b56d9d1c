#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/ui/SaveWarningScript.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

constexpr Vector2 kBannerPosition{0.0f, 282.0f}; // under the stage caption, clear of the start button
constexpr Vector2 kBannerSize{500.0f, 124.0f};   // three lines of 22-unit text in either language
constexpr Color kBannerFill = Color::Hex(0x7a1f2b, 0.94f); // a warning red that still reads as our plum

} // namespace

void BuildSaveWarning(InterfaceContext& c) {
    using namespace style;
    GameObject& root = ui::Node(c.scene, "SaveWarning", c.canvas, {0.0f, 0.0f}, Canvas::kReferenceSize);
    SaveWarningScript& script = root.AddComponent<SaveWarningScript>();
    script.dataManager = &c.data;
    Image& banner = ui::Panel(c.scene, "SaveWarningPanel", root.transform, kBannerPosition, kBannerSize,
                              kBannerFill, 18.0f, kPanelBorder, 2.0f);
    script.SaveWarningPanel = &banner.gameObject();
    script.SaveWarningText = &ui::Label(c.scene, "SaveWarningText", banner.transform(), "", {0.0f, 0.0f},
                                        kBannerSize - Vector2{24.0f, 12.0f}, 22.0f, Color::White());
    banner.gameObject().SetActive(false);
}

} // namespace fm
