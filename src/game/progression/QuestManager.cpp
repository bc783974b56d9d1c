#include "game/progression/QuestManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/data/QuestRules.h"
#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/RecordStore.h"

namespace fm {

namespace {

// Where the claim button and the claimed marker sit inside a slot.
constexpr Vector3 kSlotAnchor{0.06f, -14.0f, -1.0f};

std::string LevelKey(int questIndex) {
    return "quest" + std::to_string(questIndex) + "Lv";
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

DataManager* QuestManager::dataManager() {
    if (!DataMng) {
        if (GameObject* found = scene().Find("DataManager")) DataMng = found->GetComponent<DataManager>();
    }
    return DataMng;
}

void QuestManager::Load() {
    for (int slot = 1; slot <= kDailySlots; ++slot) {
        if (!dicDailyReward.contains(slot)) dicDailyReward[slot] = DailyReward[slot - 1];
    }
}

void QuestManager::Start() {
    DailyRewardInit();
}

// --- quests -----------------------------------------------------------------------------------------------

QuestManager::Progress QuestManager::QuestProgress(int questIndex) {
    const Protocol::QuestRewardData& row = TableData::questRewardDic.at(questIndex);
    DataManager* dm = dataManager();
    if (!dm) return {0, QuestRules::Target(row.maxCount, 1)};
    const RecordStore& records = dm->recordStore();
    int value = 0;
    if (row.dataKey) {
        value = records.GetInt(*row.dataKey, 0);
    } else {
        // The quests without a counter of their own read the record: the base level, the item levels.
        if (row.index == QuestType::TowerUpgrade) {
            value = dm->gameData->mart.level;
        } else if (row.index == QuestType::ItemBuy) {
            for (const auto& [type, item] : dm->gameData->buff)
                value += item.level;
        }
    }
    return {value, QuestRules::Target(row.maxCount, records.GetInt(LevelKey(questIndex), 1))};
}

void QuestManager::InitQuestData() {
    if (QuestPanel && !QuestPanel->activeSelf()) QuestPanel->SetActive(true);
    for (Button* button : QuestBtn) {
        if (button) button->interactable = false;
    }
    for (int i = 1; i <= kQuests; ++i) {
        if (!TableData::questRewardDic.contains(i)) continue;
        const Progress p = QuestProgress(i);
        if (Text* text = QuestText[i - 1]) {
            text->text = std::to_string(p.value) + "/" + std::to_string(p.target);
            if (Transform* bar = text->transform().parent()) {
                if (auto* image = bar->gameObject().GetComponent<Image>())
                    image->fillAmount = QuestRules::Fill(p.value, p.target);
            }
        }
        if (Button* button = QuestBtn[i - 1]) button->interactable = p.value >= p.target;
    }
}

void QuestManager::QuestGetBtn(int questIndex) {
    if (sw) return;
    sw = true;
    auto row = TableData::questRewardDic.find(questIndex);
    DataManager* dm = dataManager();
    if (row == TableData::questRewardDic.end() || !dm) {
        sw = false;
        return;
    }
    const Progress p = QuestProgress(questIndex);
    if (p.value < p.target) {
        sw = false;
        return;
    }
    const int reward = row->second.rewardValue;
    {
        // The diamonds and the new level reach the store together (or wait together for a disk that
        // refuses them, so that a claim never pays twice).
        RecordStore& records = dm->recordStore();
        const RecordStore::Batch batch(records);
        dm->AddDia(reward);
        records.SetInt(LevelKey(questIndex), records.GetInt(LevelKey(questIndex), 1) + 1);
    }
    Popup(reward);
    sw = false;
    InitQuestData();
}

// --- the daily reward -------------------------------------------------------------------------------------

// The stored day only ever lets a later day claim: a clock set back before the last claim waits until
// that day has passed, so no day is paid twice.
bool QuestManager::PlaceDailyMarker() {
    DataManager* dm = dataManager();
    if (!dm) return false;
    const RecordStore& records = dm->recordStore();
    todayKey = QuestRules::DateKey(scene().clock().NowUtc());
    const int last = records.GetInt("dailyRewardkey", 0);
    todayIndex = records.GetInt("dailyRewardindex", 1);
    const bool claimable = last < todayKey;
    const int slot = claimable ? todayIndex : QuestRules::LastDailySlot(todayIndex);
    GameObject* attached = claimable ? DailyRewardBtn : DailyRewardDone;
    Show(claimable ? DailyRewardDone : DailyRewardBtn, false);
    auto target = dicDailyReward.find(slot);
    // A slot number the cycle does not have leaves nothing to show.
    const bool placed = target != dicDailyReward.end() && target->second;
    Show(attached, placed);
    if (attached && placed) {
        attached->transform.SetParent(&target->second->transform, false);
        attached->transform.localPosition = kSlotAnchor;
    }
    return claimable;
}

void QuestManager::DailyRewardInit() {
    if (PlaceDailyMarker()) Show(DailyRewardPaenl, true);
}

void QuestManager::OpenDailyRewardPanel() {
    Show(DailyRewardPaenl, true);
    PlaceDailyMarker();
}

void QuestManager::GetTodayReward() {
    if (sw) return;
    sw = true;
    DataManager* dm = dataManager();
    if (!dm) {
        sw = false;
        return;
    }
    RecordStore& records = dm->recordStore();
    todayKey = QuestRules::DateKey(scene().clock().NowUtc());
    todayIndex = records.GetInt("dailyRewardindex", 1);
    const int last = records.GetInt("dailyRewardkey", 0);
    auto row = TableData::dailyRewardDic.find(todayIndex);
    if (last >= todayKey || row == TableData::dailyRewardDic.end()) {
        sw = false;
        return;
    }
    {
        // The diamonds, the day and the next slot reach the store together.
        const RecordStore::Batch batch(records);
        if (row->second.rewardType == ResourceType::Diamond) dm->AddDia(row->second.rewardValue);
        records.SetInt("dailyRewardkey", todayKey);
        records.SetInt("dailyRewardindex", QuestRules::NextDailySlot(todayIndex));
    }
    Popup(row->second.rewardValue);
    DailyRewardInit();
    sw = false;
}

void QuestManager::Popup(int diamonds) {
    if (popup) popup("Diamond + " + std::to_string(diamonds));
}

} // namespace fm
