/*
 * Drives the flow of the game: it finds the other managers, has them load their data, takes a run
 * from start through reward to end, and passes combat events, upgrades, purchases and coupons
 * between them. Start chooses between the normal and the cloud-restored load; StageStart,
 * StageNext, StageFinish and StageEnd then move currentState and stageStart along. The player's
 * record is shared through the data manager, and changes that must last are saved there. Buff
 * values read at the start of a run feed hits, coin rewards and hire prices. Manager pointers are
 * tested before use, and a missing one skips its step or the whole method.
 */
#include "game/flow/Managers.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/InputField.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/UrlOpener.h"
#include "engine/system/DebugLog.h"
#include "engine/system/Random.h"

#include "game/battle/BossScript.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/Calculator.h"
#include "game/data/EnumNames.h"
#include "game/data/FieldRules.h"
#include "game/data/RunRules.h"
#include "game/data/TableData.h"
#include "game/flow/RunStatsRecorder.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/progression/QuestManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AudioManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/ui/JoyStick.h"
#include "game/ui/MainCamera_Action.h"
#include "game/ui/PopupScript.h"
#include "game/ui/SilverBtnScript.h"
#include "game/ui/SpeedBtnScript.h"
#include "game/ui/UiTextManager.h"

namespace fm {

namespace {

// Accepts null, so a caller needs one test to cover both an unset object and an object without the
// component.
template <class T> T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

// The component is looked up on each call rather than cached, so the result follows the current
// value of the reference and is null while that is unset.
DataManager* Managers::dataManager() const {
    return ComponentOf<DataManager>(DataMng);
}
EnemyManager* Managers::enemyManager() const {
    return ComponentOf<EnemyManager>(EnemyMng);
}
UiTextManager* Managers::uiTextManager() const {
    return ComponentOf<UiTextManager>(UiTextMng);
}
::fm::AdsManager* Managers::adsManager() const {
    return ComponentOf<::fm::AdsManager>(AdsManager);
}
GooglePlayManager* Managers::googlePlayManager() const {
    return ComponentOf<GooglePlayManager>(GooglePlayMng);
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
    // The tower is found by its component type, not by an object name as the others here are.
    if (!TowerMng) TowerMng = s.FindObjectOfType<TowerManager>();
    FindGooglePlayMng();
    if (!AdsManager) AdsManager = s.Find("AdsManager");
    if (!AudioMng) AudioMng = ComponentOf<AudioManager>(s.Find("AudioManager"));
    if (!QuestMng) QuestMng = ComponentOf<QuestManager>(s.Find("QuestMng"));
}

// --- start-up -------------------------------------------------------------------------------------------

void Managers::Start() {
    // The references must be in place first: the sign-in, the load steps and the music below all
    // go through them and are skipped when they are null.
    FindManagers();
    // The buffer is reused by BuyActiveUpgrade, so building its log text needs no new allocation
    // while the text fits the reserved room.
    _logLine.reserve(kLogLineRoom);
    SecurityPrefs prefs(scene().prefs(), scene().log());
    // A missing entry counts as 0. Zero or less writes 0 back and shows the login panel; a
    // positive value signs in without asking.
    if (prefs.GetInt("googleBool", 0) <= 0) {
        prefs.SetInt("googleBool", 0);
        if (LoginPanel) LoginPanel->SetActive(true);
    } else if (GooglePlayManager* signIn = googlePlayManager()) {
        signIn->DoAutoLogin();
    }
    // A pending cloud record takes the place of the normal load. Without a data manager the normal
    // load runs and skips the steps that need one.
    DataManager* dm = dataManager();
    if (dm && dm->CloudLoadCheck())
        ReloadCloudLoadData();
    else
        GameLoad();
    if (AudioMng) AudioMng->PlayMusic(AudioSourceType::MusicMain1);
}

// Tables are filled before the player's record, and the record is loaded before the enemy, tower,
// interface and quest steps. The speed goes back to normal at the end, which also lifts a pause
// left in the scene's clock.
void Managers::GameLoad() {
    FindGooglePlayMng();
    TableLoad();
    PlayerDataLoad();
    EnemyDataLoad();
    TowerDataLoad();
    UiDataLoad();
    QuestDataLoad();
    currentTimeScale = 1.0f;
    scene().time().timeScale = 1.0f;
}

// Same sequence as GameLoad, except that the record comes from CloudLoad instead of
// PlayerDataLoad. The restored record is kept only after every load step has run, and the sign-in
// object is told last.
void Managers::ReloadCloudLoadData() {
    TableLoad();
    CloudLoad();
    EnemyDataLoad();
    TowerDataLoad();
    UiDataLoad();
    QuestDataLoad();
    currentTimeScale = 1.0f;
    scene().time().timeScale = 1.0f;
    // The parked text is cleared only together with the restored record's first save on the device, so a
    // restore is never lost to a crash or a quit before the next save.
    if (DataManager* dm = dataManager()) dm->KeepRestoredRecord();
    if (GooglePlayManager* signIn = googlePlayManager()) signIn->CloudLoadColplete();
}

// Both load paths may call this freely, since dataLoad does nothing once the tables are built.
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

void Managers::QuestDataLoad() {
    if (QuestMng) QuestMng->Load();
}

void Managers::CloudLoad() {
    if (DataManager* dm = dataManager()) dm->CloudLoadData();
}

// --- sign-in and cloud save -------------------------------------------------------------------------------

// The sign-in object lives on "LoginManager" and survives scene loads; the scene content sets the reference,
// and a controller left without one finds it by its component.
void Managers::FindGooglePlayMng() {
    if (GooglePlayMng) return;
    if (GooglePlayManager* signIn = GooglePlayManager::Find(scene())) GooglePlayMng = &signIn->gameObject();
}

void Managers::LoginGoogleFirstLogin() {
    if (GooglePlayManager* signIn = googlePlayManager()) signIn->DoAutoLogin();
}

void Managers::LoginSuccess() {
    if (LoginPanel) LoginPanel->SetActive(false);
}

// Needs a completed sign-in as well as a data manager; otherwise the call is dropped silently.
void Managers::CloudPreLoad() {
    GooglePlayManager* signIn = googlePlayManager();
    DataManager* dm = dataManager();
    if (signIn && signIn->LoginSuccess && dm) signIn->cloudSaveSystem().CloudLoad(dm);
}

// The sign-in object is looked up again here because the reference may still be unset; the call
// does nothing until a sign-in has succeeded.
void Managers::StartCloudLoadData() {
    FindGooglePlayMng();
    GooglePlayManager* signIn = googlePlayManager();
    DataManager* dm = dataManager();
    if (signIn && signIn->LoginSuccess && dm) dm->StartCloudLoadData(gameObject());
}

void Managers::SuccessCloudLoadData(const std::string& cloudStr) {
    GooglePlayManager* signIn = googlePlayManager();
    if (signIn && signIn->LoginSuccess) signIn->CloudLoad(cloudStr);
}

void Managers::FailCloudLoadData() {}

// Called after a run ends, after a shop purchase and after a hire. While the player is not signed
// in it does nothing, and the local save stands alone.
void Managers::CloudSave() {
    GooglePlayManager* signIn = googlePlayManager();
    DataManager* dm = dataManager();
    if (signIn && signIn->LoginSuccess && dm) dm->SaveDataCloud();
}

// Returns the run values held here to their defaults: no buffs, normal speed, no speed offer
// bought and no run being played. The start-stage value is 0 only until SetBuffsValue, which makes
// it at least 1 for a buff that is not negative.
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

// Reads the buffs from the record into the fields that the combat and reward methods use, so they
// stay fixed until the next call.
void Managers::SetBuffsValue() {
    DataManager* dm = dataManager();
    // A missing data manager or a failed lookup both give 0, meaning no buff.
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
    // The buff counts stages skipped, while runs count from 1: no buff starts at stage 1, a buff
    // of 4 at stage 5.
    buffStartStageValue += 1;
}

// Any other text leaves the language as it is.
void Managers::SetLanguage(const std::string& lang) {
    if (lang == "Korean")
        TableData::SetLanguage(LanguageType::Korean);
    else if (lang == "English")
        TableData::SetLanguage(LanguageType::English);
}

// Looked up once: the stick lies hidden deep in the interface while no run is on.
JoyStick& Managers::joyStick() {
    if (!_joyStick) _joyStick = &JoyStick::Instance(scene());
    return *_joyStick;
}

// --- the stage lifecycle ----------------------------------------------------------------------------------

void Managers::StageStart() {
    // The clock and the stick are reset before the guards, so even a call that is refused below
    // resumes the game at the chosen speed.
    scene().time().timeScale = currentTimeScale;
    joyStick().Drop();
    // The state is set to StageStart further down and moves on to StageStartEnd before the method
    // returns, so this turns away a second call arriving from within the start steps.
    if (currentState == GameState::StageStart) return;
    DataManager* dm = dataManager();
    if (!dm) return;

    // The bought attack upgrade lasts for one run only.
    activeAttackUpgradeValue = 0;
    // Must run before the start stage is used below, and before the first hit is rolled.
    SetBuffsValue();
    if (auto* camera = ComponentOf<MainCamera_Action>(MainCamera)) camera->StageStart();
    currentState = GameState::StageStart;
    dm->StageStart();
    // During a run this field of the record holds the stage being played; DieMonster and StageNext
    // rely on that.
    dm->gameData->defaultData.lastClearStage = buffStartStageValue;
    currentStage = dm->gameData->defaultData.lastClearStage;
    if (EnemyManager* enemies = enemyManager()) enemies->StageStart(currentStage);
    if (TowerMng) TowerMng->StageStart();
    if (UiTextManager* ui = uiTextManager()) ui->StageStart();
    if (GooglePlayManager* signIn = googlePlayManager()) signIn->StageStart();
    currentState = GameState::StageStartEnd;
    dm->UpdateUIText();
    // Fixed for the whole run here; TowerRepairSec hands the same amount to the tower each time.
    repairAmount = dm->GetRepairAmount();
    // Opens the run for settlement again. StageFinish acts only when this is false and stageStart
    // is true, so the flag is cleared before stageStart is set.
    _rewardSettled = false;
    if (RunStats) RunStats->Begin();
    stageStart = true;
    if (AudioMng) AudioMng->PlayMusic(AudioSourceType::MusicStage1);
}

// Moves the record, the interface, the enemies and the tower to the following stage and returns
// its number: from stage 7 both lastClearStage and currentStage become 8. Without a data manager
// the current stage is returned unchanged.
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
    if (GooglePlayManager* signIn = googlePlayManager()) signIn->StageEnd();
    currentStage += 1;
    currentState = GameState::StageNextEnd;
    return currentStage;
}

// Ends a run with its reward; it differs from StageForceEnd only in the flag passed to the
// interface and the run statistics.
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
    // Set before any other work, so a further fatal blow or a button press during the settlement
    // returns at the guard above.
    _rewardSettled = true;
    // Freezes the game behind the reward screen. StageEnd sets the clock running again.
    scene().time().timeScale = 0.0f;
    if (UiTextManager* ui = uiTextManager()) ui->StageReward(forceEnd);
    dm->RewardOk();
    if (RunStats) RunStats->Finish(forceEnd); // stored in the same save as the reward
    // Saved right after the reward, so the reward does not depend on the player closing the
    // screen.
    dm->SaveData();
}

void Managers::StageEnd(bool success) {
    // These two lines come before the state guard, so a repeated call still lifts the pause and
    // marks the run as over.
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
    // Ended with success at stage 7 this becomes 8, otherwise 1. The value is shown and saved, but
    // the next StageStart replaces it with the start stage from the buff.
    dm->gameData->defaultData.lastClearStage = success ? currentStage + 1 : 1;
    if (ui) ui->StageTextUpdate(dm->gameData->defaultData.lastClearStage);
    // Saving comes before the reload, because LoadData reads the stored record and would otherwise
    // bring back the older one. The cloud save follows once both are done.
    dm->SaveData();
    dm->LoadData();
    currentState = GameState::StageEndEnd;
    CloudSave();
    if (AudioMng) AudioMng->PlayMusic(AudioSourceType::MusicMain1);
    // Each fifth finished run asks the data manager to check for a review, and the count then
    // starts again from zero.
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
    // The upper bound is excluded, as in ItemBuy's draw, so the roll lies between 0 and 99.
    const int roll = scene().random().Range(0, 100);
    // Combines the card's stored damage with the attack upgrade bought in this run and the
    // critical buffs read at its start.
    const RunRules::Hit hit = RunRules::RollHit(record->second.damage, activeAttackUpgradeValue,
                                                buffCriticalRateValue, buffCriticalValue, roll);
    return Hit{t, hit.damage, hit.critical};
}

// The shot sound depends only on the shooter's status, so it plays even when no hit can be rolled.
// This form passes no stacked bullets.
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

// The form for stacked bullets: it plays no sound, always uses the first weapon and passes the map
// by address for the length of the call.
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
    // The type is read before Free gives the monster back, after which its status should no longer
    // be relied on.
    const int mt = static_cast<int>(status->MonsterType);
    enemies->Free(monster, true);

    // The stage comes from the record, which StageStart and StageNext keep equal to the stage
    // being played. It sets both the range of the random draw and the silver computed from it.
    const int stage = dm->gameData->defaultData.lastClearStage;
    const RunRules::Range draw = RunRules::KillSilverDraw(stage);
    const int b = scene().random().Range(draw.min, draw.max);
    dm->AddSilver(RunRules::KillSilver(mt, stage, b, buffCoinValue));
    // A kill by the tower's thorns arrives with no soldier type and earns silver but no soldier
    // credit.
    if (sT != SoldierType::none) dm->AddMvpSoldier(sT);
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
}

// The kill is credited before the table lookup, so a boss without a row still counts for the
// soldier but pays nothing.
void Managers::DieFieldBoss(SoldierType sT, GameObject& boss, Vector3 position) {
    DataManager* dm = dataManager();
    auto* script = boss.GetComponent<BossScript>();
    if (!dm || !script) return;
    dm->AddMvpSoldier(sT);
    auto row = TableData::fieldBoss.find(static_cast<int>(script->fieldBossType));
    if (row == TableData::fieldBoss.end()) return;
    const Protocol::TableFieldBoss& bossRow = row->second;
    // The coin buff is added as a percentage of the row's own reward.
    const int amount = bossRow.rewardValue + RunRules::PercentBonus(bossRow.rewardValue, buffCoinValue);
    // The interface is given the amount AddResource returns, not the amount requested, so the two
    // need not be equal.
    const int paid = dm->AddResource(bossRow.rewardType, amount);
    if (UiTextManager* ui = uiTextManager()) {
        ui->DieFieldBoss(bossRow.rewardType, paid, position);
        ui->CheckSilverPriceIngame();
    }
}

// The reward already includes the coin buff. A chest type with no reward returns before the stored
// chest count goes up, so only paid chests are counted.
void Managers::DieTreasureChest(ChestType type, Vector3 position) {
    DataManager* dm = dataManager();
    if (!dm) return;
    const auto reward = FieldRules::ChestReward(type, buffCoinValue);
    if (!reward) return;
    SecurityPrefs prefs(scene().prefs(), scene().log());
    prefs.SetInt("treasureCount", prefs.GetInt("treasureCount", 0) + 1);
    const int paid = dm->AddResource(reward->type, reward->amount);
    if (AudioMng) AudioMng->PlayCoin();
    if (UiTextManager* ui = uiTextManager()) {
        ui->DieFieldBoss(reward->type, paid, position);
        ui->CheckSilverPriceIngame();
    }
}

void Managers::DestroyTreasureChest(ChestType) {}

// The thorn buff strikes back first, without a soldier type, and only at attackers that carry an
// enemy status. The tower takes its damage in either case, even if the thorns kill the attacker.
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

// Without a tower there is nothing to repair, so the answer is false.
bool Managers::CheckRepairTower() {
    return TowerMng && TowerMng->CheckRepairTower();
}

void Managers::DieSoldier(SoldierType sT, int sN, int dtdNo) {
    DataManager* dm = dataManager();
    if (!TowerMng || !dm) return;
    // The tower decides whether this soldier was really removed; if not, the record and the
    // interface stay untouched.
    if (!TowerMng->DieSoldier(sT, sN)) return;
    dm->DieSoldier();
    // A building number of 0 means none is involved. Otherwise the record is updated first and the
    // tower then checks the same building again.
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
    // The tower receives the record itself and reports whether the upgrade happened. Only then is
    // the record saved, read back and shown.
    if (!TowerMng->UpgradeTower(*dm->gameData)) return;
    dm->SaveData();
    dm->LoadData();
    if (UiTextManager* ui = uiTextManager()) ui->UpgradePanelUpdate();
}

// Common path of the one, ten and fifty card buttons. A count of zero or less is refused, which
// covers the -1 that CheckExp returns when no card can be counted.
void Managers::_upgradeCurrentSoldier(SoldierType type, int cnt) {
    DataManager* dm = dataManager();
    if (!dm || cnt <= 0 || !dm->gameData->soldier.contains(static_cast<int>(type))) return;
    const int unit = dm->GetSoldierUpgradePrice(type);
    // The whole batch must be affordable: ten cards at 300 need 3000 gold, and with 2999 nothing
    // is bought.
    const int total = cnt * unit;
    if (dm->gameData->resource.gold < total) return;
    {
        // A level-up writes the cards at once; the gold paid for them lands in the same group.
        SecurityPrefs prefs(scene().prefs(), scene().log());
        // The group lives until the closing brace, so the payment, the cards and the save are
        // inside it and the reload comes after it.
        const auto group = prefs.Group();
        dm->gameData->UseResource(ShopPriceType::Gold, total);
        dm->AddSoldier(type, cnt);
        dm->SaveData();
    }
    dm->LoadData();
    if (UiTextManager* ui = uiTextManager()) {
        ui->SoldierPanelDataLoad();
        ui->SetCurrentSoldier(type, nullptr);
    }
}

// Cards still missing for the next level: 20 needed and 12 held gives 8. It is -1 when the data
// manager, the soldier's record, its table row or a row for its level is missing, as at the last
// level.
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
    if (!ui) return;
    if (ui->selectCurrentSoldierType == SoldierType::SoldierBuy) {
        ShopBuy(ShopType::SoldierBuy, nullptr, false);
        return;
    }
    _upgradeCurrentSoldier(ui->selectCurrentSoldierType, 1);
}

void Managers::UpgradeCurrentSoldier10() {
    UiTextManager* ui = uiTextManager();
    if (!ui) return;
    const SoldierType t = ui->selectCurrentSoldierType;
    // Never buys past the next level: 4 missing buys 4, 25 missing buys 10. The -1 from CheckExp
    // passes through and is refused by the count check.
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
    // With 30 missing it buys exactly 30; with 5 or 120 missing it buys 50.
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
    // The price offered already takes the board buff into account. The result is an error code,
    // not a count, and anything other than success ends the hire with a log entry.
    const int r = dm->BuyRandomActiveSoldier(dm->HirePrice(buffBoardValue));
    if (r != static_cast<int>(ErrorMessage::Success::success)) {
        scene().log().Log("Error : " +
                          ToString(static_cast<ErrorMessage::DataManager::BuyRandomActiveSoldier>(r)));
        return;
    }
    // The soldier joins the tower only after the data manager has accepted the purchase.
    TowerMng->BuyRandomActiveSoldier();
    dm->UpdateUIText();
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
    CloudSave();
}

void Managers::SetCurrentSoldier(const std::string& soldierTypeStr, Transform* pos) {
    SoldierType type = SoldierType::none;
    if (!TryParse(soldierTypeStr, type)) return;
    if (UiTextManager* ui = uiTextManager()) ui->SetCurrentSoldier(type, pos);
}

void Managers::BuyActiveUpgrade(const std::string& activeTypeStr) {
    ActiveUpgrade type = ActiveUpgrade::Attack;
    DataManager* dm = dataManager();
    // The type has a default value, so the parse result is what counts: an unknown name buys
    // nothing.
    if (!TryParse(activeTypeStr, type) || !dm) return;
    if (!Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(type, *dm->gameData, scene().log()))
        return;
    if (type == ActiveUpgrade::TeleportTower) {
        // The teleport has no value to keep, so only the resources are stored before the tower
        // moves.
        dm->SaveResource();
        if (TowerMng) TowerMng->TeleportCenter();
    } else if (type == ActiveUpgrade::Attack) {
        // The returned value feeds each later RollHit until StageStart sets it back to 0.
        activeAttackUpgradeValue = dm->BuyActiveUpgrade(ActiveUpgrade::Attack);
    }
    dm->UpdateUIText();
    if (UiTextManager* ui = uiTextManager()) ui->CheckSilverPriceIngame();
    _logLine.assign("ActiveUpgrade 성공 : ").append(ToString(type));
    scene().log().Log(_logLine);
}

// Moves the tower without checking or taking a price, unlike the teleport bought through
// BuyActiveUpgrade.
void Managers::BuyActiveTeleportTower() {
    if (TowerMng) TowerMng->TeleportCenter();
}

// --- defence towers ---------------------------------------------------------------------------------------

void Managers::StartBuild(GameObject& repair, int towerNum) {
    if (UiTextManager* ui = uiTextManager()) ui->StartBuild(repair, towerNum);
}

void Managers::AddBuildRate(int towerNum) {
    if (UiTextManager* ui = uiTextManager()) ui->AddBulidRate(towerNum);
}

void Managers::InCenterFlag() {
    if (UiTextManager* ui = uiTextManager()) ui->InCenterFlag();
}

void Managers::ActiveBuildFlag() {
    // The stick is released before the build interface opens.
    joyStick().Drop();
    if (UiTextManager* ui = uiTextManager()) ui->ActiveBuildFlag();
}

void Managers::DeactiveBuildFlag(bool triggerSw) {
    UiTextManager* ui = uiTextManager();
    if (!ui) return;
    // The chosen speed is passed along because the interface does not hold it; the deploy panel is
    // closed in the same step.
    ui->DeactiveBuildFlag(triggerSw, currentTimeScale);
    ui->CloseDeploySoldier();
}

void Managers::OpenDeploySoldier(int slotNo) {
    UiTextManager* ui = uiTextManager();
    if (!TowerMng || !ui) return;
    // The tower and the interface must both know the slot before the panel opens, since
    // DeploySoldierTower takes only a soldier type and no slot.
    TowerMng->SetCurrentDefenceTower(slotNo);
    ui->SetCurrentDefenceTower(slotNo);
    ui->OpenDeploySoldier(TowerMng->actorSoldierTypes);
}

void Managers::DeploySoldierTower(SoldierType sT) {
    UiTextManager* ui = uiTextManager();
    // The repair soldier cannot be placed in a defence tower.
    if (sT == SoldierType::Repair1 || !TowerMng || !ui) return;
    GameObject* soldier = TowerMng->DeploySoldierTower(sT);
    if (!soldier) {
        scene().log().LogWarning("Error Deploy Soldier in Defence Tower");
        return;
    }
    ui->DeploySoldierTower(*soldier);
    // Opened again so that the list reflects the tower's soldiers after the placement.
    ui->OpenDeploySoldier(TowerMng->actorSoldierTypes);
}

// --- shop, game speed and coupons ------------------------------------------------------------------------

void Managers::ShopBuy(ShopType shopType, GameObject* BtnObj, bool gameSpeedBtn) {
    UiTextManager* ui = uiTextManager();
    DataManager* dm = dataManager();
    if (!ui || !dm) return;
    if (!ui->CheckAddShop(shopType)) return;
    Protocol::GameData& gd = *dm->gameData;
    if (!Calculator::ShopCalculator::ShopPriceCheck(shopType, gd, scene().log())) return;
    _adRewardSw = false;

    ::fm::AdsManager* ads = adsManager();
    // Remembers the drawn card until the record has been saved and reloaded; only then does the
    // interface mark it as new.
    std::optional<SoldierType> card;
    {
        // What is paid and what is bought reach the store together.
        SecurityPrefs prefs(scene().prefs(), scene().log());
        const auto group = prefs.Group();
        switch (shopType) {
        case ShopType::SoldierBuy: card = SoldierBuy(); break;
        case ShopType::ItemBuy: ItemBuy(); break;
        case ShopType::GoldVideo:
            // The video offers pass their reward as a callback, so the reward is given when the
            // ads manager calls it and not by this switch.
            if (ads)
                ads->ShowRewardedAd(
                    "rewardedVideo", [this](Protocol::GameData& g) { GoldVideo(g); }, &gd);
            break;
        case ShopType::GoldDia: GoldDia(gd); break;
        case ShopType::DiamondVideo:
            if (ads) ads->ShowRewardedAd("rewardedVideo", [this] { DiamondVideo(); });
            break;
        case ShopType::Silver15:
            if (ads) ads->ShowRewardedAd("rewardedVideo", [this] { Silver15(); });
            break;
        case ShopType::GameSpeed15:
            if (ads) ads->ShowRewardedAd("rewardedVideo", [this] { GameSpeed15(); });
            break;
        case ShopType::GameSpeed20: GameSpeed20(); break;
        case ShopType::Silver20: Silver20(); break;
        // An unknown offer leaves before the payment and the cooldown.
        default: return;
        }
        Calculator::ShopCalculator::ShopPriceApply(shopType, gd, scene().log());
        ui->AddShopCooltime(shopType, BtnObj, gameSpeedBtn);
        // The reload reads the stored record; a run's stage is not stored until the run ends, so a purchase
        // during a run keeps it.
        const int runStage = gd.defaultData.lastClearStage;
        dm->SaveData();
        dm->LoadData();
        if (stageStart) dm->gameData->defaultData.lastClearStage = runStage;
        dm->UpdateUIText();
    }

    if (card) ui->SetSoldierNewInfo(*card);
    ui->ShopPanelLoad();
    CloudSave();
    scene().log().Log("구매 성공 shoptype : " + ToString(shopType));
}

SoldierType Managers::SoldierBuy() {
    // The upper bound is excluded, so the draw is 1 to 7 and the card one of 1001, 2001 and so on
    // up to 7001.
    const int c = scene().random().Range(1, 8);
    const auto type = static_cast<SoldierType>(c * 1000 + 1);
    if (DataManager* dm = dataManager()) dm->AddSoldier(type, 1);
    return type;
}

// Draws again while the drawn item is at its highest level. Every item has a limit, so once all are
// there nothing can be bought: the draw then stops after a full round of items at their limit.
bool Managers::ItemBuy() {
    DataManager* dm = dataManager();
    if (!dm) return false;
    constexpr int kFirst = 1, kEnd = 18; // items 1001 to 1017
    // Indexed directly by the drawn number, which leaves slot 0 unused.
    std::vector<bool> full(kEnd, false);
    int fullCount = 0;
    // An answer of 3 means the item is at its limit; starting with it lets the loop make its first
    // draw.
    int answer = 3;
    while (answer == 3 && fullCount < kEnd - kFirst) {
        const int i = scene().random().Range(kFirst, kEnd);
        answer = dm->AddItem(static_cast<BuffType>(1000 + i));
        // Counts each full item once even if it is drawn repeatedly. Otherwise repeats could reach
        // 17 while another item still had room.
        if (answer == 3 && !full[i]) {
            full[i] = true;
            ++fullCount;
        }
    }
    if (UiTextManager* ui = uiTextManager()) ui->LoadItemsData();
    return answer == 0;
}

void Managers::GoldVideo(Protocol::GameData& gd) {
    DataManager* dm = dataManager();
    if (!dm || !TableData::martData) return;
    // The amount depends on the player's level and the base price of the table, so nothing is paid
    // while the table is not loaded.
    dm->AddGold(Calculator::ShopCalculator::GetVideoGold(gd.mart.level, TableData::martData->price));
    // The reward arrives through a callback, so it refreshes the panel itself instead of relying
    // on the refresh in ShopBuy.
    if (UiTextManager* ui = uiTextManager()) ui->ShopPanelLoad();
    scene().log().Log("Gold Video Success");
}

void Managers::GoldDia(Protocol::GameData& gd) {
    DataManager* dm = dataManager();
    if (!dm || !TableData::martData) return;
    dm->AddGold(Calculator::ShopCalculator::GetDiaGold(gd.mart.level, TableData::martData->price));
}

void Managers::DiamondVideo() {
    DataManager* dm = dataManager();
    if (!dm) return;
    dm->AddDia(30);
    if (UiTextManager* ui = uiTextManager()) ui->ShopPanelLoad();
    scene().log().Log("Diamond Video Success");
}

void Managers::Silver15() {
    if (DataManager* dm = dataManager()) dm->SetSilverBonus(1.5f);
    UiTextManager* ui = uiTextManager();
    // The button is optional: a missing interface or button skips only the picture, while the
    // bonus is already set.
    if (auto* button = ui ? ComponentOf<SilverBtnScript>(ui->GameSilverBtn) : nullptr)
        button->RefreshSprite();
    scene().log().Log("Silver15 Video Success");
}

void Managers::Silver20() {
    if (DataManager* dm = dataManager()) dm->SetSilverBonus(2.0f);
}

void Managers::GameSpeed15() {
    // Two separate values: currentTimeScale is the speed in use, currentGameSpeed the highest
    // speed bought. ChangeGameSpeed moves the first within the limit of the second.
    currentTimeScale = 1.5f;
    currentGameSpeed = MaxGameSpeed::speed15;
    ApplyTimeScale();
    UiTextManager* ui = uiTextManager();
    if (auto* button = ui ? ComponentOf<SpeedBtnScript>(ui->GameSpeedBtn) : nullptr) button->RefreshSprite();
    scene().log().Log("GameSpeed1.5 Video Success");
}

void Managers::GameSpeed20() {
    currentTimeScale = 2.0f;
    currentGameSpeed = MaxGameSpeed::speed20;
    ApplyTimeScale();
}

// Called for an offer that has run out. With otherShop set, the partner offer takes over: when the
// 1.5 silver bonus ends the 2.0 one applies, and the reverse. Without it the bonus or speed falls
// back to normal.
void Managers::ShopEnd(ShopType shopType, bool otherShop) {
    DataManager* dm = dataManager();
    switch (shopType) {
    case ShopType::Silver15:
        if (!dm) return;
        if (otherShop)
            dm->SetSilverBonus(2.0f);
        else
            dm->ExpireSilverBonus();
        return;
    case ShopType::Silver20:
        if (!dm) return;
        if (otherShop)
            dm->SetSilverBonus(1.5f);
        else
            dm->ExpireSilverBonus();
        return;
    case ShopType::GameSpeed15:
        if (otherShop)
            GameSpeed20();
        else
            ExpireGameSpeed();
        return;
    case ShopType::GameSpeed20:
        if (otherShop)
            GameSpeed15();
        else
            ExpireGameSpeed();
        return;
    default: return;
    }
}

void Managers::ExpireGameSpeed() {
    currentTimeScale = 1.0f;
    currentGameSpeed = MaxGameSpeed::speed1;
    ApplyTimeScale();
}

// Changes the speed in use but not the highest speed bought, so the speed button can still go back
// up.
float Managers::SetGameSpeed(float speed) {
    currentTimeScale = speed;
    ApplyTimeScale();
    return speed;
}

// Steps to the next speed: with 1.5 bought it goes 1, 1.5, 1; with 2 bought it goes 1, 1.5, 2, 1.
// With nothing bought it returns a marker and changes nothing.
float Managers::ChangeGameSpeed() {
    float next = currentTimeScale;
    // Comparing floats for equality works here because 1, 1.5 and 2 are exact in binary and are
    // assigned as literals.
    if (currentTimeScale == 1.0f) {
        if (currentGameSpeed == MaxGameSpeed::speed1) return SpeedBtnScript::kNothingBought;
        next = 1.5f;
    } else if (currentTimeScale == 1.5f) {
        next = currentGameSpeed == MaxGameSpeed::speed20 ? 2.0f : 1.0f;
    } else if (currentTimeScale == 2.0f) {
        next = 1.0f;
    } else {
        return currentTimeScale;
    }
    return SetGameSpeed(next);
}

float Managers::GetSilverBonus() const {
    DataManager* dm = dataManager();
    // Without a data manager the factor is 1, which leaves silver amounts unchanged.
    return dm ? dm->GetSilverBonus() : 1.0f;
}

void Managers::ApplyTimeScale() {
    // A scale of 0 is a pause and must survive a speed change. The new speed then takes effect
    // when StageEnd or CloseSettingPanel sets the clock again.
    if (scene().time().timeScale != 0.0f) scene().time().timeScale = currentTimeScale;
}

void Managers::CouponCheck() {
    DataManager* dm = dataManager();
    if (!dm) return;
    // A missing input field counts as empty text, and empty text returns without a popup.
    const std::string s = CouponText ? CouponText->text() : std::string();
    if (s.empty()) return;
    // Only a code of the coupon table has a redemption mark: any other text is an error code, even one
    // that happens to name another stored entry ("gold" would otherwise read as a used coupon).
    auto code = TableData::couponStr.find(s);
    if (code == TableData::couponStr.end()) {
        SetPopup("Error Code!!");
        return;
    }
    // False means the code was redeemed before; the diamonds are added only after this check.
    if (!dm->CouponCheck(s)) {
        SetPopup("This coupon has already been used.");
        return;
    }
    {
        // The diamonds and the mark of the redeemed code reach the store together.
        SecurityPrefs prefs(scene().prefs(), scene().log());
        const auto group = prefs.Group();
        dm->AddDia(code->second);
        dm->CouponComplete(s);
    }
    SetPopup("Get Diamond + " + std::to_string(code->second));
}

void Managers::SetPopup(const std::string& str) {
    if (!PopupObj) return;
    // Activated before InitData runs, and the message is written last so that the initialisation
    // cannot overwrite it.
    PopupObj->SetActive(true);
    if (auto* popup = PopupObj->GetComponent<PopupScript>()) popup->InitData();
    if (Transform* child = PopupObj->transform.Find("Text")) {
        if (auto* text = child->gameObject().GetComponent<Text>()) text->text = str;
    }
}

void Managers::CloseSettingPanel() {
    // Resumes at the chosen speed, including one changed while the panel held the game paused.
    scene().time().timeScale = currentTimeScale;
}

void Managers::OpenReviewPanel() {
    // The review is recorded as done when the page is opened; nothing here learns whether one was
    // written.
    if (DataManager* dm = dataManager()) dm->CompleteReview();
    scene().urls().Open(ReviewUrl);
}

void Managers::OpenTwitter() {
    scene().urls().Open(TwitterUrl);
}

void Managers::OpenInstagram() {
    scene().urls().Open(InstagramUrl);
}

void Managers::OpenFacebook() {
    scene().urls().Open(FacebookUrl);
}

void Managers::StageEndX2() {
    ::fm::AdsManager* ads = adsManager();
    if (!ads) return;
    // The first callback adds the extra reward, the second closes the run and passes its result on
    // to StageEnd, where true stores the following stage and false stores 1. Without an ads
    // manager nothing happens and the run stays open.
    ads->ShowRewardedAd(
        "rewardedVideo",
        [this] {
            if (DataManager* dm = dataManager()) dm->RewardOkx3();
        },
        [this](bool success) { StageEnd(success); }, false);
}

// Builds a plain text snapshot, one value per line, without changing anything. The tower and
// monster lines are left out when their manager is missing, so a reader of the text must not
// expect a fixed number of lines.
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
