#include "game/flow/Managers.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"
#include "engine/system/Random.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/Calculator.h"
#include "game/data/EnumNames.h"
#include "game/data/RunRules.h"
#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/services/AudioManager.h"
#include "game/ui/JoyStick.h"
#include "game/ui/MainCamera_Action.h"
#include "game/ui/UiTextManager.h"

namespace fm {

namespace {

template <class T> T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

DataManager* Managers::dataManager() const {
    return ComponentOf<DataManager>(DataMng);
}
EnemyManager* Managers::enemyManager() const {
    return ComponentOf<EnemyManager>(EnemyMng);
}
UiTextManager* Managers::uiTextManager() const {
    return ComponentOf<UiTextManager>(UiTextMng);
}

Managers* Managers::Find(const Scene& scene) {
    return ComponentOf<Managers>(scene.Find("Managers"));
}

// The scene content sets the references; any it leaves unset are found by their objects' names.
void Managers::FindManagers() {
    Scene& s = scene();
    if (!DataMng) DataMng = s.Find("DataManager");
    if (!EnemyMng) EnemyMng = s.Find("EnemyManager");
    if (!UiTextMng) UiTextMng = s.Find("UiTextManager");
    if (!TowerMng) TowerMng = s.FindObjectOfType<TowerManager>();
    if (!GooglePlayMng) GooglePlayMng = s.Find("GooglePlayManager");
    if (!AudioMng) AudioMng = ComponentOf<AudioManager>(s.Find("AudioManager"));
}

// --- start-up -------------------------------------------------------------------------------------------

void Managers::Start() {
    FindManagers();
    SecurityPrefs prefs(scene().prefs(), scene().log());
    if (prefs.GetInt("googleBool", 0) <= 0) {
        prefs.SetInt("googleBool", 0);
        if (LoginPanel) LoginPanel->SetActive(true);
    }
    DataManager* dm = dataManager();
    if (dm && dm->CloudLoadCheck())
        ReloadCloudLoadData();
    else
        GameLoad();
    if (AudioMng) AudioMng->PlayMusic(AudioSourceType::MusicMain1);
}

void Managers::GameLoad() {
    if (!GooglePlayMng) GooglePlayMng = scene().Find("GooglePlayManager");
    TableLoad();
    PlayerDataLoad();
    EnemyDataLoad();
    TowerDataLoad();
    UiDataLoad();
    currentTimeScale = 1.0f;
    scene().time().timeScale = 1.0f;
}

void Managers::ReloadCloudLoadData() {
    TableLoad();
    CloudLoad();
    EnemyDataLoad();
    TowerDataLoad();
    UiDataLoad();
    currentTimeScale = 1.0f;
    scene().time().timeScale = 1.0f;
    if (DataManager* dm = dataManager()) dm->CloudLoadColplete();
}

void Managers::TableLoad() {
    TableData::dataLoad();
}

void Managers::PlayerDataLoad() {
    if (DataManager* dm = dataManager()) dm->LoadData();
    scene().log().Log("DataLoad - PlayerDataLoad Complete");
}

void Managers::EnemyDataLoad() {
    if (EnemyManager* enemies = enemyManager()) enemies->DataLoad();
    scene().log().Log("DataLoad - EnemyDataLoad Complete");
}

void Managers::TowerDataLoad() {
    if (TowerMng) TowerMng->DataLoad();
    scene().log().Log("DataLoad - TowerDataLoad Complete");
}

void Managers::UiDataLoad() {
    if (UiTextManager* ui = uiTextManager()) ui->DataLoad();
    scene().log().Log("DataLoad - UiDataLoad Complete");
}

// The cloud text cannot be read into a record until the cloud client exists; a text parked for this
// start is therefore set aside and the device record loaded, so the player always starts with a record.
void Managers::CloudLoad() {
    PlayerDataLoad();
}

void Managers::CloudInit() {
    buffCoinValue = 0;
    buffThornValue = 0;
    buffBoardValue = 0;
    buffCriticalRateValue = 0;
    buffCriticalValue = 0;
    buffStartStageValue = 0;
    _adRewardSw = false;
    currentTimeScale = 1.0f;
    currentGameSpeed = MaxGameSpeed::speed1;
    stageStart = false;
}

void Managers::SetBuffsValue() {
    DataManager* dm = dataManager();
    auto value = [dm](BuffType type) {
        int v = 0;
        return dm && dm->GetBuffValue(static_cast<int>(type), v) ? v : 0;
    };
    buffCoinValue = value(BuffType::Coin);
    buffThornValue = value(BuffType::Thorn);
    buffBoardValue = value(BuffType::Board);
    buffCriticalRateValue = value(BuffType::CriticalRate);
    buffCriticalValue = value(BuffType::CriticalValue);
    buffStartStageValue = value(BuffType::StartStage);
    buffStartStageValue += 1;
}

void Managers::SetLanguage(const std::string& lang) {
    if (lang == "Korean")
        TableData::SetLanguage(LanguageType::Korean);
    else if (lang == "English")
        TableData::SetLanguage(LanguageType::English);
}

// --- the stage lifecycle ----------------------------------------------------------------------------------

void Managers::StageStart() {
    scene().time().timeScale = currentTimeScale;
    JoyStick::Instance(scene()).Drop();
    if (currentState == GameState::StageStart) return;
    DataManager* dm = dataManager();
    if (!dm) return;

    activeAttackUpgradeValue = 0;
    SetBuffsValue();
    if (auto* camera = ComponentOf<MainCamera_Action>(MainCamera)) camera->StageStart();
    currentState = GameState::StageStart;
    dm->StageStart();
    dm->gameData->defaultData.lastClearStage = buffStartStageValue;
    currentStage = dm->gameData->defaultData.lastClearStage;
    if (EnemyManager* enemies = enemyManager()) enemies->StageStart(currentStage);
    if (TowerMng) TowerMng->StageStart();
    if (UiTextManager* ui = uiTextManager()) ui->StageStart();
    currentState = GameState::StageStartEnd;
    dm->UpdateUIText();
    repairAmount = dm->GetRepairAmount();
    _rewardSettled = false;
    stageStart = true;
    if (AudioMng) AudioMng->PlayMusic(AudioSourceType::MusicStage1);
}

int Managers::StageNext() {
    if (currentState == GameState::StageNext) return currentStage;
    DataManager* dm = dataManager();
    if (!dm) return currentStage;
    currentState = GameState::StageNext;
    dm->gameData->defaultData.lastClearStage = currentStage + 1;
    const int next = dm->gameData->defaultData.lastClearStage;
    if (UiTextManager* ui = uiTextManager()) ui->StageTextUpdate(next);
    if (EnemyManager* enemies = enemyManager()) enemies->StageNext(next);
    if (TowerMng) TowerMng->StageNext();
    currentStage += 1;
    currentState = GameState::StageNextEnd;
    return currentStage;
}

void Managers::StageReward() {
    StageFinish(false);
}

void Managers::StageForceEnd() {
    StageFinish(true);
}

// The tower can take several fatal blows in one step, and the player can reach the run-end button only
// once the screen is up; a run's reward is settled once, and only while a run is being played.
void Managers::StageFinish(bool forceEnd) {
    if (!stageStart || _rewardSettled) return;
    DataManager* dm = dataManager();
    if (!dm) return;
    _rewardSettled = true;
    scene().time().timeScale = 0.0f;
    if (UiTextManager* ui = uiTextManager()) ui->StageReward(forceEnd);
    dm->RewardOk();
    dm->SaveData();
}

void Managers::StageEnd(bool success) {
    stageStart = false;
    scene().time().timeScale = currentTimeScale;
    if (currentState == GameState::StageEnd) return;
    DataManager* dm = dataManager();
    if (!dm) return;
    currentState = GameState::StageEnd;
    dm->StageEnd();
    if (EnemyManager* enemies = enemyManager()) enemies->StageEnd();
    if (TowerMng) TowerMng->StageEnd();
    UiTextManager* ui = uiTextManager();
    if (ui) ui->StageEnd();
    dm->gameData->defaultData.lastClearStage = success ? currentStage + 1 : 1;
    if (ui) ui->StageTextUpdate(dm->gameData->defaultData.lastClearStage);
    dm->SaveData();
    dm->LoadData();
    currentState = GameState::StageEndEnd;
    if (AudioMng) AudioMng->PlayMusic(AudioSourceType::MusicMain1);
    StageEndCnt += 1.0f;
    if (StageEndCnt >= 5.0f) {
        StageEndCnt = 0.0f;
        dm->CheckReview();
    }
}

// --- combat hooks -----------------------------------------------------------------------------------------

std::optional<Managers::Hit> Managers::RollHit(GameObject& soldier) {
    auto* status = soldier.GetComponent<SoldierStatus>();
    DataManager* dm = dataManager();
    if (!status || !dm) return std::nullopt;
    const SoldierType t = status->soldierType;
    auto record = dm->gameData->soldier.find(static_cast<int>(t));
    if (record == dm->gameData->soldier.end()) return std::nullopt;
    const int roll = scene().random().Range(0, 100);
    const RunRules::Hit hit = RunRules::RollHit(record->second.damage, activeAttackUpgradeValue,
                                                buffCriticalRateValue, buffCriticalValue, roll);
    return Hit{t, hit.damage, hit.critical};
}

void Managers::AttackMonster(GameObject& soldier, Vector3 targetPosition, bool weapon1) {
    auto* shooter = soldier.GetComponent<SoldierStatus>();
    if (shooter && AudioMng) AudioMng->PlaySound(shooter->soldierType);
    EnemyManager* enemies = enemyManager();
    if (!enemies) return;
    if (auto hit = RollHit(soldier)) {
        enemies->AttackMonster(soldier, hit->type, hit->damage, targetPosition, hit->critical, weapon1,
                               nullptr);
    }
}

void Managers::AttackMonster(GameObject& soldier, Vector3 targetPosition,
                             const std::map<int, GameObject*>& stackBullet) {
    EnemyManager* enemies = enemyManager();
    if (!enemies) return;
    if (auto hit = RollHit(soldier)) {
        enemies->AttackMonster(soldier, hit->type, hit->damage, targetPosition, hit->critical, true,
                               &stackBullet);
    }
}

void Managers::SummonExplosion(Vector3 position, int d) {
    if (AudioMng) AudioMng->PlayExplosion();
    if (EnemyManager* enemies = enemyManager()) enemies->SummonExplosion(position, d);
}

void Managers::DieMonster(SoldierType sT, GameObject& monster) {
    auto* status = monster.GetComponent<EnemyStatus>();
    DataManager* dm = dataManager();
    EnemyManager* enemies = enemyManager();
    if (!status || !dm || !enemies) return;
    const int mt = static_cast<int>(status->MonsterType);
    enemies->Free(monster, true);

    const int stage = dm->gameData->defaultData.lastClearStage;
    const RunRules::Range draw = RunRules::KillSilverDraw(stage);
    const int b = scene().random().Range(draw.min, draw.max);
    dm->AddSilver(RunRules::KillSilver(mt, stage, b, buffCoinValue));
    if (sT != SoldierType::none) dm->AddMvpSoldier(sT);
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
}

void Managers::DieTreasureChest(ChestType type, Vector3 position) {
    DataManager* dm = dataManager();
    if (!dm) return;
    ResourceType resource = ResourceType::Silver;
    int amount = 0;
    switch (type) {
    case ChestType::NormalChest: amount = 1000 + RunRules::PercentBonus(1000, buffCoinValue); break;
    case ChestType::MagicChest: amount = 3000 + RunRules::PercentBonus(3000, buffCoinValue); break;
    case ChestType::LegendChest:
        resource = ResourceType::Diamond;
        amount = 5;
        break;
    case ChestType::DarkChest:
        resource = ResourceType::Diamond;
        amount = 20;
        break;
    default: return;
    }
    SecurityPrefs prefs(scene().prefs(), scene().log());
    prefs.SetInt("treasureCount", prefs.GetInt("treasureCount", 0) + 1);
    const int paid = dm->AddResource(resource, amount);
    if (AudioMng) AudioMng->PlayCoin();
    if (UiTextManager* ui = uiTextManager()) {
        ui->DieFieldBoss(resource, paid, position);
        ui->CheckSilverPriceIngame();
    }
}

void Managers::DestroyTreasureChest(ChestType) {}

void Managers::ApplyTowerDamage(int dam, GameObject& attacker) {
    if (buffThornValue > 0) {
        if (auto* monster = attacker.GetComponent<EnemyStatus>()) {
            monster->ApplyDam(SoldierType::none, buffThornValue, false);
        }
    }
    if (TowerMng) TowerMng->ApplyDamage(dam);
}

void Managers::ApplySoldierDamage(int) {}

void Managers::TowerRepairSec() {
    if (TowerMng) TowerMng->TowerRepairSec(repairAmount);
}

bool Managers::CheckRepairTower() {
    return TowerMng && TowerMng->CheckRepairTower();
}

void Managers::DieSoldier(SoldierType sT, int sN, int dtdNo) {
    DataManager* dm = dataManager();
    if (!TowerMng || !dm) return;
    if (!TowerMng->DieSoldier(sT, sN)) return;
    dm->DieSoldier();
    if (dtdNo != 0) {
        dm->DieBuildingRepair(dtdNo);
        TowerMng->DieRepairReCheck(dtdNo);
    }
    dm->UpdateUIText();
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
}

// --- upgrades ---------------------------------------------------------------------------------------------

void Managers::UpgradeTower() {
    DataManager* dm = dataManager();
    if (!TowerMng || !dm) return;
    if (!TowerMng->UpgradeTower(*dm->gameData)) return;
    dm->SaveData();
    dm->LoadData();
    if (UiTextManager* ui = uiTextManager()) ui->UpgradePanelUpdate();
}

void Managers::_upgradeCurrentSoldier(SoldierType type, int cnt) {
    DataManager* dm = dataManager();
    if (!dm || cnt <= 0 || !dm->gameData->soldier.contains(static_cast<int>(type))) return;
    const int unit = dm->GetSoldierUpgradePrice(type);
    const int total = cnt * unit;
    if (dm->gameData->resource.gold < total) return;
    dm->gameData->UseResource(ShopPriceType::Gold, total);
    dm->AddSoldier(type, cnt);
    dm->SaveData();
    dm->LoadData();
    if (UiTextManager* ui = uiTextManager()) ui->SetCurrentSoldier(type, nullptr);
}

int Managers::CheckExp(SoldierType type) {
    DataManager* dm = dataManager();
    if (!dm) return -1;
    auto record = dm->gameData->soldier.find(static_cast<int>(type));
    if (record == dm->gameData->soldier.end() || !TableData::soldierData.contains(static_cast<int>(type))) {
        return -1;
    }
    auto needed = TableData::soldierLevel.find(record->second.level);
    if (needed == TableData::soldierLevel.end()) return -1;
    return needed->second - record->second.count;
}

// The random card of the buy slot is a shop purchase and is bought through the shop.
void Managers::UpgradeCurrentSoldier() {
    UiTextManager* ui = uiTextManager();
    if (!ui || ui->selectCurrentSoldierType == SoldierType::SoldierBuy) return;
    _upgradeCurrentSoldier(ui->selectCurrentSoldierType, 1);
}

void Managers::UpgradeCurrentSoldier10() {
    UiTextManager* ui = uiTextManager();
    if (!ui) return;
    const SoldierType t = ui->selectCurrentSoldierType;
    _upgradeCurrentSoldier(t, std::min(CheckExp(t), 10));
}

// At the last card level no card is missing (a ≤ 0): cards bought there would raise nothing, so the
// fifty-card button buys nothing there, like the ten-card one.
void Managers::UpgradeCurrentSoldier50() {
    UiTextManager* ui = uiTextManager();
    if (!ui) return;
    const SoldierType t = ui->selectCurrentSoldierType;
    const int a = CheckExp(t);
    if (a <= 0) return;
    _upgradeCurrentSoldier(t, a >= 11 && a <= 49 ? a : 50);
}

void Managers::BuySoldier(const std::string& soldierType) {
    SoldierType type = SoldierType::none;
    TryParse(soldierType, type);
    if (!TableData::soldierData.contains(static_cast<int>(type))) {
        scene().log().LogWarning("Invalid Soldier Buy SoldierType");
    }
}

void Managers::BuyRandomActiveSoldier() {
    DataManager* dm = dataManager();
    if (!TowerMng || !dm) return;
    const int r = dm->BuyRandomActiveSoldier(dm->HirePrice(buffBoardValue));
    if (r != static_cast<int>(ErrorMessage::Success::success)) {
        scene().log().Log("Error : " +
                          ToString(static_cast<ErrorMessage::DataManager::BuyRandomActiveSoldier>(r)));
        return;
    }
    TowerMng->BuyRandomActiveSoldier();
    dm->UpdateUIText();
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
}

void Managers::SetCurrentSoldier(const std::string& soldierTypeStr, Transform* pos) {
    SoldierType type = SoldierType::none;
    if (!TryParse(soldierTypeStr, type)) return;
    if (UiTextManager* ui = uiTextManager()) ui->SetCurrentSoldier(type, pos);
}

void Managers::BuyActiveUpgrade(const std::string& activeTypeStr) {
    ActiveUpgrade type = ActiveUpgrade::Attack;
    DataManager* dm = dataManager();
    if (!TryParse(activeTypeStr, type) || !dm) return;
    if (!Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(type, *dm->gameData, scene().log()))
        return;
    if (type == ActiveUpgrade::TeleportTower) {
        dm->SaveResource();
        if (TowerMng) TowerMng->TeleportCenter();
    } else if (type == ActiveUpgrade::Attack) {
        activeAttackUpgradeValue = dm->BuyActiveUpgrade(ActiveUpgrade::Attack);
    }
    dm->UpdateUIText();
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
    scene().log().Log("ActiveUpgrade 성공 : " + ToString(type));
}

void Managers::BuyActiveTeleportTower() {
    if (TowerMng) TowerMng->TeleportCenter();
}

std::string Managers::DescribeRunState() const {
    std::ostringstream out;
    out << "currentStage: " << currentStage << "\n"
        << "currentState: " << ToString(currentState) << "\n"
        << "stageStart: " << (stageStart ? "true" : "false") << "\n"
        << "timeScale: " << scene().time().timeScale << "\n"
        << "activeAttackUpgradeValue: " << static_cast<int>(activeAttackUpgradeValue) << "\n";
    if (TowerMng) {
        out << "towerHp: " << static_cast<int>(TowerMng->hp) << "/" << static_cast<int>(TowerMng->maxHp)
            << "\n"
            << "towerShield: " << static_cast<int>(TowerMng->shield) << "/"
            << static_cast<int>(TowerMng->maxShield) << "\n"
            << "soldiers: " << TowerMng->GetActorSoldierCount() << "\n";
    }
    if (EnemyManager* enemies = enemyManager()) out << "monsters: " << enemies->actorMonster.size() << "\n";
    return out.str();
}

} // namespace fm
