#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/persistence/DataManager.h"
#include "game/ui/CounterRoll.h"
#include "game/ui/EdgeMarkers.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The arrows: enough for the spread of a wave's directions; more monsters of one side share their arrows.
constexpr int kEdgeArrows = 12;
constexpr Vector2 kEdgeArrowSize{40.0f, 40.0f};
// The field shows between the wave readout under the top bar and the row of controls at the bottom.
constexpr Vector2 kVisibleMin{-270.0f, -356.0f};
constexpr Vector2 kVisibleMax{270.0f, 300.0f};
constexpr float kEdgeInset = 26.0f;

constexpr Vector2 kSparkleSize{44.0f, 44.0f};

// A text laid over the counted one, and the counter on it; the glint sits on `glintAt` of `glintParent`.
CounterRoll& Roll(InterfaceContext& c, Text* source, Transform* glintParent, Vector2 glintAt) {
    Transform& t = source->transform();
    const auto* rect = source->gameObject().GetComponent<RectTransform>();
    Text& roll = ui::Label(c.scene, "Roll", t, "", {0.0f, 0.0f}, rect ? rect->size : Vector2{100.0f, 40.0f},
                           source->fontSize);
    roll.gameObject().SetActive(false);
    auto& counter = source->gameObject().AddComponent<CounterRoll>();
    counter.source = source;
    counter.roll = &roll;
    if (glintParent) {
        GameObject& glint =
            ui::Picture(c.scene, "Sparkle", *glintParent, "Sparkle", glintAt, kSparkleSize).gameObject();
        glint.SetActive(false);
        counter.sparkle = &glint;
    }
    return counter;
}

// By the currency icon at the counter pill's left, a little above it.
Vector2 CounterGlint() {
    return {-style::kCounterSize.x / 2 + 40.0f, 12.0f};
}

} // namespace

void BuildEdgeMarkers(InterfaceContext& c) {
    GameObject& root = ui::Node(c.scene, "EdgeMarkers", c.ui.InGameControlPanel->transform, {0.0f, 0.0f},
                                Canvas::kReferenceSize);
    auto& markers = root.AddComponent<EdgeMarkers>();
    if (GameObject* enemies = c.scene.Find("EnemyManager")) {
        if (auto* manager = enemies->GetComponent<EnemyManager>()) {
            markers.monsters = &manager->Monsters;
            markers.taken = &manager->monsterPlaces;
        }
    }
    if (Camera* camera = c.scene.mainCamera()) markers.view = &camera->transform();
    markers.canvasUnitsPerWorldUnit = 1.0f / style::kWorldUnitsPerCanvasUnit;
    markers.visibleMin = kVisibleMin;
    markers.visibleMax = kVisibleMax;
    markers.inset = kEdgeInset;
    for (int i = 0; i < kEdgeArrows; ++i) {
        GameObject& arrow =
            ui::Picture(c.scene, "EdgeArrow", root.transform, "EdgeArrow", {0.0f, 0.0f}, kEdgeArrowSize)
                .gameObject();
        arrow.SetActive(false);
        markers.arrows.push_back(&arrow);
    }
}

void BuildCounterMotion(InterfaceContext& c) {
    for (Text* counter : {c.data.goldText, c.data.diamondText, c.data.startGoldText}) {
        if (counter) Roll(c, counter, counter->transform().parent(), CounterGlint());
    }
    // Kills pay silver all the time: the glint is for spending it.
    if (auto* silver =
            c.data.startGoldText ? c.data.startGoldText->gameObject().GetComponent<CounterRoll>() : nullptr)
        silver->sparkleOnGain = false;
    // The reward screen counts its gold up as it opens.
    for (Text* reward : {c.ui.GoldResultText_Stage, c.ui.GoldResultText}) {
        if (reward) Roll(c, reward, nullptr, {}).fromZero = true;
    }
    if (Text* total = c.ui.TotalGoldText)
        Roll(c, total, total->transform().parent(), {96.0f + 14.0f, 14.0f}).fromZero = true;
}

} // namespace fm
