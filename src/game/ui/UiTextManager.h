#pragma once

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"

namespace fm {

class Button;
class DataManager;
class GameObject;
class HpBarHolder;
class Image;
class InGameShopPanel;
class Text;
class Transform;

namespace Protocol {
struct DefenceTowerData;
}

// The interface controller on the scene object "UiTextManager": the switch between the main screen
// and the in-run screen, the stage caption, the base upgrade labels, the in-run price labels, the
// reward screen, the pools of damage numbers and hit-point bars, and the defence towers' slots, build button,
// build menu and deploy list.
class UiTextManager final : public Component {
public:
    static constexpr int kDamageTextPoolSize = 50;
    static constexpr int kHpBarPoolSize = 30;
    static constexpr float kDamageTextLife = 0.3f; // seconds a damage number stays
    static constexpr float kDamageTextRise = 3.0f; // units per second it rises
    static constexpr float kCriticalScale = 1.3f;
    // Numbers shown one after another at one place stand apart: each pool entry is set off by its turn in
    // this round of five (units; the five points of a die, a digit's width and half its height apart), so a
    // volley of hits on one monster stays readable.
    static constexpr Vector2 kDamageTextSpread[] = {
        {0.0f, 0.0f}, {0.32f, 0.22f}, {-0.32f, 0.22f}, {0.32f, -0.22f}, {-0.32f, -0.22f}};
    static constexpr float kHpBarHeight = 0.7f; // above a target that says nothing of its height
    static constexpr float kFieldBossBarHeight = 1.7f;

    // --- main screen and menus (scene references) ---
    Button* UpgradeBtn = nullptr;
    Button* SoldierBtn = nullptr;
    Button* StatusBtn = nullptr;
    Button* ShopBtn = nullptr;
    GameObject* UpgradePanel = nullptr;
    GameObject* SoldierPanel = nullptr;
    GameObject* StatusPanel = nullptr;
    GameObject* ShopPanel = nullptr;
    GameObject* StageStartBtn = nullptr;
    GameObject* MenuPanel = nullptr;
    Text* StageText = nullptr;
    GameObject* GoldImage = nullptr;      // its parent is the gold counter
    GameObject* StartGoldImage = nullptr; // its parent is the silver counter
    GameObject* InGameControlPanel = nullptr;
    Text* LevelText = nullptr;
    Text* StartGoldText = nullptr;
    Text* PopulationText = nullptr; // the base's population, on the upgrade panel and in the run
    Text* NextLevelText = nullptr;
    Text* NextStartGoldText = nullptr;
    Text* NextPopulationText = nullptr;
    Text* UpgradePriceText = nullptr;
    GameObject* GameSpeedBtn = nullptr;
    GameObject* GameSilverBtn = nullptr;
    GameObject* SettingPanel = nullptr;
    GameObject* ShopScrollRect = nullptr; // the shop list, shown in the shop panel or the settings panel
    GameObject* RewardPanel = nullptr;

    // --- in-run price labels ---
    Text* SoldierSilverPrice = nullptr;
    Text* AttackUpPriceText = nullptr;
    Text* RepairTowerPriceText = nullptr;
    Text* TeleportPriceText = nullptr; // diamonds; red when the player has too few

    // --- soldier panel ---
    std::string SoldierBuySprite, GunnerSprite, SniperSprite, BomberSprite, RepairSprite, PistolSprite,
        StoneSprite, WitchSprite;
    // The card list: children "SoldierRow1".."SoldierRow3", each with cells "Slot0".."Slot3" that carry a
    // SoldierSlotScript, a background image and a child "Image" for the soldier's picture. Cell 0 of row 1
    // is the buy card.
    GameObject* SlideContents = nullptr;
    std::string ActiveSlotImage, DefaultSlotImage;
    GameObject* SoldierSelected = nullptr;
    Image* SoldierImage = nullptr;    // the chosen type's large picture, with a child "Image"
    Text* SoldierLevelText = nullptr; // each of the four stat texts sits in its own row object
    Text* SoldierAtkText = nullptr;
    Text* SoldierAtkSpdText = nullptr;
    Text* SoldierHpText = nullptr;
    Text* SoldierExp = nullptr;
    Text* NextSoldierLevelText = nullptr;
    Text* NextSoldierAtkText = nullptr;
    Text* NextSoldierAtkSpdText = nullptr;
    Text* NextSoldierHpText = nullptr;
    // Each has a text "InfoText" and a child "PriceIcon" with the text "priceText".
    Button* SoldierUpgradeBtn = nullptr;
    Button* SoldierUpgradeBtn10 = nullptr;
    Button* SoldierUpgradeBtn50 = nullptr;
    GameObject* NewImage = nullptr; // template of the new-card badge
    SoldierType selectCurrentSoldierType = SoldierType::none;
    std::vector<int> listNewType;
    std::map<int, GameObject*> dicNewImage; // one badge per soldier class

    // --- status panel: the owned items ---
    std::string ItemCoin, ItemSword, ItemAmor, ItemShoes, ItemDagger, ItemHammer, ItemHammerLegend,
        ItemShield, ItemShieldRepair, ItemThorn, ItemTower, ItemThomb, ItemBoard, ItemCriticalRate,
        ItemCriticalValue, ItemTreasure, ItemStartStage;
    std::map<BuffType, std::string> itemsSprite;
    std::map<BuffType, GameObject*> dicItems;
    GameObject* ItemRow = nullptr; // template: "ItemBack" (with a child "Image"), "LevelText", "Description"
    GameObject* ItemContents = nullptr;

    // --- reward screen ---
    Image* MvpFirst = nullptr;
    Image* MvpSecond = nullptr;
    Image* MvpThird = nullptr;
    Text* MvpFirstText = nullptr;
    Text* MvpSecondText = nullptr;
    Text* MvpThirdText = nullptr;
    Text* SilverShopText = nullptr;
    Text* SilverResultText = nullptr;
    Text* GoldResultText = nullptr;
    Text* StageResultGoldText = nullptr;
    Text* StageResultText = nullptr;
    Text* GoldResultText_Stage = nullptr;
    Text* TotalGoldText = nullptr;
    std::map<SoldierType, std::string> dicSoldierSprite; // soldier type -> picture name
    SecureInt buffBoardValue;
    SecureInt buffTreasureValue;

    // --- combat overlays ---
    GameObject* DamageText = nullptr; // template: a text widget on a world-space canvas
    GameObject* HpBar = nullptr;      // template: a frame with a child "bar" whose fill shows the hit points
    GameObject* SpaceWorldCanvas = nullptr;
    GameObject* DiamondReward = nullptr; // carry a ResourceRewardScript
    GameObject* SilverReward = nullptr;
    GameObject* GoldReward = nullptr;
    int damageTextIndex = 0;
    int hpbarIndex = 0;
    Vector3 damageTextOriginScale{1.0f, 1.0f, 1.0f};
    float schedulerTime = 0.0f;
    float cooltime = 0.0f;

    // --- defence towers (scene references) ---
    static constexpr int kDefenceTowerSlots = 8;
    // Holds the foundations "TowerBase1".."TowerBase8" (each with its picture child "Tower") and the world
    // canvas "DefenceTowerText" with the progress texts "Tower1Text".."Tower8Text".
    GameObject* DefenceTower = nullptr;
    GameObject* DefenceTowerBtn = nullptr; // the build menu: holds the slot buttons "SlotBtn1".."SlotBtn8"
    std::string DefenceTower0, DefenceTower50, DefenceTower100; // a slot begun, half built, finished
    Button* CenterBuildBtn = nullptr;
    std::string ActiveBuildSprite, DeactiveBuildSprite; // the build button's face: menu closed, menu open
    GameObject* BuildSoldierContents = nullptr; // the deploy list; its grandparent is the deploy panel
    GameObject* _currentDefenceTower = nullptr; // the foundation chosen in the build menu
    // --- shop ---
    Text* GoldVideoText = nullptr;
    Text* GoldDiaText = nullptr;
    GameObject* GameSpeedCoolBtn = nullptr; // the in-run offers' count-downs, each with a child "BtnText"
    GameObject* GameSilverCoolBtn = nullptr;
    InGameShopPanel* InGameShop = nullptr;
    // Every shown shop price, red while the player cannot pay it.
    std::vector<std::pair<ShopType, Text*>> shopPriceTexts;

    void Start() override;
    void FixedUpdate() override;

    // Loads, screens and menus.
    void DataLoad();
    void CloseAllMenuPanel(bool clear);
    // "upgrade", "soldier", "status" or "shop": opens that panel, or closes it when it is the open one.
    void OpenMenuPanel(const std::string& panelType);
    void OpenSettingShopPanel(Transform& target);
    void UpgradePanelUpdate();
    void SetLanguage();
    void CloudInit();
    void StageStart();
    void SetBuffsValue();
    void StageEnd();
    void StageTextUpdate(int stage);

    // The soldier panel and the in-run price labels.
    void LoadSoldierSprite();
    void SoldierPanelDataLoad();
    void SetCurrentSoldier(SoldierType sT, Transform* pos);
    SoldierType GetCurrentSoldier() const { return selectCurrentSoldierType; }
    void SetSoldierNewInfo(SoldierType sT);
    void CheckSoldierSilverPrice();
    void CheckActiveUpgradeSilverPrice();
    void CheckSilverPriceIngame();

    // The status panel's item list.
    void LoadItemSprite();
    void LoadAllItemData();
    void LoadItemsData() { LoadAllItemData(); }

    // Reward screen.
    void StageReward(bool forceEnd);
    void RewardMiddleBottomDataUpdate(bool forceEnd);
    void RewardOk() {}
    void StageRetry() {}

    // The shop.
    void ShopPanelLoad();
    void CheckShopPrices();
    // False while the entry's timer runs, and for a 1.5x entry while its 2x partner runs.
    bool CheckAddShop(ShopType sT) const;
    void AddShopCooltime(ShopType sT, GameObject* btnObj, bool GameSpeedBtnShop);
    void ExpireShopCoolTime(ShopType sT);
    // Seconds of an entry's cool-down or effect; 0 for an entry without a timer.
    static int ShopTimerSeconds(ShopType sT);

    // Combat overlays.
    void LoadPool();
    void DamageTextOn(int dam, Vector3 pos, bool critical);
    // Lends a hit-point bar to target and returns it; the borrower sets the fill of its child "bar".
    // Lends the next bar to target; a holder is told when its bar is taken back and says how high the
    // bar hangs above it.
    GameObject* SetHpBar(GameObject& target, HpBarHolder* holder = nullptr);
    // Shows a rising "+ N" label where a field boss or chest paid silver or diamonds.
    void DieFieldBoss(ResourceType rewardType, int amount, Vector3 pos);

    // Defence towers: the slots the item unlocks, their building, the build button and menu, posting.
    void LoadDefenceTower();
    void InitDefenceTower();
    void _initDefenceTower(Protocol::DefenceTowerData& dtd);
    void StartBuild(GameObject& Repair, int towerNum);
    void AddBulidRate(int towerNum);
    void InCenterFlag();
    void ActiveBuildFlag();
    void DeactiveBuildFlag(bool triggerSw, float currentTimeScale);
    void SetCurrentDefenceTower(int slotNo);
    void OpenDeploySoldier(const std::map<SoldierType, int>& activeSoldierList);
    void CloseDeploySoldier();
    void DeploySoldierTower(GameObject& sD);

    const std::vector<GameObject*>& damageTextList() const { return _damageTextList; }
    const std::vector<GameObject*>& hpBarList() const { return _hpBarList; }
    // Damage numbers currently shown.
    size_t shownDamageTexts() const { return _actvDamText.size(); }

    const std::string& currentPanel() const { return _currentPanel; }

private:
    void FindControllers();
    void ShowSoldierDetails(bool on);
    void SetUpgradeButtons(int level, int needed, int count);
    void ClearDamageTexts();
    void HideNumber(GameObject& number);
    // Once a second: shows each timer's time left and ends the entries whose time is up.
    void ShopCoolTimeRound();
    DataManager* dataManager() const;

    GameObject* DataMng = nullptr;
    std::string _currentPanel; // the open menu panel's name, "" when none is open

    std::vector<GameObject*> _damageTextList;
    std::vector<GameObject*> _hpBarList;
    std::vector<HpBarHolder*> _hpBarHolders;                 // who borrowed each bar of the list, if it said
    std::vector<std::pair<float, GameObject*>> _actvDamText; // (hide time, number), in hide-time order
    // How many numbers of the pool are shown now. Only this manager shows and hides them; a run's start
    // forgets their hide times but leaves them shown.
    int _shownNumbers = 0;

    // Running shop timers by end time (UTC). Two purchases in one instant may share an end time, so the
    // list keeps both rather than refusing the second.
    std::multimap<std::chrono::system_clock::time_point, ShopType> _shopCoolTimeList;
    std::map<ShopType, GameObject*> _shopCoolTimeBtn; // the count-down text of each entry
    std::map<ShopType, bool> _shopSw;                 // true while an entry's timer runs
};

} // namespace fm
