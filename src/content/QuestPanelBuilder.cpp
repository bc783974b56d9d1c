/*
 * Builds the quest and daily reward panels, and the two main-screen buttons that lead to them.
 * BuildQuestPanels first creates the QuestManager and connects it to the data, the popup and the
 * managers; the panel builders then store their objects in its fields, and the buttons call back
 * into it. Quests and days count from 1 while the arrays in QuestManager count from 0. The reward
 * tables must be filled and c.ui.MenuPanel set before this runs, because both are read during the
 * build.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/progression/QuestManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The quest and daily reward panels: layout values in canvas units, one a line with the reason.
constexpr Vector2 kQuestBtn{-214.0f, 300.0f}; // left edge under the counters, clear of the logo
// 104 below the quest button, whose height is 92, which leaves a gap of 12.
constexpr Vector2 kDailyBtn{-214.0f, 196.0f}; // right below the quest button
constexpr Vector2 kSideButton{88.0f, 92.0f};  // a thumb's width, icon over a short caption
constexpr Vector2 kQuestWindow{500.0f, 720.0f};
constexpr float kQuestRowTop = 220.0f; // the first row just under the title
// Rows are 98 high, so 6 units stay between them. Five rows are centred from 220 down to -196 and
// end at -245, above the close button's top edge at -270.
constexpr float kQuestRowStep = 104.0f;
constexpr Vector2 kQuestRow{464.0f, 98.0f};
constexpr Vector2 kQuestBar{220.0f, 30.0f};     // the progress bar, under the quest's name
constexpr Vector2 kClaimButton{124.0f, 48.0f};  // ≥ 44 high: an easy press
constexpr Vector2 kDailyWindow{500.0f, 580.0f}; // four slots over three
constexpr Vector2 kDailySlot{110.0f, 132.0f};   // the slot picture's proportions, reward readable
constexpr float kDailySlotStep = 120.0f;
constexpr Vector2 kDailyClaim{100.0f, 36.0f};           // fits inside a slot, over its lower half
constexpr Vector2 kClaimedMarker{50.0f, 50.0f};         // under the amount, not over it
constexpr Color kRowFill = Color::Hex(0x3a2c48, 0.95f); // a shade lighter than the window
constexpr Color kBarBack = Color::Hex(0x140d1c, 0.8f);
constexpr Color kBarFill = Color::Hex(0x4cb847); // the same green as "go"

constexpr words::Words kQuests{"Quests", "퀘스트"};
constexpr words::Words kDaily{"Daily", "출석"};
constexpr words::Words kDailyTitle{"Daily Reward", "출석 보상"};
constexpr words::Words kClaim{"Claim", "받기"};

// One row per quest, in quest order: its icon and what it asks for.
struct QuestRow {
    const char* icon;
    words::Words name;
};
// Indexed by quest number minus one, so the order is part of the meaning: a swapped entry would
// show the wrong name beside another quest's progress and reward. The array is sized by kQuests,
// so a higher count needs a new entry here too, or the icon of the added quest is null.
constexpr QuestRow kQuestRows[QuestManager::kQuests] = {
    {"QuestTowerUpgrade", {"Upgrade the base", "기지 강화하기"}},
    {"QuestMonsterKill", {"Defeat monsters", "몬스터 처치하기"}},
    {"QuestMaxStage", {"Reach a stage", "스테이지 도달하기"}},
    {"QuestItemBuy", {"Level up items", "아이템 레벨 올리기"}},
    {"QuestTreasure", {"Break treasure chests", "보물 상자 부수기"}},
};

// The framed window in the middle of a dimmed panel. The panel, not this window, is what gets
// shown and hidden.
Transform& Window(InterfaceContext& c, GameObject& panel, const char* name, Vector2 size) {
    using namespace style;
    return ui::Panel(c.scene, name, panel.transform, {0.0f, 0.0f}, size, kPanelFill, kPanelRadius,
                     kPanelBorder, kPanelBorderWidth)
        .transform();
}

// The caller gives y because the windows differ in height: half the height less 50 puts the title
// at 310 in the quest window and at 240 in the daily one.
Text& Title(InterfaceContext& c, Transform& window, float y, const words::Words& text) {
    return ui::Localized(ui::Label(c.scene, "Title", window, text.english, {0.0f, y}, {440.0f, 56.0f}, 38.0f,
                                   style::kGoldText),
                         text);
}

// Takes the whole panel besides the window, so that a press hides the dimmed background together
// with the window. It only hides; nothing is claimed or saved by this handler.
void CloseButton(InterfaceContext& c, Transform& window, const char* name, float y, GameObject& panel) {
    using namespace style;
    Button& close = ui::FaceButton(c.scene, name, window, {0.0f, y}, {260.0f, 68.0f}, kBlue, kBlueRim);
    ui::Keyed(ui::Label(c.scene, "Text", close.transform(), "", {0.0f, 2.0f}, {250.0f, 62.0f}, 30.0f),
              ShopType::Close);
    close.onClick = [&panel] { panel.SetActive(false); };
}

// A diamond icon with an amount to its right, centred on `at`.
void DiamondAmount(InterfaceContext& c, Transform& parent, Vector2 at, int amount, float icon, float font) {
    // The icon's centre goes 22 to the left of the given point and the label's 18 to the right: at
    // x = 160 they land on 138 and 178. The icon size also serves as the label's height.
    ui::Picture(c.scene, "Icon", parent, "IconDiamond", {at.x - 22.0f, at.y}, {icon, icon});
    ui::Label(c.scene, "Amount", parent, std::to_string(amount), {at.x + 18.0f, at.y + 1.0f}, {64.0f, icon},
              font, style::kGoldText, Text::Align::Left)
        .shrinkToFit = true;
}

// A main-screen button: an icon over a short caption.
Button& SideButton(InterfaceContext& c, const char* name, Vector2 at, const char* icon,
                   const words::Words& caption) {
    using namespace style;
    // Placed under the menu panel, so the button is shown and hidden with it. The pointer is
    // followed without a check and must already be set.
    Button& button =
        ui::FaceButton(c.scene, name, c.ui.MenuPanel->transform, at, kSideButton, kSlate, kSlateRim);
    ui::Picture(c.scene, "Icon", button.transform(), icon, {0.0f, 12.0f}, {54.0f, 54.0f});
    ui::Localized(ui::Label(c.scene, "Text", button.transform(), caption.english, {0.0f, -30.0f},
                            {84.0f, 28.0f}, 19.0f),
                  caption)
        .shrinkToFit = true;
    // Returned without a handler; the caller assigns onClick.
    return button;
}

// Builds the row for quest index, counted from 1, and registers its progress text and claim button
// with the manager. Quest 1 uses entry 0 of each array and sits at y = 220; quest 3 uses entry 2
// and sits at 220 - 208 = 12.
void BuildQuestRow(InterfaceContext& c, QuestManager& quests, Transform& window, int index) {
    using namespace style;
    const QuestRow& q = kQuestRows[index - 1];
    // Read once during the build, so the amount shown is fixed from then on. Each index from 1 to
    // kQuests needs an entry in the table.
    const int reward = TableData::questRewardDic.at(index).rewardValue;
    const std::string n = std::to_string(index);
    Transform& row =
        ui::Panel(c.scene, "Quest" + n, window, {0.0f, kQuestRowTop - kQuestRowStep * (index - 1)}, kQuestRow,
                  kRowFill, 16.0f, kPillBorder, 2.0f)
            .transform();
    ui::Picture(c.scene, "QuestIcon", row, q.icon, {-188.0f, 0.0f}, {68.0f, 68.0f});
    ui::Localized(ui::Label(c.scene, "QuestName", row, q.name.english, {-36.0f, 22.0f}, {220.0f, 32.0f},
                            22.0f, Color::White(), Text::Align::Left),
                  q.name)
        .shrinkToFit = true;

    ui::Panel(c.scene, "BarBack", row, {-36.0f, -18.0f}, kQuestBar, kBarBack, kQuestBar.y * 0.5f);
    // Same place and size as the back panel, so the unfilled share lets the back show through. It
    // fills horizontally and starts at 0, which is empty.
    Image& bar = ui::Panel(c.scene, "Bar", row, {-36.0f, -18.0f}, kQuestBar, kBarFill, kQuestBar.y * 0.5f);
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    // A child of the bar, which puts it within reach from the text alone: the manager is given no
    // separate pointer to the bar.
    Text& progress =
        ui::Label(c.scene, "Quest" + n + "Text", bar.transform(), "0/0", {0.0f, 1.0f}, kQuestBar, 19.0f);
    progress.shrinkToFit = true;
    quests.QuestText[index - 1] = &progress;

    DiamondAmount(c, row, {160.0f, 24.0f}, reward, 28.0f, 22.0f);
    Button& claim =
        ui::FaceButton(c.scene, "Quest" + n + "Btn", row, {160.0f, -18.0f}, kClaimButton, kGreen, kGreenRim);
    ui::Localized(
        ui::Label(c.scene, "Text", claim.transform(), kClaim.english, {0.0f, 1.0f}, kClaimButton, 24.0f),
        kClaim);
    // Cannot be pressed at first, so no reward can be claimed before the button is enabled through
    // QuestBtn.
    claim.interactable = false;
    // The index is captured by value because the parameter is gone when the press comes; the
    // manager is captured by reference and must outlive the button.
    claim.onClick = [&quests, index] { quests.QuestGetBtn(index); };
    quests.QuestBtn[index - 1] = &claim;
}

void BuildQuestPanel(InterfaceContext& c, QuestManager& quests) {
    GameObject& panel = ui::Dim(c.scene, "QuestPanel", c.canvas);
    quests.QuestPanel = &panel;
    Transform& window = Window(c, panel, "QuestWindow", kQuestWindow);
    Title(c, window, kQuestWindow.y * 0.5f - 50.0f, kQuests);
    // Runs from 1 up to and including kQuests, as the row builder subtracts one itself.
    for (int i = 1; i <= QuestManager::kQuests; ++i)
        BuildQuestRow(c, quests, window, i);
    CloseButton(c, window, "QuestCloseBtn", -kQuestWindow.y * 0.5f + 56.0f, panel);
    panel.SetActive(false);
}

void BuildDailySlot(InterfaceContext& c, QuestManager& quests, Transform& window, int day, Vector2 at) {
    using namespace style;
    const int reward = TableData::dailyRewardDic.at(day).rewardValue;
    Image& slot =
        ui::Picture(c.scene, "DailyReward" + std::to_string(day), window, "DailySlot", at, kDailySlot);
    // Lets the picture fill the whole slot of 110 by 132 even if its own proportions differ
    // slightly.
    slot.preserveAspect = false;
    Text& caption = ui::Label(c.scene, "Day", slot.transform(), "", {0.0f, 47.0f}, {100.0f, 28.0f}, 19.0f);
    caption.shrinkToFit = true;
    // The day number is only known at run time, so both texts are put together here instead of
    // coming from a constant pair of words. The number's place differs too: "Day 3" in English,
    // "3일차" in Korean.
    auto& localized = caption.gameObject().AddComponent<LocalizedText>();
    localized.english = "Day " + std::to_string(day);
    localized.korean = std::to_string(day) + "일차";
    // The label was created empty, so it is given the text of the current language straight away.
    caption.text = LocalizedText::KoreanTexts() ? localized.korean : localized.english;
    DiamondAmount(c, slot.transform(), {2.0f, 24.0f}, reward, 32.0f, 25.0f);
    quests.DailyReward[day - 1] = &slot.gameObject();
}

void BuildDailyPanel(InterfaceContext& c, QuestManager& quests) {
    using namespace style;
    // The object name and the manager's field share the spelling "Paenl"; a lookup by name has to
    // use it as well.
    GameObject& panel = ui::Dim(c.scene, "DailyRewardPaenl", c.canvas);
    quests.DailyRewardPaenl = &panel;
    Transform& window = Window(c, panel, "DailyWindow", kDailyWindow);
    Title(c, window, kDailyWindow.y * 0.5f - 50.0f, kDailyTitle);
    // Four slots on the first row, three under them.
    for (int day = 1; day <= QuestManager::kDailySlots; ++day) {
        const bool first = day <= 4;
        // Both formulas centre their row on x = 0. Days 1 to 4 land on -180, -60, 60 and 180, days
        // 5 to 7 on -120, 0 and 120. Slots 110 wide keep 10 units between them, and the outer edge
        // at 235 stays inside the window's 250.
        const float x = first ? (day - 2.5f) * kDailySlotStep : (day - 6.0f) * kDailySlotStep;
        BuildDailySlot(c, quests, window, day, {x, first ? 104.0f : -44.0f});
    }
    CloseButton(c, window, "DailyCloseBtn", -kDailyWindow.y * 0.5f + 56.0f, panel);

    // The button and the marker move from slot to slot; they start on the first.
    Transform& first = quests.DailyReward[0]->transform;
    // Made only after the loop, since the parent is the slot the loop stored in DailyReward[0].
    // Button and marker use the same offset within a slot, so it fits whichever slot holds them.
    Button& claim =
        ui::FaceButton(c.scene, "DailyRewardBtn", first, {0.0f, -14.0f}, kDailyClaim, kGreen, kGreenRim);
    ui::Localized(
        ui::Label(c.scene, "Text", claim.transform(), kClaim.english, {0.0f, 1.0f}, kDailyClaim, 22.0f),
        kClaim);
    claim.onClick = [&quests] { quests.GetTodayReward(); };
    quests.DailyRewardBtn = &claim.gameObject();
    Image& done =
        ui::Picture(c.scene, "DailyRewardDone", first, "DailyRewardDone", {0.0f, -14.0f}, kClaimedMarker);
    quests.DailyRewardDone = &done.gameObject();
    // Only the claimed marker starts hidden; the claim button stays active inside the hidden
    // panel.
    done.gameObject().SetActive(false);
    panel.SetActive(false);
}

} // namespace

void BuildQuestPanels(InterfaceContext& c) {
    // The manager has to exist before the panels, as their builders write into its fields and
    // their handlers keep a reference to it.
    GameObject& object = c.scene.CreateObject("QuestMng");
    QuestManager& quests = object.AddComponent<QuestManager>();
    quests.DataMng = &c.data;
    // Gives the manager a way to show a message without handing it the managers object: the text
    // is passed on to SetPopup.
    quests.popup = [&managers = c.managers](const std::string& text) { managers.SetPopup(text); };
    c.managers.QuestMng = &quests;

    BuildQuestPanel(c, quests);
    BuildDailyPanel(c, quests);
    // The press does not show the panel directly but calls the manager, which holds the QuestPanel
    // pointer. The icon is the same picture as the "Reach a stage" row uses.
    SideButton(c, "QuestBtn", kQuestBtn, "QuestMaxStage", kQuests).onClick = [&quests] {
        quests.InitQuestData();
    };
    SideButton(c, "DailyBtn", kDailyBtn, "IconDiamond", kDaily).onClick = [&quests] {
        quests.OpenDailyRewardPanel();
    };
}

} // namespace fm
