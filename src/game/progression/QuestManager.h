#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace fm {

class Button;
class DataManager;
class GameObject;
class Image;
class Text;

// The five endless quests and the seven-day reward, on the scene object "QuestMng". A quest's target is
// its step times its level; a claim pays the quest's diamonds and raises its level by one. Once per UTC
// calendar day the next slot of the daily cycle can be claimed. Both kinds of claim share one guard, so a
// press that arrives while another claim is being paid does nothing. Every scene reference is set by the
// scene content and may be missing; a missing one is simply not updated.
class QuestManager final : public Component {
public:
    static constexpr int kQuests = 5;
    static constexpr int kDailySlots = 7;

    DataManager* DataMng = nullptr; // found by the object name "DataManager" when left unset
    // Shows a short message to the player (the controller's popup).
    std::function<void(const std::string&)> popup;

    // The quest panel: one progress text per quest ("Quest1Text" ...), whose parent carries the image
    // drawn as its progress bar, and one claim button per quest ("Quest1Btn" ...).
    GameObject* QuestPanel = nullptr;
    std::array<Text*, kQuests> QuestText{};
    std::array<Button*, kQuests> QuestBtn{};

    // The daily reward panel: the seven slots ("DailyReward1" ...), the claim button that sits on the
    // slot to claim today, and the marker that sits on the slot claimed last.
    GameObject* DailyRewardPaenl = nullptr;
    std::array<GameObject*, kDailySlots> DailyReward{};
    GameObject* DailyRewardBtn = nullptr;
    GameObject* DailyRewardDone = nullptr;
    std::map<int, GameObject*> dicDailyReward; // slot number 1..7 to slot object
    int todayKey = 0;
    int todayIndex = 0;

    bool sw = false; // a claim is being paid

    // Registers the daily slots; a repeated call keeps the registration.
    void Load();
    // The main screen is the first thing a start shows: the daily reward offers itself there.
    void Start() override;

    // Opens the quest panel with the current progress.
    void InitQuestData();
    // Pays one level of quest questIndex (1..5) when its target is reached.
    void QuestGetBtn(int questIndex);

    // Places the button or the marker, and opens the panel by itself when today's slot is waiting.
    void DailyRewardInit();
    void OpenDailyRewardPanel();
    // Pays today's slot once per UTC day.
    void GetTodayReward();

private:
    struct Progress {
        int value;
        int target;
    };
    DataManager* dataManager();
    Progress QuestProgress(int questIndex);
    // True when today's slot can still be claimed.
    bool PlaceDailyMarker();
    void Popup(int diamonds);
};

} // namespace fm
