#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "game/data/DefenceTowerData.h"
#include "game/data/Enums.h"
#include "game/data/GameData.h"
#include "game/data/InsertionOrderedMap.h"
#include "game/data/RunHistory.h"
#include "game/data/TableBuff.h"
#include "game/data/TableSoldier.h"
#include "game/persistence/RecordStore.h"

namespace fm {

class GameObject;
class GPG_CloudSaveSystem;
class PromptView;
class Text;

// The data owner: holds the player's record, is the only code that loads it from or saves it to the
// device, and offers every operation by which the rest of the game reads or changes it. The scene
// objects it shows (counters, thorn picture, tutorial, review panel) are set by the scene content and
// may be missing; a missing one is simply not updated.
class DataManager : public Component {
public:
    // Main screen counters.
    Text* goldText = nullptr;
    Text* startGoldText = nullptr;
    Text* diamondText = nullptr;
    Text* stageText = nullptr;
    Text* populationText = nullptr;

    int actorSoldierCount = 0; // soldiers hired onto the field in the current run
    // The record in use: the device record, or the cloud record after a cloud restore until the next
    // full load.
    Protocol::GameData* gameData = &_deviceGameData;
    std::map<int, Protocol::DefenceTowerData> dicDefenceTower; // by slot number
    // Kills per soldier type in this run, in the order in which the types scored their first kill.
    InsertionOrderedMap<SoldierType, int> dicMvpSoldier;
    float silverBonus = 1.0f; // factor on every silver gain

    std::string saveStr;              // scratch buffer of the list texts
    GameObject* ThornImage = nullptr; // shown while the Thorn item is owned

    PromptView* prompts = nullptr; // the tutorial overlay and the review panel
    int tutorialIndex = 0;         // the tutorial page shown, from 0

    // The tables are read by every operation; building them is idempotent.
    void Awake() override;

    // Local save and load.
    void LoadData();
    void SetFirstData();
    void _loadData();
    // One atomic group of writes: a crash leaves either the previous record or this one.
    void SaveData();
    void SaveDefault();
    void SaveResource();
    void SaveMart();
    void SaveSoldier();
    void SaveBuff();
    void LoadDefault();
    void LoadResource();
    void LoadMart();
    void LoadSoldier();
    void LoadBuff();

    // Player data operations.
    // 0 added, 1 no table row, 2 no description text, 3 already at its highest level.
    int AddItem(BuffType iT);
    void AddSoldier(SoldierType sT, int cnt);
    bool UseGold(int useGold);
    bool UseStartGold(int sg);
    void AddGold(int gold);
    void AddDia(int dia);
    // The silver actually added, after the silver bonus.
    int AddSilver(int startGold);
    int AddResource(ResourceType rt, int value);
    void SetSilverBonus(float value);
    void ExpireSilverBonus();
    float GetSilverBonus() const;
    std::string GetPopulationStr() const;
    void AddMvpSoldier(SoldierType sT);
    // Sends a repairer to the first slot still to be built, or parks it at the repair point.
    void CheckDefenceTower(GameObject& repairSoldier, int dtdNo);
    void DieBuildingRepair(int key);
    // The silver price of the next in-run hire: 100 per soldier hired so far plus 100, less the board
    // item's percentage rounded up. The hire button's label and the hire itself both read it.
    int HirePrice(int boardPercent) const;
    // 0, or ErrorMessage::DataManager::BuyRandomActiveSoldier's LessSilver or FullPopulation.
    int BuyRandomActiveSoldier(int pr);
    void DieSoldier();
    void RewardOk();
    void RewardOkx3();
    void StageStart();
    void StageEnd();
    int GetRepairAmount() const;
    // The new count, or 0 when the upgrade was not offered in this run.
    int BuyActiveUpgrade(ActiveUpgrade activeType);
    void UpdateUIText();

    // Values derived from levels and items.
    int GetSoldierUpgradePrice(SoldierType sT) const; // -999 when the type is not owned
    int CalculatorBuffValue(const Protocol::BuffData& buffData, const Protocol::TableBuff& row) const;
    bool GetBuffValue(int buffType, int& value) const;
    bool GetBuffValue(int buffType, float& value) const; // the item value as a fraction (percent / 100)
    int GetMartHp(int level) const;
    int GetMartPopulation(int level) const;
    int GetMartStartGold(int level) const;
    int GetSoldierAtk(int level, const Protocol::TableSoldier& row) const;
    int GetSoldierHp(int level, const Protocol::TableSoldier& row) const;
    int GetSoldierAtkSpd(int level, const Protocol::TableSoldier& row) const;
    int GetSoldierAtkSpdCloud(int level, const Protocol::TableSoldier& row) const;

    // Tutorial, review prompt and coupon marks.
    void TutorialStart();
    void SetTutorial();
    void TutorialNext();
    void TutorialBefore();
    void TutorialEnd();
    void SetLanguageTutorial();
    void CheckReview();
    void CompleteReview();
    bool CouponCheck(std::string_view str) const;
    void CouponComplete(std::string_view couponKey);

    // Cloud save: the cloud text sent after every save point, and the restore from a fetched text.
    GPG_CloudSaveSystem* cloudSaveSystem = nullptr; // the saved-games client, set by the scene content
    std::string cloudSb;                            // the cloud text being built
    void SaveDataCloud();
    void SaveDefaultCloud();
    void SaveResourceCloud();
    void SaveMartCloud();
    void SaveSoldierCloud();
    void SaveBuffCloud();
    void SaveCouponCloud();
    // Fetches the cloud text, waiting at most 10 seconds of game time, and reports to the controller on
    // `managers`.
    void StartCloudLoadData(GameObject& managers);
    void CloudLoadData();
    void loadDataCloud();
    void LoadDefaultCloud(int first);
    void LoadResourceCloud(int gold, int diamond);
    void LoadMartCloud(int martLevel);
    void LoadSoldierCloud(std::string_view text);
    void LoadBuffCloud(std::string_view text);
    void LoadCloudCoupon(std::string_view text);
    void SetCloudStr(std::string text);
    void CloudInit();
    // A cloud text parked for the next start.
    bool CloudLoadCheck();
    void CloudLoadColplete();
    // After a restore: the restored record is written to the device and the parked text cleared, together,
    // so a crash in between restores again rather than losing the restore.
    void KeepRestoredRecord();
    // Whether a fetched cloud text can be restored: every entry the game reads decrypts, and there is one.
    static bool CloudTextReadable(std::string_view text);
    void OnDisable() override;

    // The record in use, one "name: value" line each, for the automation mode's state command.
    std::string DescribeRecord() const;

    // --- run statistics: the last runs' summaries and the best stage ever, under keys of our own ---
    static constexpr const char* kRunHistoryKey = "fmRunHistory";
    static constexpr const char* kBestStageKey = "fmBestStage";
    Text* bestStageText = nullptr; // the main screen's best stage ever
    const RunHistory& runHistory() const { return _runHistory; }
    int bestStage() const { return _bestStage; }
    // Adds a finished run; it is stored with the next SaveData, in the same group as the run's reward.
    void AddRunSummary(RunSummary run);
    // Where the record is read and written, and whether that works. Marks that must be stored together
    // with a change of the record (a quest level with its diamonds) are written here, in one Batch.
    RecordStore& recordStore() const { return Records(); }

private:
    RecordStore& Records() const;
    // Appends "{index}:{level}:{count}" per owned soldier type, comma-separated, in ascending type order.
    static void AppendSoldierList(const Protocol::GameData& record, std::string& out);
    // Appends "{index}:{level}" per owned item, comma-separated, in ascending type order.
    static void AppendBuffList(const Protocol::GameData& record, std::string& out);
    // Reads a soldier list text into the record; the cloud form's values leave the items out.
    void ReadSoldierList(std::string_view text, Protocol::GameData& record, bool withItems);
    void ReadBuffList(std::string_view text, Protocol::GameData& record);
    Routine loadCloudData(GameObject* managers);

    void LoadRunStats();
    void SaveRunStats();

    RunHistory _runHistory;
    int _bestStage = 0;
    // Made at first use, on the scene's store; it lasts as long as the data owner.
    mutable std::optional<RecordStore> _records;
    Protocol::GameData _deviceGameData;
    Protocol::GameData _cloudGameData;
    // The cloud text to parse; unset while a fetch is waiting.
    std::optional<std::string> _cloudStr = std::string();
};

} // namespace fm
