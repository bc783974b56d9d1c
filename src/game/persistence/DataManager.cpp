/*
 * Keeps the player's record in memory, moves it between the stored entries and the cloud text, and
 * applies the changes that play makes to it. The methods work through gameData, which LoadData
 * points at the device record and CloudLoadData at the cloud one. Lists travel as text, with
 * commas between entries and colons between fields; derived stats are not stored but worked out
 * again from the tables on loading. A cloud fetch starts in StartCloudLoadData, ends when
 * SetCloudStr delivers the text, and CloudLoadData then turns that text into a record.
 * KeepRestoredRecord finally writes that record to the device.
 */
#include "game/persistence/DataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "game/data/Calculator.h"
#include "game/data/IntRange.h"
#include "game/data/RunRules.h"
#include "game/data/SoldierClass.h"
#include "game/data/TableData.h"
#include "game/persistence/CloudEvents.h"
#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/persistence/NumberText.h"
#include "game/persistence/PromptView.h"
#include "game/persistence/RepairWorker.h"
#include "game/persistence/SecurityPrefs.h"

namespace fm {
namespace {

using Protocol::BuffData;
using Protocol::GameData;
using Protocol::SoldierData;
using Protocol::TableBuff;
using Protocol::TableSoldier;

// Each entry of the type list expands to "+1", so the sum below is the number of soldier types and
// follows the list when it changes.
#define FM_COUNT_ONE(name, number) +1
constexpr size_t kSoldierTypes = 0 FM_SOLDIER_TYPE_VALUES(FM_COUNT_ONE);
#undef FM_COUNT_ONE

template <class E> constexpr int Key(E value) {
    return static_cast<int>(value);
}

// ceil(p x a) with the product in single precision.
int CeilProduct(float p, int a) {
    // Any fraction rounds up: 0.25 of 10 is 2.5 and gives 3.
    return TruncateToInt(std::ceil(p * static_cast<float>(a)));
}

// Every piece between separators, empty ones included: "a,,b," gives "a", "", "b", "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the given text, so that text must outlive them.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The tail is added even when empty, so the result has at least one piece and callers may read
    // fields[0] once they have any size check at all.
    pieces.push_back(text.substr(start));
    return pieces;
}

// The attack interval at a card level, before items: the level-up takes one off per two levels, except
// for the classes whose interval is fixed.
int LevelAtkSpd(int level, const TableSoldier& row) {
    const SoldierClass* soldierClass = SoldierClassOf(static_cast<SoldierType>(static_cast<int>(row.index)));
    // A type without a class entry counts as not fixed.
    const bool fixed = soldierClass && soldierClass->fixedInterval;
    // The division drops the remainder: a table interval of 20 stays 20 at level 1 and becomes 18
    // at level 5.
    return fixed ? static_cast<int>(row.atkSpd) : row.atkSpd - level / 2;
}

// The coupon codes whose redemption marks travel with the cloud text, in the text's order.
constexpr const char* kCouponCodes[] = {"Brightelm", "Lanternhook", "Pebblestream"};

// How long a cloud fetch may take, in seconds of game time.
constexpr float kCloudLoadSeconds = 10.0f;

// A null widget is skipped, so the record can change in a scene that lacks some of the labels.
void SetText(Text* widget, std::string text) {
    if (widget) {
        widget->text = std::move(text);
    }
}

} // namespace

// The tables come first, since the mart formulas dereference martData and the list readers look up
// a row for each entry.
void DataManager::Awake() {
    TableData::dataLoad();
    // A run's first kill by a soldier type never allocates.
    dicMvpSoldier.reserve(kSoldierTypes);
}

void DataManager::LoadData() {
    // The device record is chosen before anything else because SetFirstData adds its cards and
    // items through gameData.
    gameData = &_deviceGameData;
    const RecordStore& prefs = Records();
    const int first = prefs.GetInt("first", 0);
    const int tutorial = prefs.GetInt("tutorial", 0);
    if (first == 0) {
        SetFirstData();
        TutorialStart();
    }
    if (tutorial == 0) {
        TutorialStart();
    }
    // Read again instead of reusing the local value: SetFirstData may have just stored a 1.
    gameData->defaultData.first = prefs.GetInt("first", 0);
    gameData->defaultData.lastClearStage = prefs.GetInt("lastClearStage", 0);
    // Goes before _loadData, which ends by drawing the best stage.
    LoadRunStats();
    _loadData();
}

void DataManager::SetFirstData() {
    // One group, so that a crash cannot leave "first" set without the soldiers and items behind it.
    RecordStore& prefs = Records();
    const RecordStore::Batch batch(prefs);
    // These amounts go straight to storage; the record in memory gets them when _loadData reads
    // them back.
    prefs.SetInt("gold", 50);
    prefs.SetInt("diamond", 200);
    prefs.SetInt("martLevel", 1);
    prefs.SetInt("lastClearStage", 1);
    prefs.SetInt("first", 1);
    AddItem(BuffType::DefenceTower);
    // The gunner has to be added before the repairer, matching the types AddSoldier forces on an
    // empty list and on a list of one.
    AddSoldier(SoldierType::Gunner1, 1);
    AddSoldier(SoldierType::Repair1, 1);
    // AddSoldier saves only after a level-up, so the new cards are written here explicitly.
    SaveSoldier();
    SaveBuff();
}

void DataManager::_loadData() {
    LoadDefault();
    LoadResource();
    LoadMart();
    LoadSoldier();
    LoadBuff();
    UpdateUIText();
}

void DataManager::SaveData() {
    // Groups the writes of all the saves below. SaveResource opens a batch of its own inside this
    // one, so batches must be able to nest.
    const RecordStore::Batch batch(Records());
    saveStr.clear();
    SaveDefault();
    SaveResource();
    SaveMart();
    SaveSoldier();
    SaveBuff();
    SaveRunStats();
    saveStr.clear();
}

void DataManager::SaveDefault() {
    Records().SetInt("first", gameData->defaultData.first);
}

// Silver is left out, because StageStart sets it afresh from the mart.
void DataManager::SaveResource() {
    RecordStore& prefs = Records();
    const RecordStore::Batch batch(prefs);
    prefs.SetInt("gold", gameData->resource.gold);
    prefs.SetInt("diamond", gameData->resource.diamond);
    UpdateUIText();
}

void DataManager::SaveMart() {
    Records().SetInt("martLevel", gameData->mart.level);
}

void DataManager::SaveSoldier() {
    // saveStr is a scratch buffer shared by the list saves, so each one empties it before
    // appending.
    saveStr.clear();
    // An empty map writes nothing and leaves the stored list as it was.
    if (gameData->soldier.empty()) {
        return;
    }
    AppendSoldierList(*gameData, saveStr);
    Records().SetString("soldier", saveStr);
}

void DataManager::SaveBuff() {
    saveStr.clear();
    if (gameData->buff.empty()) {
        return;
    }
    AppendBuffList(*gameData, saveStr);
    Records().SetString("buff", saveStr);
    UpdateUIText();
}

void DataManager::LoadDefault() {
    gameData->defaultData.first = Records().GetInt("first", 0);
}

void DataManager::LoadResource() {
    const RecordStore& prefs = Records();
    gameData->resource.gold = prefs.GetInt("gold", 0);
    gameData->resource.diamond = prefs.GetInt("diamond", 0);
}

// Only the level is stored; the other mart values are derived from it, so a change of level needs
// this to run again after a save.
void DataManager::LoadMart() {
    const int level = Records().GetInt("martLevel", 0);
    Protocol::MartData& mart = gameData->mart;
    mart.level = level;
    mart.hp = GetMartHp(level);
    mart.population = GetMartPopulation(level);
    mart.damage = Saturate(int64_t{level} + 1);
    mart.startGold = GetMartStartGold(level);
}

void DataManager::LoadSoldier() {
    ReadSoldierList(Records().GetString("soldier", ""), *gameData, true);
}

void DataManager::LoadBuff() {
    ReadBuffList(Records().GetString("buff", ""), *gameData);
}

// Reads "index:level:count" entries into the record without clearing it first, so types missing
// from the text keep what they had. With withItems set, the stats include item bonuses, which are
// looked up in gameData and not in the record passed in.
void DataManager::ReadSoldierList(std::string_view text, GameData& record, bool withItems) {
    if (text.empty()) {
        return;
    }
    for (const std::string_view piece : Split(text, ',')) {
        const auto fields = Split(piece, ':');
        // A short entry ends the whole read, keeping the entries before it, whereas an unknown
        // type further down costs only that one entry.
        if (fields.size() < 3) {
            scene().log().Log("Error soldier load invalid data length");
            return;
        }
        const auto type = ParseInt(fields[0]);
        const auto level = ParseInt(fields[1]);
        const auto count = ParseInt(fields[2]);
        const auto row = type ? TableData::soldierData.find(*type) : TableData::soldierData.end();
        // A field that is no number cannot name a known type either: the entry is skipped alike.
        if (row == TableData::soldierData.end() || !level || !count) {
            scene().log().Log("Error soldier Load invalid index");
            continue;
        }
        const TableSoldier& table = row->second;
        SoldierData& sd = record.soldier[*type];
        sd.index = *type;
        sd.level = *level;
        sd.count = *count;
        if (withItems) {
            sd.damage = GetSoldierAtk(*level, table);
            sd.hp = GetSoldierHp(*level, table);
            sd.atkSpd = GetSoldierAtkSpd(*level, table);
        } else {
            // The plain table stats for the level, computed in 64 bits so that a huge level
            // saturates instead of overflowing.
            sd.damage = Saturate(int64_t{table.damage} * *level);
            sd.hp = Saturate(table.hp + (int64_t{*level} - 1) * (table.hp / 2));
            sd.atkSpd = GetSoldierAtkSpdCloud(*level, table);
        }
        sd.maxStack = table.maxStack;
        // Only types that can stack get a level-based stack: a table stack of 1 at level 4 would
        // be 5, and a maxStack of 3 holds it to 3.
        if (sd.maxStack > 1) {
            sd.stack = std::min(Saturate(int64_t{table.stack} + *level), static_cast<int>(sd.maxStack));
        }
        if (sd.atkSpd <= 2) {
            sd.atkSpd = 3;
        }
    }
}

// Reads "index:level" entries in the same way as the soldier list: nothing is cleared first, and a
// short entry stops the read.
void DataManager::ReadBuffList(std::string_view text, GameData& record) {
    if (text.empty()) {
        return;
    }
    for (const std::string_view piece : Split(text, ',')) {
        const auto fields = Split(piece, ':');
        if (fields.size() < 2) {
            scene().log().Log("Error buff load invalid data length");
            return;
        }
        const auto type = ParseInt(fields[0]);
        const auto level = ParseInt(fields[1]);
        const auto row = type ? TableData::buffData.find(*type) : TableData::buffData.end();
        // Like an unknown type, an entry with a field that is no number is skipped without a message.
        if (row == TableData::buffData.end() || !level) {
            continue;
        }
        BuffData& bd = record.buff[*type];
        // Reading a Thorn entry into either record also switches on its image; this method never
        // switches it off.
        if (*type == Key(BuffType::Thorn) && ThornImage && !ThornImage->activeSelf()) {
            ThornImage->SetActive(true);
        }
        bd.index = *type;
        bd.level = *level;
        // Must follow the level assignment, since the value is computed from bd.level.
        bd.value = CalculatorBuffValue(bd, row->second);
    }
}

// Raises an item by one level, adding it first if it is not owned. Returns 0 on success, 1 when
// the table has no such item, 2 when it has no description, and 3 when it is already at its
// highest level.
int DataManager::AddItem(BuffType iT) {
    // The first item is a defence tower, whatever the caller asked for.
    if (gameData->buff.empty()) {
        iT = BuffType::DefenceTower;
    }
    const int key = Key(iT);
    const auto row = TableData::buffData.find(key);
    if (row == TableData::buffData.end()) {
        return 1;
    }
    if (!TableData::buffDescription || !TableData::buffDescription->contains(key)) {
        return 2;
    }
    auto item = gameData->buff.find(key);
    if (item == gameData->buff.end()) {
        BuffData bd;
        bd.index = key;
        // A new item enters at level 0 because the shared increment below brings it to 1.
        bd.level = 0;
        bd.value = CalculatorBuffValue(bd, row->second);
        item = gameData->buff.emplace(key, bd).first;
    }
    // A maxValue of 0 means no limit. With 5, an item at level 4 still rises to 5, and the next
    // call returns 3.
    if (row->second.maxValue != 0 && item->second.level >= row->second.maxValue) {
        return 3;
    }
    ++item->second.level;
    // Saving has to come before loading: LoadBuff reads the stored text, so the other order would
    // bring the old level back. The reload also refreshes the item's value.
    SaveBuff();
    LoadBuff();
    return 0;
}

void DataManager::AddSoldier(SoldierType sT, int cnt) {
    // The first two cards ever given are always a gunner and then a repairer.
    int type = Key(sT);
    if (gameData->soldier.empty()) {
        type = Key(SoldierType::Gunner1);
    } else if (gameData->soldier.size() == 1) {
        type = Key(SoldierType::Repair1);
    }
    auto owned = gameData->soldier.find(type);
    if (owned == gameData->soldier.end()) {
        const auto row = TableData::soldierData.find(type);
        if (row == TableData::soldierData.end()) {
            return;
        }
        // Only a few fields are filled here; hp, interval and stack are set when LoadSoldier next
        // reads the card back.
        SoldierData sd;
        sd.index = type;
        sd.level = 1;
        sd.damage = row->second.damage;
        // Starts at 0 because cnt is added below for new and owned cards alike.
        sd.count = 0;
        owned = gameData->soldier.emplace(type, sd).first;
    }
    owned->second.count += cnt;
    bool leveledUp = false;
    // One large gift can pay for several levels, so the check repeats until it fails. It has to
    // change the card each time it succeeds, or the loop would not end.
    while (Calculator::SoldierCalculator::CheckLevelUp(owned->second)) {
        leveledUp = true;
    }
    // A level-up is saved and read back to recompute the stats for the new level. Without one, the
    // new count stays in memory until a later save.
    if (leveledUp) {
        SaveSoldier();
        LoadSoldier();
    }
}

// Refuses zero and negative amounts, so a spend cannot add gold. The change is in memory only; the
// caller runs SaveResource to store and show it.
bool DataManager::UseGold(int useGold) {
    if (useGold <= 0 || gameData->resource.gold < useGold) {
        return false;
    }
    gameData->resource.gold -= useGold;
    return true;
}

bool DataManager::UseStartGold(int sg) {
    return gameData->UseSilver(sg);
}

// A gain is stored and shown at once, unlike a spend through UseGold.
void DataManager::AddGold(int gold) {
    if (gold > 0) {
        gameData->resource.gold += gold;
        SaveResource();
    }
}

void DataManager::AddDia(int dia) {
    if (dia > 0) {
        gameData->resource.diamond += dia;
        SaveResource();
    }
}

// Returns what was really credited after the bonus, so that callers can show it: with a bonus of
// 1.5, a value of 30 adds and returns 45. Nothing is stored.
int DataManager::AddSilver(int startGold) {
    if (startGold <= 0) {
        return 0;
    }
    const int gain = TruncateToInt(silverBonus * static_cast<float>(startGold));
    gameData->resource.startGold += gain;
    UpdateUIText();
    return gain;
}

// Only silver carries a bonus, so only its result can differ from a positive value passed in; an
// unhandled type gives 0.
int DataManager::AddResource(ResourceType rt, int value) {
    switch (rt) {
    case ResourceType::Silver: return AddSilver(value);
    case ResourceType::Diamond: AddDia(value); return value;
    case ResourceType::Gold: AddGold(value); return value;
    }
    return 0;
}

void DataManager::SetSilverBonus(float value) {
    silverBonus = value;
    scene().log().Log(FormatFloat(silverBonus));
}

void DataManager::ExpireSilverBonus() {
    // The bonus is a factor, so 1 means no bonus.
    silverBonus = 1.0f;
    scene().log().Log(FormatFloat(silverBonus));
}

float DataManager::GetSilverBonus() const {
    return silverBonus;
}

std::string DataManager::GetPopulationStr() const {
    return std::to_string(actorSoldierCount) + "/" + std::to_string(gameData->mart.population);
}

void DataManager::AddMvpSoldier(SoldierType sT) {
    ++dicMvpSoldier[sT];
}

// Gives the worker the first tower, in map order, that is neither finished nor taken and has an
// object. With none left, the worker ends its job and goes back to park.
void DataManager::CheckDefenceTower(GameObject& repairSoldier, int /*dtdNo*/) {
    auto* soldier = repairSoldier.GetComponent<RepairWorker>();
    if (!soldier) return;
    for (auto& [slot, tower] : dicDefenceTower) {
        // The building flag also marks a finished tower, so the test below passes over it.
        if (tower.rate == 100) tower.building = true;
        if (tower.building || !tower.towerObj) continue;
        soldier->SetRepairData(*tower.towerObj, slot);
        // Claims the tower, so the next worker to ask gets a different one. DieBuildingRepair
        // releases the claim by slot key.
        tower.building = true;
        return;
    }
    soldier->CompleteBuild();
    soldier->ParkAtRepairPoint();
}

void DataManager::DieBuildingRepair(int key) {
    if (auto slot = dicDefenceTower.find(key); slot != dicDefenceTower.end()) slot->second.building = false;
}

int DataManager::HirePrice(int boardPercent) const {
    return RunRules::HirePrice(actorSoldierCount, boardPercent);
}

int DataManager::BuyRandomActiveSoldier(int pr) {
    using Code = ErrorMessage::DataManager::BuyRandomActiveSoldier;
    // The room check comes before the payment, so a full house costs nothing: with a population of
    // 3 and 3 soldiers out, 3 < 4 refuses. The sum is widened so that it cannot overflow.
    if (gameData->mart.population < int64_t{actorSoldierCount} + 1) {
        return Key(Code::FullPopulation);
    }
    if (!UseStartGold(pr)) {
        return Key(Code::LessSilver);
    }
    // Counted only after the silver is paid; DieSoldier takes it off again.
    ++actorSoldierCount;
    return Key(ErrorMessage::Success::success);
}

void DataManager::DieSoldier() {
    --actorSoldierCount;
}

// Credits the stage reward in memory without storing or drawing it. It must run before StageEnd or
// the next StageStart, as both set the reward to zero.
void DataManager::RewardOk() {
    gameData->resource.gold += gameData->rewardData.gold;
    gameData->resource.diamond += gameData->rewardData.diamond;
    actorSoldierCount = 0;
}

void DataManager::RewardOkx3() {
    // Tripled in 64 bits and then brought back into int range, so a large reward cannot wrap
    // around.
    gameData->resource.gold += Saturate(3 * int64_t{gameData->rewardData.gold});
    actorSoldierCount = 0;
}

// Silver restarts from the mart's amount, so whatever was left from an earlier stage is dropped.
void DataManager::StageStart() {
    gameData->resource.startGold = gameData->mart.startGold;
    gameData->rewardData.gold = 0;
    gameData->rewardData.diamond = 0;
    gameData->activeUpgrade.clear();
}

void DataManager::StageEnd() {
    dicMvpSoldier.clear();
    gameData->rewardData.gold = 0;
    gameData->rewardData.diamond = 0;
    gameData->activeUpgrade.clear();
}

// The repairer's damage stat serves as the repair amount; without that card it is 0.
int DataManager::GetRepairAmount() const {
    const auto repair = gameData->soldier.find(Key(SoldierType::Repair1));
    return repair == gameData->soldier.end() ? 0 : static_cast<int>(repair->second.damage);
}

// Raises only an upgrade that already has an entry, returning its new count, or 0 when there is
// none. StageStart and StageEnd empty the map, so entries have to be put in again for each stage.
int DataManager::BuyActiveUpgrade(ActiveUpgrade activeType) {
    const auto entry = gameData->activeUpgrade.find(Key(activeType));
    if (entry == gameData->activeUpgrade.end()) {
        return 0;
    }
    entry->second = Saturate(int64_t{entry->second} + 1);
    return entry->second;
}

void DataManager::AddRunSummary(RunSummary run) {
    // Read before the move below, which gives the run away to the history.
    _bestStage = std::max(_bestStage, run.stage);
    _runHistory.Add(std::move(run));
}

void DataManager::LoadRunStats() {
    const RecordStore& prefs = Records();
    _runHistory = RunHistory::Decode(prefs.GetString(kRunHistoryKey, ""));
    // The larger of the two sources wins, so a missing best-stage entry, read as 0, is made good
    // from the history.
    _bestStage = std::max(prefs.GetInt(kBestStageKey, 0), _runHistory.BestStage());
}

void DataManager::SaveRunStats() {
    RecordStore& prefs = Records();
    prefs.SetString(kRunHistoryKey, _runHistory.Encode());
    prefs.SetInt(kBestStageKey, _bestStage);
}

// Labels do not follow the record by themselves; code that changes a shown value calls this,
// directly or through a save such as SaveResource.
void DataManager::UpdateUIText() {
    SetText(goldText, std::to_string(gameData->resource.gold));
    SetText(startGoldText, std::to_string(gameData->resource.startGold));
    SetText(diamondText, std::to_string(gameData->resource.diamond));
    SetText(stageText, "- Stage " + std::to_string(gameData->defaultData.lastClearStage) + " -");
    SetText(populationText, GetPopulationStr());
    // The best stage's plate (the text's parent) shows once a run has been played.
    if (Transform* plate = bestStageText ? bestStageText->transform().parent() : nullptr)
        plate->gameObject().SetActive(_bestStage > 0);
    SetText(bestStageText, std::to_string(_bestStage));
}

// Costs 500 for each level held, so level 3 asks 1500; a type not owned gives -999 instead of a
// price.
int DataManager::GetSoldierUpgradePrice(SoldierType sT) const {
    const auto owned = gameData->soldier.find(Key(sT));
    if (owned == gameData->soldier.end()) {
        return -999;
    }
    return Saturate(int64_t{owned->second.level} * 500);
}

// With a default, level 1 is worth the default and each further level adds the row's value:
// default 10 and value 5 give 20 at level 3. Without a default, the value is simply multiplied by
// the level, giving 15 there.
int DataManager::CalculatorBuffValue(const BuffData& buffData, const TableBuff& row) const {
    if (row.defaultValue != 0) {
        return Saturate(row.defaultValue + int64_t{row.value} * (int64_t{buffData.level} - 1));
    }
    return Saturate(int64_t{buffData.level} * row.value);
}

// The output is written in each case, 0 when the item is missing. An owned item worth 0 also
// returns false.
bool DataManager::GetBuffValue(int buffType, int& value) const {
    value = 0;
    const auto owned = gameData->buff.find(buffType);
    if (owned == gameData->buff.end()) {
        return false;
    }
    value = owned->second.value;
    return value != 0;
}

// The same lookup with the value taken as a percentage: 25 becomes 0.25. The stat formulas ignore
// the result, since a missing item leaves 0 and so adds nothing.
bool DataManager::GetBuffValue(int buffType, float& value) const {
    value = 0.0f;
    const auto owned = gameData->buff.find(buffType);
    if (owned == gameData->buff.end()) {
        return false;
    }
    value = static_cast<float>(owned->second.value) / 100.0f;
    return value != 0.0f;
}

// Clamped below as well as above: a level far below 1 (an edited save) still leaves a tower that stands
// with one hit point, and a run that starts with no silver rather than a debt.
int DataManager::GetMartHp(int level) const {
    // Level 1 gives 200 whatever the table holds; with a table hp of 50, level 3 gives 50 x 2 +
    // 200 = 300.
    return std::max(Saturate(int64_t{TableData::martData->hp} * (int64_t{level} - 1) + 200), 1);
}

int DataManager::GetMartPopulation(int level) const {
    // A level below 0 has no square root; it counts as 0.
    const int root = static_cast<int>(std::sqrt(static_cast<double>(std::max(level, 0))));
    // The whole part of the root, plus one from level 2 on: level 1 gives 1, level 2 gives 2,
    // level 4 gives 3 and level 9 gives 4.
    return root + (level > 1 ? 1 : 0);
}

int DataManager::GetMartStartGold(int level) const {
    // With a table amount of 50, level 2 starts a stage with 400 silver.
    return std::max(Saturate(int64_t{level} * TableData::martData->startGold + 300), 0);
}

// The item bonus is taken from the levelled attack and rounded up: damage 10 at level 3 is 30, and
// a sword of 25 percent adds 8 to make 38.
int DataManager::GetSoldierAtk(int level, const TableSoldier& row) const {
    const int attack = Saturate(int64_t{level} * row.damage);
    float sword = 0.0f;
    GetBuffValue(Key(BuffType::Sword), sword);
    return Saturate(int64_t{attack} + CeilProduct(sword, attack));
}

int DataManager::GetSoldierHp(int level, const TableSoldier& row) const {
    // Half the table's hp is rounded down before it is multiplied: hp 25 at level 3 gives 25 + 2 x
    // 12 = 49.
    const int hp = Saturate(row.hp + (int64_t{level} - 1) * (row.hp / 2));
    float amor = 0.0f;
    GetBuffValue(Key(BuffType::Amor), amor);
    return Saturate(int64_t{hp} + CeilProduct(amor, hp));
}

int DataManager::GetSoldierAtkSpd(int level, const TableSoldier& row) const {
    const int interval = LevelAtkSpd(level, row);
    float dagger = 0.0f;
    GetBuffValue(Key(BuffType::Dagger), dagger);
    // Here rounding up favours the player, as it shortens the interval more: 18 with a dagger of
    // 25 percent loses 5 and becomes 13.
    const int64_t reduced = int64_t{interval} - CeilProduct(dagger, interval);
    // The interval never goes below 3, however high the level or the item.
    return reduced < 4 ? 3 : Saturate(reduced);
}

// The interval without the dagger, held to the same lowest value of 3; used for stats read from
// the cloud text.
int DataManager::GetSoldierAtkSpdCloud(int level, const TableSoldier& row) const {
    const int interval = LevelAtkSpd(level, row);
    return interval < 4 ? 3 : interval;
}

void DataManager::TutorialStart() {
    if (prompts) prompts->ShowTutorial(true);
    // Rewound before SetTutorial, which shows the page this index names.
    tutorialIndex = 0;
    SetTutorial();
}

void DataManager::SetTutorial() {
    if (prompts) prompts->ShowTutorialPage(tutorialIndex);
}

void DataManager::TutorialNext() {
    ++tutorialIndex;
    // Going past the last page ends the tutorial, and so does having no prompts to show it.
    if (prompts && tutorialIndex < prompts->TutorialPageCount()) {
        SetTutorial();
    } else {
        TutorialEnd();
    }
}

void DataManager::TutorialBefore() {
    if (tutorialIndex > 0) {
        --tutorialIndex;
        SetTutorial();
    }
}

void DataManager::TutorialEnd() {
    if (prompts) prompts->ShowTutorial(false);
    // Until this mark is stored, LoadData starts the tutorial again each time.
    Records().SetInt("tutorial", 1);
}

void DataManager::SetLanguageTutorial() {
    SetTutorial();
}

void DataManager::CheckReview() {
    // Asks on each call until CompleteReview stores the mark.
    if (Records().GetInt("review", 0) == 0 && prompts) {
        prompts->ShowReview();
    }
}

void DataManager::CompleteReview() {
    Records().SetInt("review", 1);
}

// The code itself is the storage key, and one never redeemed reads as 0, meaning still usable.
// CouponComplete stores the 1 that closes it.
bool DataManager::CouponCheck(std::string_view str) const {
    return Records().GetInt(str, 0) == 0;
}

void DataManager::CouponComplete(std::string_view couponKey) {
    Records().SetInt(couponKey, 1);
}

// --- cloud save -------------------------------------------------------------------------------------

void DataManager::SaveDataCloud() {
    // The same values go to the device on the way, in one group.
    const RecordStore::Batch batch(Records());
    // The calls below append to this one buffer, with the coupons last because their part ends
    // without a comma.
    cloudSb.clear();
    SaveDefaultCloud();
    SaveResourceCloud();
    SaveMartCloud();
    SaveSoldierCloud();
    SaveBuffCloud();
    SaveCouponCloud();
    if (cloudSaveSystem) cloudSaveSystem->CloudSave(cloudSb);
}

void DataManager::SaveDefaultCloud() {
    SaveDefault();
    // Each part is a name, a colon and an encoded value. The readers split on commas and colons,
    // so the encoded value must contain neither.
    cloudSb += "first:" + SecurityPrefs::SetCloudInt(gameData->defaultData.first) + ",";
}

void DataManager::SaveResourceCloud() {
    SaveResource();
    cloudSb += "gold:" + SecurityPrefs::SetCloudInt(gameData->resource.gold) + ",";
    cloudSb += "diamond:" + SecurityPrefs::SetCloudInt(gameData->resource.diamond) + ",";
}

void DataManager::SaveMartCloud() {
    SaveMart();
    cloudSb += "martLevel:" + SecurityPrefs::SetCloudInt(gameData->mart.level) + ",";
}

void DataManager::SaveSoldierCloud() {
    // Repeats the steps of SaveSoldier because the same list text is needed for both destinations.
    // With no soldiers the part is left out, and the reader then keeps its empty default.
    saveStr.clear();
    if (gameData->soldier.empty()) {
        return;
    }
    AppendSoldierList(*gameData, saveStr);
    Records().SetString("soldier", saveStr);
    cloudSb += "soldier:" + SecurityPrefs::SetCloudString(saveStr) + ",";
}

void DataManager::SaveBuffCloud() {
    saveStr.clear();
    if (gameData->buff.empty()) {
        return;
    }
    AppendBuffList(*gameData, saveStr);
    Records().SetString("buff", saveStr);
    cloudSb += "buff:" + SecurityPrefs::SetCloudString(saveStr) + ",";
}

void DataManager::SaveCouponCloud() {
    std::string coupons;
    for (const char* code : kCouponCodes) {
        coupons += std::string(code) + ":" + std::to_string(Records().GetInt(code, 0)) + ",";
    }
    // Drops the last comma; the code list is not empty, so there is one to drop. The list has
    // separators of its own and is therefore encoded as a single value.
    coupons.pop_back();
    cloudSb += "coupon:" + SecurityPrefs::SetCloudString(coupons);
}

void DataManager::StartCloudLoadData(GameObject& managers) {
    StartCoroutine(loadCloudData(&managers));
}

Routine DataManager::loadCloudData(GameObject* managers) {
    // An engaged optional means that an answer has come, even an empty one. It is reset before the
    // request so that an old text cannot end the wait and a quick answer is not wiped.
    _cloudStr.reset();
    if (cloudSaveSystem) cloudSaveSystem->CloudLoad(this);
    float elapsed = 0.0f;
    for (;;) {
        // Game time: while the game stands still (the settings panel is open) the wait never runs out.
        co_await next_frame();
        elapsed += scene().time().deltaTime;
        CloudEvents* controller = CloudEvents::Of(managers);
        // Tested before the time limit, so a text that arrives in the last frame still counts.
        if (_cloudStr) {
            if (!CloudTextReadable(*_cloudStr)) {
                scene().log().LogWarning(
                    "The cloud save cannot be read (damaged or not ours); nothing restored");
                // Emptied so that a later CloudLoadData finds nothing to take from the rejected
                // text.
                _cloudStr = std::string();
                if (controller) {
                    // The description table in use tells which language the player has chosen.
                    controller->SetPopup(TableData::shopDescription == &TableData::shopDescriptionKr
                                             ? "클라우드 저장을 읽을 수 없습니다. 아무것도 바뀌지 않았습니다."
                                             : "The cloud save cannot be read. Nothing was changed.");
                    controller->FailCloudLoadData();
                }
                co_return;
            }
            // Stored before success is reported, so that CloudLoadCheck can pick the text up again
            // later, until CloudLoadColplete empties the entry.
            Records().SetString("cloudStr", *_cloudStr);
            if (controller) controller->SuccessCloudLoadData(*_cloudStr);
            co_return;
        }
        if (elapsed > kCloudLoadSeconds) {
            _cloudStr = std::string();
            if (controller) controller->FailCloudLoadData();
            co_return;
        }
    }
}

// Checks the whole text before any of it is restored. An empty text passes, as it only means there
// is no save; otherwise at least one known name is needed and the value of each known name must
// decrypt. Unknown names are passed over.
bool DataManager::CloudTextReadable(std::string_view text) {
    if (text.empty()) return true;
    bool known = false;
    for (const std::string_view piece : Split(text, ',')) {
        const auto fields = Split(piece, ':');
        if (fields.size() < 2) continue;
        const std::string_view name = fields[0];
        if (name != "first" && name != "gold" && name != "diamond" && name != "martLevel" &&
            name != "soldier" && name != "buff" && name != "coupon") {
            continue;
        }
        if (!SecurityPrefs::Decrypt(fields[1])) return false;
        known = true;
    }
    return known;
}

void DataManager::CloudLoadData() {
    // Switched before parsing, because the item lookups and the labels go through gameData. From
    // here on, the saves write the cloud record.
    gameData = &_cloudGameData;
    loadDataCloud();
    UpdateUIText();
}

void DataManager::loadDataCloud() {
    const SecurityPrefs prefs(scene().prefs(), scene().log()); // the cloud forms touch no stored entry
    // A number missing from the text stays at -1, which tells it apart from a stored 0.
    int first = -1, gold = -1, diamond = -1, martLevel = -1;
    std::string soldier, buff, coupon;
    DebugLog& log = scene().log();
    // A local copy for the pieces to point into. With no text it is empty, which gives one piece
    // without a value, so the defaults stand.
    const std::string cloudText = _cloudStr.value_or("");
    for (const std::string_view piece : Split(cloudText, ',')) {
        const auto fields = Split(piece, ':');
        if (fields.size() < 2) continue;
        const std::string_view name = fields[0];
        const auto number = [&](int& out, const char* message) {
            out = prefs.GetCloudInt(fields[1], 0);
            log.Log(std::string(message) + std::to_string(out));
        };
        const auto text = [&](std::string& out, const char* message) {
            out = prefs.GetCloudString(fields[1], "");
            log.Log(std::string(message) + out);
        };
        if (name == "first")
            number(first, "Cloud Load First : ");
        else if (name == "gold")
            number(gold, "Cloud Load gold : ");
        else if (name == "diamond")
            number(diamond, "Cloud Load diamond : ");
        else if (name == "martLevel")
            number(martLevel, "Cloud Load martLevel : ");
        else if (name == "soldier")
            text(soldier, "Cloud Load soldierStr : ");
        else if (name == "buff")
            text(buff, "Cloud Load buffStr : ");
        else if (name == "coupon")
            text(coupon, "Cloud Load couponStr : ");
    }
    LoadDefaultCloud(first);
    LoadResourceCloud(gold, diamond);
    LoadMartCloud(martLevel);
    // Soldiers can be read before the items here because their cloud stats leave item bonuses out.
    LoadSoldierCloud(soldier);
    LoadBuffCloud(buff);
    LoadCloudCoupon(coupon);
}

void DataManager::LoadDefaultCloud(int first) {
    _cloudGameData.defaultData.first = first;
}

void DataManager::LoadResourceCloud(int gold, int diamond) {
    _cloudGameData.resource.gold = gold;
    _cloudGameData.resource.diamond = diamond;
}

void DataManager::LoadMartCloud(int martLevel) {
    Protocol::MartData& mart = _cloudGameData.mart;
    mart.level = martLevel;
    mart.hp = GetMartHp(martLevel);
    mart.population = GetMartPopulation(martLevel);
    mart.damage = Saturate(int64_t{martLevel} + 1);
    mart.startGold = GetMartStartGold(martLevel);
}

void DataManager::LoadSoldierCloud(std::string_view text) {
    ReadSoldierList(text, _cloudGameData, false);
}

void DataManager::LoadBuffCloud(std::string_view text) {
    ReadBuffList(text, _cloudGameData);
}

// Unlike the rest of the cloud text, the coupon marks go straight into device storage instead of
// waiting in the cloud record for KeepRestoredRecord.
void DataManager::LoadCloudCoupon(std::string_view text) {
    if (text.empty()) return;
    RecordStore& records = Records();
    for (const std::string_view piece : Split(text, ',')) {
        const auto fields = Split(piece, ':');
        if (fields.size() < 2) continue;
        if (const auto mark = ParseInt(fields[1])) records.SetInt(fields[0], *mark);
    }
}

void DataManager::SetCloudStr(std::string text) {
    // This is what ends the wait in loadCloudData, on its next frame; an empty text ends it too.
    _cloudStr = std::move(text);
}

// Empties both records and the run's counters. The gameData pointer keeps its target, so a load
// has to follow before the record means anything.
void DataManager::CloudInit() {
    actorSoldierCount = 0;
    dicMvpSoldier.clear();
    dicDefenceTower.clear();
    silverBonus = 1.0f;
    _deviceGameData.Clear();
    _cloudGameData.Clear();
}

// Brings a text kept by an earlier fetch back into memory, so that CloudLoadData can use it; false
// means no restore is pending.
bool DataManager::CloudLoadCheck() {
    _cloudStr = Records().GetString("cloudStr", "");
    return !_cloudStr->empty();
}

void DataManager::CloudLoadColplete() {
    Records().SetString("cloudStr", "");
}

void DataManager::KeepRestoredRecord() {
    // The record and the emptied cloud text are written as one group, so a stop halfway cannot
    // leave a restored record with its restore still pending.
    const RecordStore::Batch batch(Records());
    // Writes whichever record gameData points at, so CloudLoadData must have run first.
    SaveData();
    CloudLoadColplete();
}

// A fetch still waiting when this owner goes (the scene reloads) has nobody to hand its text to.
void DataManager::OnDisable() {
    // Only its own registration is removed, since another manager may have put itself there in the
    // meantime.
    if (cloudSaveSystem && cloudSaveSystem->_dataMng == this) cloudSaveSystem->_dataMng = nullptr;
}

// Lists the current record as "name: value" lines, with the soldiers and items in the same form as
// in storage.
std::string DataManager::DescribeRecord() const {
    const GameData& record = *gameData;
    std::string soldier;
    AppendSoldierList(record, soldier);
    std::string buff;
    AppendBuffList(record, buff);
    const auto line = [](std::string_view name, const std::string& value) {
        return std::string(name) + ": " + value + "\n";
    };
    return line("record", gameData == &_cloudGameData ? "cloud" : "device") +
           line("first", std::to_string(record.defaultData.first)) +
           line("gold", std::to_string(record.resource.gold)) +
           line("diamond", std::to_string(record.resource.diamond)) +
           line("silver", std::to_string(record.resource.startGold)) +
           line("mart.level", std::to_string(record.mart.level)) +
           line("mart.hp", std::to_string(record.mart.hp)) +
           line("mart.population", std::to_string(record.mart.population)) +
           line("mart.startGold", std::to_string(record.mart.startGold)) + line("soldier", soldier) +
           line("buff", buff) + line("lastClearStage", std::to_string(record.defaultData.lastClearStage));
}

RecordStore& DataManager::Records() const {
    // Built on first use, so the scene is not asked for its storage before it is needed; later
    // calls share the one store.
    if (!_records) _records.emplace(scene().prefs(), scene().log());
    return *_records;
}

void DataManager::AppendSoldierList(const GameData& record, std::string& out) {
    for (const auto& [type, sd] : record.soldier) {
        out +=
            std::to_string(sd.index) + ":" + std::to_string(sd.level) + ":" + std::to_string(sd.count) + ",";
    }
    if (!record.soldier.empty()) {
        // A trailing comma would reach ReadSoldierList as an empty last entry, which it reports as
        // an error. The check above keeps this from cutting a character the caller already had in
        // out.
        out.pop_back();
    }
}

void DataManager::AppendBuffList(const GameData& record, std::string& out) {
    for (const auto& [type, bd] : record.buff) {
        out += std::to_string(bd.index) + ":" + std::to_string(bd.level) + ",";
    }
    // An empty record appends nothing, so there is no comma to take back.
    if (!record.buff.empty()) {
        out.pop_back();
    }
}

} // namespace fm
