/*
 * Sets up the recording of run statistics and the places where they are shown: the wave readout,
 * the tower's hit points, a window with four charts and the best stage on the menu. BuildRunStats
 * creates the recorder first, because the builders after it store text pointers in it or capture
 * it in a handler. The charts are filled when the stats button is pressed, from the recorder's
 * traces and the saved run history. The parts attach to the run screen, the reward screen, the
 * menu and the tower's hud, so those must exist beforehand; a part whose parent is absent is left
 * out without an error.
 */
#include <iterator>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/flow/RunStatsRecorder.h"
#include "game/persistence/DataManager.h"
#include "game/ui/RunStatsPanel.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The in-run readouts: a pill under the stage caption with the monsters still to beat and the run's kills.
constexpr Vector2 kWavePill{0.0f, 322.0f};
constexpr Vector2 kWavePillSize{360.0f, 40.0f};
// The tower's hit points, written over its bar (world units, the bar frame is 1.8 × 0.42).
constexpr Vector3 kTowerHpTextPos{0.0f, 0.05f, 0.0f};
// Slightly smaller than the bar's frame, so the text stays within it.
constexpr Vector2 kTowerHpTextSize{1.7f, 0.3f};
constexpr float kTowerHpFont = 0.24f;
constexpr Color kTowerHpColor = Color::Hex(0x5ed16a); // the bar's own green
constexpr Color kLowHealthColor = Color::Hex(0xe5483b);

// The stats panel: four charts one above the other in a window over the reward screen.
constexpr Vector2 kStatsWindowSize{500.0f, 860.0f};
constexpr Vector2 kChartSize{440.0f, 120.0f}; // the columns' area of each chart
// The columns take 120 of these 186 units. The other 66 hold the caption above a chart and the
// class pictures below the one before it.
constexpr float kChartStep = 186.0f;          // from one chart's baseline to the next
// With four charts the baselines fall at 222, 36, -150 and -336, the last still above the close
// button at -386.
constexpr float kFirstBaseline = 222.0f;      // the silver chart's, in the window
constexpr int kTimeColumns = 40;              // the run's time in 40 columns
// A time column is 440 / 40 = 11 units wide, so 9 remain for the bar itself.
constexpr int kGap = 2;                       // canvas units between columns
constexpr Color kSilverColumn = Color::Hex(0xc9d3e0);
constexpr Color kTowerColumn = Color::Hex(0x5ed16a);
constexpr Color kKillColumn = Color::Hex(0xe9b949);
constexpr Color kStageColumn = Color::Hex(0x6fc2ff);
// Indexed by column in the kills chart, which has as many columns as RunStatsPanel::kClasses has
// entries. A class added there needs a picture here, or BuildChart reads past the end of this
// array.
constexpr const char* kClassPictures[] = {"Soldier_Gunner1", "Soldier_Sniper1", "Soldier_Bomb1",
                                          "Soldier_Repair1", "Soldier_Pistol1", "Soldier_Stone1",
                                          "Soldier_Witch1"};

void BuildWaveReadout(InterfaceContext& c, RunStatsRecorder& recorder) {
    using namespace style;
    // Without the run screen the recorder's two text pointers are left as they were.
    if (!c.ui.InGameControlPanel) return;
    Transform& pill = ui::Panel(c.scene, "WaveReadout", c.ui.InGameControlPanel->transform, kWavePill,
                                kWavePillSize, kPillFill, kWavePillSize.y / 2, kPillBorder, 2.0f)
                          .transform();
    // Each half of the pill: icon, caption and count side by side, the caption's box ending where the
    // count's begins, so a long caption shrinks instead of running into the number.
    auto half = [&](float x, const char* icon, const words::Words& caption, const char* name) {
        // For the left half, with x at -88, the icon covers -172 to -144, the caption -140 to -64
        // and the count -60 to -4. The right half mirrors the outer limits, starting at 4, so the
        // halves do not meet.
        ui::Picture(c.scene, "Icon", pill, icon, {x - 70.0f, 0.0f}, {28.0f, 28.0f});
        Text& label = ui::Localized(ui::Label(c.scene, "Caption", pill, caption.english, {x - 14.0f, 1.0f},
                                              {76.0f, 34.0f}, 18.0f, kSoftText),
                                    caption);
        label.shrinkToFit = true;
        Text& value = ui::Label(c.scene, name, pill, "0", {x + 56.0f, 1.0f}, {56.0f, 34.0f}, 22.0f,
                                Color::White(), Text::Align::Left);
        value.shrinkToFit = true;
        return &value;
    };
    recorder.MonstersLeftText = half(-88.0f, "IconSkull", words::kMonstersLeft, "MonstersLeftText");
    recorder.KillCountText = half(88.0f, "ItemSword", words::kKills, "KillCountText");
    // Under the defence-tower menu, whose window covers the top of the run screen while it is open.
    if (c.ui.DefenceTowerBtn) pill.SetSiblingIndex(c.ui.DefenceTowerBtn->transform.GetSiblingIndex());
}

// Writes the hit points as a text in the world rather than on the canvas, so its sizes are
// fractions of a unit.
void BuildTowerHpText(Scene& scene, RunStatsRecorder& recorder) {
    GameObject* hud = scene.Find("TowerHud");
    if (!hud) return;
    // Parented to the hud, so the text follows the bar and is hidden with it.
    GameObject& object = scene.CreateObject("TowerHpText", &hud->transform);
    object.transform.localPosition = kTowerHpTextPos;
    object.AddComponent<RectTransform>().size = kTowerHpTextSize;
    Text& text = object.AddComponent<Text>();
    text.fontSize = kTowerHpFont;
    text.bold = true;
    text.outlineColor = style::kTextOutline;
    text.outlineWidth = 0.035f;
    // The text is for reading only and should not catch presses meant for what lies behind it.
    text.raycastTarget = false;
    recorder.TowerHpText = &text;
}

// Lays out one chart with its columns at zero height and returns pointers to the parts that
// RunStatsPanel changes later. The objects belong to the scene; the result just refers to them.
RunStatsPanel::Chart BuildChart(InterfaceContext& c, Transform& window, const char* name, int index,
                                const words::Words& caption, int columns, Color color,
                                const char* const* pictures = nullptr) {
    using namespace style;
    // Index 1, for example, gives 222 - 186 = 36. The chart's node is then centred half its height
    // above that, at 96.
    const float baseline = kFirstBaseline - kChartStep * static_cast<float>(index);
    Transform& chart =
        ui::Node(c.scene, name, window, {0.0f, baseline + kChartSize.y / 2}, kChartSize).transform;
    ui::Panel(c.scene, "Back", chart, {0.0f, 0.0f}, kChartSize + Vector2{16.0f, 12.0f}, kRowFill, 10.0f);
    ui::Localized(ui::Label(c.scene, "Caption", chart, caption.english, {-60.0f, kChartSize.y / 2 + 20.0f},
                            {320.0f, 28.0f}, 19.0f, kSoftText, Text::Align::Left),
                  caption);
    RunStatsPanel::Chart result;
    // The tallest column is 120 - 8 = 112 units. Columns start 4 above the bottom of the area, so
    // a full one also stops 4 short of the top.
    result.height = kChartSize.y - 8.0f;
    result.topText = &ui::Label(c.scene, "TopText", chart, "0", {170.0f, kChartSize.y / 2 + 20.0f},
                                {100.0f, 28.0f}, 19.0f, Color::White(), Text::Align::Right);
    const float width = kChartSize.x / static_cast<float>(columns);
    for (int i = 0; i < columns; ++i) {
        // The added half puts x in the middle of a column: with 40 columns the first is at -220 +
        // 5.5 = -214.5 and the last at 214.5.
        const float x = -kChartSize.x / 2 + width * (static_cast<float>(i) + 0.5f);
        Image& column = ui::Panel(c.scene, "Column" + std::to_string(i + 1), chart,
                                  {x, -kChartSize.y / 2 + 4.0f}, {width - kGap, 0.0f}, color, 0.0f);
        // With the pivot on the lower edge, setting a height makes the column grow upward from its
        // base. A centred pivot would push half of it below the baseline.
        column.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
        // Stored from left to right, so an index in the vector is also the column's place in the
        // chart.
        result.columns.push_back(&column);
        if (pictures)
            ui::Picture(c.scene, "Class", chart, pictures[i], {x, -kChartSize.y / 2 - 16.0f}, {30.0f, 30.0f});
    }
    return result;
}

void BuildStatsPanel(InterfaceContext& c, RunStatsRecorder& recorder) {
    using namespace style;
    // Placed directly on the canvas and not inside the reward window, so it can cover that whole
    // screen. For this it has to be built after the reward screen.
    GameObject& panel = ui::Dim(c.scene, "StatsPanel", c.canvas);
    Transform& window = ui::Panel(c.scene, "StatsWindow", panel.transform, {0.0f, 0.0f}, kStatsWindowSize,
                                  kPanelFill, kPanelRadius, kPanelBorder, kPanelBorderWidth)
                            .transform();
    ui::Localized(ui::Label(c.scene, "Title", window, words::kStatsTitle.english, {0.0f, 392.0f},
                            {460.0f, 48.0f}, 32.0f, kGoldText),
                  words::kStatsTitle);
    // The component sits on the outer panel and keeps the four charts. Their order in the window
    // comes from the index passed to BuildChart, not from the order of these assignments.
    auto& stats = panel.AddComponent<RunStatsPanel>();
    stats.silverChart =
        BuildChart(c, window, "SilverChart", 0, words::kSilverOverTime, kTimeColumns, kSilverColumn);
    stats.towerHpChart =
        BuildChart(c, window, "TowerHpChart", 1, words::kTowerHpOverTime, kTimeColumns, kTowerColumn);
    stats.killsChart =
        BuildChart(c, window, "KillsChart", 2, words::kKillsPerClass,
                   static_cast<int>(std::size(RunStatsPanel::kClasses)), kKillColumn, kClassPictures);
    // The number of columns follows RunHistory::kKept, so keeping more runs makes the columns
    // narrower without a change here.
    stats.stagesChart = BuildChart(c, window, "StagesChart", 3, words::kLastRuns,
                                   static_cast<int>(RunHistory::kKept), kStageColumn);

    Button& close =
        ui::FaceButton(c.scene, "StatsCloseBtn", window, {0.0f, -386.0f}, {200.0f, 60.0f}, kBlue, kBlueRim);
    ui::Localized(ui::Label(c.scene, "Text", close.transform(), words::kClose.english, {0.0f, 2.0f},
                            {190.0f, 56.0f}, 28.0f),
                  words::kClose);
    // The local name panel is itself a reference, so the capture refers to the scene's object and
    // stays valid after this function returns. The same goes for stats and recorder in the handler
    // below.
    close.onClick = [&panel] { panel.SetActive(false); };
    panel.SetActive(false);

    // The reward screen's button that opens it.
    if (!c.ui.RewardPanel) return;
    // Found by the name BuildRewardScreen gives it. If the lookup fails the stats panel still
    // exists, but no button here opens it.
    Transform* rewardWindow = c.ui.RewardPanel->transform.Find("RewardWindow");
    if (!rewardWindow) return;
    Button& open = ui::FaceButton(c.scene, "StatsBtn", *rewardWindow, {178.0f, 280.0f}, {112.0f, 46.0f},
                                  kBlue, kBlueRim);
    ui::Localized(ui::Label(c.scene, "Text", open.transform(), words::kStats.english, {0.0f, 1.0f},
                            {104.0f, 42.0f}, 22.0f),
                  words::kStats);
    open.onClick = [&panel, &stats, &recorder, &data = c.data] {
        // The charts are filled before the panel becomes visible, and again at each press, so they
        // match the recorder and the history at that moment.
        stats.Show(recorder.silverTrace(), recorder.towerHpTrace(), recorder.lastRun(), data.runHistory());
        panel.SetActive(true);
    };
}

void BuildBestStage(InterfaceContext& c) {
    using namespace style;
    if (!c.ui.MenuPanel) return;
    Transform& plate = ui::Panel(c.scene, "BestStage", c.ui.MenuPanel->transform, {0.0f, -325.0f},
                                 {250.0f, 38.0f}, kPillFill, 19.0f, kPillBorder, 2.0f)
                           .transform();
    ui::Picture(c.scene, "Icon", plate, "IconCrown", {-100.0f, 0.0f}, {28.0f, 28.0f});
    ui::Localized(ui::Label(c.scene, "Caption", plate, words::kBestStage.english, {-14.0f, 1.0f},
                            {150.0f, 32.0f}, 19.0f, kSoftText),
                  words::kBestStage);
    // The label is kept in c.data. Its plate is hidden below, so writing a number is not enough to
    // show it: the plate must be activated as well.
    c.data.bestStageText =
        &ui::Label(c.scene, "BestStageText", plate, "0", {86.0f, 1.0f}, {60.0f, 32.0f}, 22.0f, kGoldText);
    plate.gameObject().SetActive(false);
}

} // namespace

// Call this after the other screens are built, since the steps below look for their panels just
// once.
void BuildRunStats(InterfaceContext& c) {
    GameObject& object = c.scene.CreateObject("RunStats");
    auto& recorder = object.AddComponent<RunStatsRecorder>();
    recorder.managers = &c.managers;
    recorder.data = &c.data;
    // The tower and enemy managers are searched for a single time, so both must be in the scene by
    // now.
    recorder.tower = c.scene.FindObjectOfType<TowerManager>();
    recorder.enemies = c.scene.FindObjectOfType<EnemyManager>();
    recorder.hpBarColor = kTowerHpColor;
    recorder.lowHealthColor = kLowHealthColor;
    c.managers.RunStats = &recorder;
    // This step also reads c.ui.DefenceTowerBtn to slip the readout beneath that menu. If the
    // button is created later, the readout keeps its place at the end of the siblings it had at
    // this point.
    BuildWaveReadout(c, recorder);
    BuildTowerHpText(c.scene, recorder);
    BuildStatsPanel(c, recorder);
    BuildBestStage(c);
}

} // namespace fm
