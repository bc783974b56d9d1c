/*
 * Builds the window shown at the end of a run: a podium for three soldiers, a gold breakdown in
 * three rows and two buttons that end the run. The labels get placeholder values here, and the
 * pointers kept in c.ui are how other code reaches the ones that change. Positions are relative to
 * the parent's centre, so the helpers take a parent transform and lay their parts out around it.
 * Control comes back through the buttons, which call StageEnd or StageEndX2 on the managers. The
 * window is left hidden, to be shown through c.ui.RewardPanel.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The podium picture (a 200 × 120 design with the steps 2, 1, 3) drawn 1.65 times its design size; each
// soldier stands on its step's top and its kill count sits under the step (podium units, picture centre
// at the origin).
constexpr Vector2 kPodiumSize{330.0f, 198.0f};
// Both positions are centres of their boxes, so a soldier's feet are at soldier.y minus half of
// soldierSize. Changing the size alone lifts the soldier off the step or sinks it in.
struct Place {
    Vector2 soldier;
    float soldierSize;
    Vector2 kills;
};
// Feet at 112 - 48 = 64. The same sum gives 60 - 42 = 18 for the second place and 34 - 40 = -6 for
// the third, which are the heights of the three steps. The counts at -118 clear the picture's
// lower edge at -99.
constexpr Place kFirst{{0.0f, 112.0f}, 96.0f, {0.0f, -118.0f}};
constexpr Place kSecond{{-106.0f, 60.0f}, 84.0f, {-106.0f, -118.0f}};
constexpr Place kThird{{106.0f, 34.0f}, 80.0f, {106.0f, -118.0f}};

// Hands the new components back through image and kills, which the caller points straight at
// fields of c.ui. Both are written without a check, so neither may be null.
void PodiumPlace(InterfaceContext& c, Transform& parent, const char* name, const Place& place, Image** image,
                 Text** kills) {
    *image = &ui::Picture(c.scene, name, parent, "", place.soldier, {place.soldierSize, place.soldierSize});
    *kills = &ui::Label(c.scene, std::string(name) + "Text", parent, "Kill : 0", place.kills, {104.0f, 30.0f},
                        20.0f);
}

// The gold that a line of the breakdown turns into, after its arrow.
Text& GoldAmount(InterfaceContext& c, Transform& row, const char* name) {
    // These offsets fit a row 420 wide: the amount's box runs from 124 to 204, just inside the
    // right edge at 210.
    ui::Label(c.scene, "Arrow", row, "→", {68.0f, 1.0f}, {30.0f, 36.0f}, 22.0f, style::kSoftText);
    ui::Picture(c.scene, "GoldIcon", row, "IconGold", {102.0f, 0.0f}, {32.0f, 32.0f});
    Text& amount = ui::Label(c.scene, name, row, "0", {164.0f, 1.0f}, {80.0f, 36.0f}, 26.0f, style::kGoldText,
                             Text::Align::Left);
    // The box ends near the row's edge, so a long amount has to shrink rather than grow.
    amount.shrinkToFit = true;
    return amount;
}

// Creates one line of the breakdown with its caption and returns its transform for the caller to
// add the values to. The caption's box runs from -207 to -17, so whatever is added should start to
// the right of that.
Transform& Row(InterfaceContext& c, Transform& box, const char* name, float y, const words::Words& caption,
               float fontSize, Color color) {
    Transform& row = ui::Node(c.scene, name, box, {0.0f, y}, {420.0f, 44.0f}).transform;
    ui::Localized(ui::Label(c.scene, "Caption", row, caption.english, {-112.0f, 0.0f}, {190.0f, 40.0f},
                            fontSize, color, Text::Align::Left),
                  caption);
    return row;
}

} // namespace

void BuildRewardScreen(InterfaceContext& c) {
    using namespace style;
    GameObject& panel = ui::Dim(c.scene, "RewardPanel", c.canvas);
    c.ui.RewardPanel = &panel;
    // BuildStatsPanel looks this window up by the name "RewardWindow" to hang its own button on
    // it, so the name has to stay the same in both places.
    Transform& window = ui::Panel(c.scene, "RewardWindow", panel.transform, {0.0f, -20.0f}, {490.0f, 760.0f},
                                  kPanelFill, kPanelRadius, kPanelBorder, kPanelBorderWidth)
                            .transform();

    ui::Localized(ui::Label(c.scene, "Title", window, words::kResult.english, {0.0f, 326.0f}, {460.0f, 52.0f},
                            38.0f, kGoldText),
                  words::kResult);
    ui::Localized(ui::Label(c.scene, "StageCaption", window, words::kStage.english, {0.0f, 280.0f},
                            {300.0f, 34.0f}, 24.0f, kSoftText),
                  words::kStage);
    c.ui.StageResultText =
        &ui::Label(c.scene, "StageResultText", window, "1", {0.0f, 236.0f}, {300.0f, 64.0f}, 58.0f);

    ui::Localized(ui::Label(c.scene, "BestSquad", window, words::kBestSquad.english, {0.0f, 186.0f},
                            {400.0f, 32.0f}, 22.0f, kSoftText),
                  words::kBestSquad);
    // The podium has its own node so that the Place coordinates count from the picture's centre.
    // The picture is created before the soldiers, which keeps it behind them.
    Transform& podium = ui::Node(c.scene, "Podium", window, {0.0f, 10.0f}, kPodiumSize).transform;
    ui::Picture(c.scene, "PodiumPicture", podium, "Podium", {0.0f, 0.0f}, kPodiumSize);
    PodiumPlace(c, podium, "MvpFirst", kFirst, &c.ui.MvpFirst, &c.ui.MvpFirstText);
    PodiumPlace(c, podium, "MvpSecond", kSecond, &c.ui.MvpSecond, &c.ui.MvpSecondText);
    PodiumPlace(c, podium, "MvpThird", kThird, &c.ui.MvpThird, &c.ui.MvpThirdText);

    // The box reaches 80 units up and down from its centre. The silver row at 6 ends at -16 and
    // the total row at -50 begins at -28, which leaves the gap where the divider lies at -22.
    Transform& gold =
        ui::Panel(c.scene, "GoldBreakdown", window, {0.0f, -205.0f}, {440.0f, 160.0f}, kPillFill, 16.0f)
            .transform();
    Transform& stageRow = Row(c, gold, "StageRow", 48.0f, words::kStageGold, 21.0f, kSoftText);
    // The badge fills x from -7 to 51, between the end of the caption at -17 and the start of the
    // arrow at 53.
    Transform& stageBadge = ui::Panel(c.scene, "StageBadge", stageRow, {22.0f, 0.0f}, {58.0f, 34.0f},
                                      kPanelFill, 17.0f, kPanelBorder, 2.0f)
                                .transform();
    c.ui.StageResultGoldText =
        &ui::Label(c.scene, "StageResultGoldText", stageBadge, "1", {0.0f, 1.0f}, {58.0f, 34.0f}, 21.0f);
    c.ui.StageResultGoldText->shrinkToFit = true;
    // The stage row and the silver row have separate gold fields: GoldResultText_Stage here and
    // GoldResultText below.
    c.ui.GoldResultText_Stage = &GoldAmount(c, stageRow, "GoldResultText_Stage");

    Transform& silverRow = Row(c, gold, "SilverRow", 6.0f, words::kSilverGold, 21.0f, kSoftText);
    ui::Picture(c.scene, "SilverIcon", silverRow, "IconSilver", {-24.0f, 0.0f}, {28.0f, 28.0f});
    c.ui.SilverResultText = &ui::Label(c.scene, "SilverResultText", silverRow, "0", {22.0f, 1.0f},
                                       {58.0f, 36.0f}, 21.0f, Color::White(), Text::Align::Left);
    c.ui.SilverResultText->shrinkToFit = true;
    c.ui.GoldResultText = &GoldAmount(c, silverRow, "GoldResultText");

    ui::Panel(c.scene, "Divider", gold, {0.0f, -22.0f}, {400.0f, 2.0f}, Color::Hex(0xffffff, 0.25f), 0.0f);
    Transform& totalRow = Row(c, gold, "TotalRow", -50.0f, words::kTotal, 28.0f, Color::White());
    // The total is laid out by hand instead of through GoldAmount because it has no arrow and uses
    // a larger icon and font.
    ui::Picture(c.scene, "TotalIcon", totalRow, "IconGold", {96.0f, 0.0f}, {40.0f, 40.0f});
    c.ui.TotalGoldText = &ui::Label(c.scene, "TotalGoldText", totalRow, "0", {168.0f, 1.0f}, {100.0f, 44.0f},
                                    34.0f, kGoldText, Text::Align::Left);
    c.ui.TotalGoldText->shrinkToFit = true;

    // The run always ends as a fall or a giving-up, so the stage counter starts over at the start stage.
    Button& reward = ui::FaceButton(c.scene, "GetRewardBtn", window, {-112.0f, -330.0f}, {216.0f, 76.0f},
                                    kGreen, kGreenRim);
    ui::Keyed(ui::Label(c.scene, "Text", reward.transform(), "", {0.0f, 2.0f}, {206.0f, 70.0f}, 32.0f),
              ShopType::GetReward);
    // The handler holds a reference to the managers, so they must outlive this button.
    reward.onClick = [&managers = c.managers] { managers.StageEnd(false); };

    // Four times the gold for a watched video: the run then ends as the reward button ends it.
    Button& x4 = ui::FaceButton(c.scene, "GetRewardx2Btn", window, {112.0f, -330.0f}, {216.0f, 76.0f}, kBlue,
                                kBlueRim);
    // The icon spans -98 to -58 and the caption's box begins at -58, so the two touch without
    // overlapping. Moving or widening one means adjusting the other.
    ui::Picture(c.scene, "AdIcon", x4.transform(), "AdBadge", {-78.0f, 0.0f}, {40.0f, 40.0f});
    ui::Keyed(ui::Label(c.scene, "Text", x4.transform(), "", {22.0f, 2.0f}, {160.0f, 70.0f}, 30.0f),
              ShopType::GetRewardx2)
        .shrinkToFit = true;
    x4.onClick = [&managers = c.managers] { managers.StageEndX2(); };

    panel.SetActive(false);
}

} // namespace fm
