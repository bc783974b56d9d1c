/*
 * Lays out the currency counters and the stage caption, and hands their pointers on. Counter makes
 * one pill and returns its amount label; BuildTopBar stores the labels in c.data and the gold and
 * silver icon objects in c.ui, so code holding either can reach them without a search by name. The
 * stage caption is stored in both.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/persistence/DataManager.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// A dark pill with the currency icon at its left and the amount beside it.
Text& Counter(InterfaceContext& c, Transform& parent, const char* name, const char* icon,
              const char* iconName, const char* textName, Vector2 position, GameObject** iconObject) {
    using namespace style;
    Image& pill = ui::Panel(c.scene, name, parent, position, kCounterSize, kPillFill, kPillHeight / 2,
                            kPillBorder, 2.0f);
    const float left = -kCounterSize.x / 2;
    Image& picture =
        ui::Picture(c.scene, iconName, pill.transform(), icon, {left + 26.0f, 0.0f}, {kIcon, kIcon});
    if (iconObject) *iconObject = &picture.gameObject();
    const float textLeft = left + 54.0f;
    // The label runs from 54 units after the pill's left edge to 12 before its right one (66 = 54
    // + 12). ui::Label takes a centre, so half this width is added to textLeft.
    const float width = kCounterSize.x - 66.0f;
    Text& amount = ui::Label(c.scene, textName, pill.transform(), "0", {textLeft + width / 2, 1.0f},
                             {width, kPillHeight}, 27.0f, Color::White(), Text::Align::Left);
    amount.shrinkToFit = true; // a rich player's ten digits stay on the pill
    return amount;
}

} // namespace

void BuildTopBar(InterfaceContext& c) {
    using namespace style;
    GameObject& bar = ui::Node(c.scene, "TopBar", c.canvas, {0.0f, 0.0f}, Canvas::kReferenceSize);

    c.data.goldText = &Counter(c, bar.transform, "GoldCounter", "IconGold", "GoldImage", "goldText",
                               kLeftCounter, &c.ui.GoldImage);
    c.data.goldText->color = kGoldText;
    c.data.startGoldText = &Counter(c, bar.transform, "SilverCounter", "IconSilver", "StartGoldImage",
                                    "startGoldText", kLeftCounter, &c.ui.StartGoldImage);
    // Silver shares kLeftCounter with gold, so it starts hidden. The icon's parent is the pill, so
    // background and amount go with it; this needs the pointer that Counter has just stored.
    c.ui.StartGoldImage->transform.parent()->gameObject().SetActive(false);
    c.data.diamondText = &Counter(c, bar.transform, "DiamondCounter", "IconDiamond", "DiamondImage",
                                  "diamondText", kRightCounter, nullptr);

    Image& ribbon = ui::Panel(c.scene, "StageCaption", bar.transform, kStageCaption, {250.0f, 50.0f},
                              kPillFill, 25.0f, kPanelBorder, 2.0f);
    Text& caption = ui::Label(c.scene, "StageText", ribbon.transform(), "- Stage 1 -", {0.0f, 1.0f},
                              {250.0f, 50.0f}, 30.0f, kGoldText);
    c.ui.StageText = &caption;
    c.data.stageText = &caption;
}

} // namespace fm
