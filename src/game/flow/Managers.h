#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include "game/battle/BattleEvents.h"
#include "game/data/Enums.h"
#include "game/data/SecureInt.h"
#include "game/persistence/CloudEvents.h"
#include "game/services/SignInEvents.h"
#include "game/ui/RunStatus.h"
#include "game/ui/ShopActions.h"

namespace fm {

class AdsManager;
class AudioManager;
class DataManager;
class EnemyManager;
class GameObject;
class GooglePlayManager;
class InputField;
class JoyStick;
class QuestManager;
class Scene;
class Text;
class TowerManager;
class UiTextManager;

namespace Protocol {
class GameData;
}

// The game controller on the scene object "Managers": loads everything when the game scene starts,
// runs the stage lifecycle, and carries out every player action and combat event that crosses
// subsystems. Other behaviours find it by its object's name.
class RunStatsRecorder;

class Managers final : public Component,
                       public BattleEvents,
                       public RunStatus,
                       public ShopActions,
                       public CloudEvents,
                       public SignInEvents {
public:
    // Scene references, set by the scene content (the ones left unset are found by name at start-up).
    GameObject* MainCamera = nullptr;
    GameObject* DataMng = nullptr;  // carries the DataManager
    GameObject* EnemyMng = nullptr; // carries the EnemyManager
    TowerManager* TowerMng = nullptr;
    GameObject* UiTextMng = nullptr;     // carries the UiTextManager
    GameObject* AdsManager = nullptr;    // carries the AdsManager
    GameObject* GooglePlayMng = nullptr; // carries the GooglePlayManager
    GameObject* LoginPanel = nullptr;
    GameObject* PopupObj = nullptr;
    QuestManager* QuestMng = nullptr;
    AudioManager* AudioMng = nullptr;
    InputField* CouponText = nullptr;
    RunStatsRecorder* RunStats = nullptr; // the run's statistics and readouts; may be missing

    // The external pages the game links to: its store page and the maker's three social pages.
    std::string ReviewUrl = "https://play.google.com/store/apps/details?id=com.fablemoor.game";
    std::string TwitterUrl = "https://twitter.com/fablemoorgame";
    std::string InstagramUrl = "https://www.instagram.com/fablemoorgame";
    std::string FacebookUrl = "https://www.facebook.com/fablemoorgame";

    // Run state.
    int currentStage = 0;
    GameState currentState = GameState::Main;
    SecureInt repairAmount;
    SecureInt activeAttackUpgradeValue;
    SecureInt buffCoinValue;
    SecureInt buffThornValue;
    SecureInt buffBoardValue;
    SecureInt buffCriticalRateValue;
    SecureInt buffCriticalValue;
    SecureInt buffStartStageValue;
    float currentTimeScale = 1.0f;
    MaxGameSpeed currentGameSpeed = MaxGameSpeed::speed1;
    bool stageStart = false;
    float StageEndCnt = 0.0f;

    // The controller of the scene, on its object "Managers"; null when the scene has none.
    static Managers* Find(const Scene& scene);

    // The start-up: runs before the first frame, once every component of the scene has woken, so the
    // managers it loads are all set up.
    void Start() override;

    // Loads.
    void GameLoad();
    void ReloadCloudLoadData();
    void TableLoad() override;
    void PlayerDataLoad();
    void EnemyDataLoad();
    void TowerDataLoad();
    void UiDataLoad();
    void QuestDataLoad();
    void CloudInit();
    void SetBuffsValue();

    // The cloud record's hand-off.
    void CloudLoad();

    // Sign-in and cloud save, the controller's side. Without a sign-in they do nothing.
    void LoginGoogleFirstLogin();
    void LoginSuccess() override;
    void CloudPreLoad() override;
    void StartCloudLoadData();
    void SuccessCloudLoadData(const std::string& cloudStr) override;
    void FailCloudLoadData() override;
    void CloudSave();

    // "English" or "Korean"; any other text changes nothing.
    void SetLanguage(const std::string& lang);

    // The stage lifecycle.
    void StageStart();
    int StageNext() override;
    void StageReward() override;
    void StageForceEnd();
    void StageEnd(bool success);

    // Combat hooks.
    void AttackMonster(GameObject& soldier, Vector3 targetPosition, bool weapon1) override;
    void AttackMonster(GameObject& soldier, Vector3 targetPosition,
                       const std::map<int, GameObject*>& stackBullet) override;
    void SummonExplosion(Vector3 position, int d) override;
    void DieMonster(SoldierType sT, GameObject& monster) override;
    void DieFieldBoss(SoldierType sT, GameObject& boss, Vector3 position) override;
    void DieTreasureChest(ChestType type, Vector3 position) override;
    void DestroyTreasureChest(ChestType type);
    void ApplyTowerDamage(int dam, GameObject& attacker) override;
    void ApplySoldierDamage(int dam);
    void TowerRepairSec() override;
    bool CheckRepairTower() override;
    void DieSoldier(SoldierType sT, int sN, int dtdNo) override;

    // Upgrades.
    void UpgradeTower();
    void BuySoldier(const std::string& soldierType);
    void BuyRandomActiveSoldier();
    void SetCurrentSoldier(const std::string& soldierTypeStr, Transform* pos);
    void UpgradeCurrentSoldier();
    void UpgradeCurrentSoldier10();
    void UpgradeCurrentSoldier50();
    int CheckExp(SoldierType type);
    void BuyActiveUpgrade(const std::string& activeTypeStr);
    void BuyActiveTeleportTower();

    // Defence towers: building reported by the repairers, the build area, the build menu and posting.
    void StartBuild(GameObject& repair, int towerNum) override;
    void AddBuildRate(int towerNum) override;
    void InCenterFlag() override;
    void ActiveBuildFlag();
    void DeactiveBuildFlag(bool triggerSw) override;
    void OpenDeploySoldier(int slotNo);
    void DeploySoldierTower(SoldierType sT);
    // The shop, game speed and coupons.
    void ShopBuy(ShopType shopType, GameObject* BtnObj, bool gameSpeedBtn) override;
    SoldierType SoldierBuy();
    bool ItemBuy();
    void GoldVideo(Protocol::GameData& gd);
    void GoldDia(Protocol::GameData& gd);
    void DiamondVideo();
    void Silver15();
    void Silver20();
    void GameSpeed15();
    void GameSpeed20();
    void ShopEnd(ShopType shopType, bool otherShop) override;
    void ExpireGameSpeed();
    float SetGameSpeed(float speed);
    float ChangeGameSpeed() override;
    float GetGameSpeed() const { return currentTimeScale; }
    float GetCurrentGameSpeed() const override { return currentTimeScale; }
    float GetSilverBonus() const override;
    void AdRewardSw(bool Success) { _adRewardSw = Success; }
    void CouponCheck();
    void SetPopup(const std::string& str) override;
    void CloseSettingPanel();
    void OpenReviewPanel();
    void OpenTwitter();
    void OpenInstagram();
    void OpenFacebook();
    // The run-end offer: four times the run's gold for a watched video, then the run ends.
    void StageEndX2();

    bool IsStageRunning() const override { return stageStart; }
    float ChosenTimeScale() const override { return currentTimeScale; }

    // The managers the controller talks to; null while their scene object or component is missing.
    DataManager* dataManager() const;
    EnemyManager* enemyManager() const;
    UiTextManager* uiTextManager() const;
    ::fm::AdsManager* adsManager() const;
    GooglePlayManager* googlePlayManager() const;

    // The run state, one "name: value" line each, for the automation mode's state command.
    std::string DescribeRunState() const;

private:
    // A soldier's hit: its card damage plus the run's attack upgrade, after the critical roll; none for a
    // soldier type the player does not own.
    struct Hit {
        SoldierType type;
        int damage;
        bool critical;
    };
    std::optional<Hit> RollHit(GameObject& soldier);
    void StageFinish(bool forceEnd);
    JoyStick& joyStick();
    void FindManagers();
    void FindGooglePlayMng();
    void _upgradeCurrentSoldier(SoldierType type, int cnt);
    // Applies the chosen speed unless a pause holds time still; the pause gives it back when it ends.
    void ApplyTimeScale();

    // The purchase lines of a run are formatted into one buffer, made once: a purchase allocates nothing.
    static constexpr size_t kLogLineRoom = 64;

    bool _adRewardSw = false;
    bool _rewardSettled = false; // the reward of the current run has been paid
    std::string _logLine;
    JoyStick* _joyStick = nullptr;
};

} // namespace fm
