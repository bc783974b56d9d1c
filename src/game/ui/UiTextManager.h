#pragma once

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
class Text;
class Transform;

// The interface controller on the scene object "UiTextManager": the switch between the main screen
// and the in-run screen, the stage caption, the base upgrade labels, the in-run price labels, the
// reward screen, and the pools of damage numbers and hit-point bars.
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
    GameObject* RewardPanel = nullptr;

    // --- in-run price labels ---
    Text* SoldierSilverPrice = nullptr;
    Text* AttackUpPriceText = nullptr;
    Text* RepairTowerPriceText = nullptr;
    Text* TeleportPriceText = nullptr; // diamonds; red when the player has too few

    // --- soldier pictures and selection ---
    std::string SoldierBuySprite, GunnerSprite, SniperSprite, BomberSprite, RepairSprite, PistolSprite,
        StoneSprite, WitchSprite;
    SoldierType selectCurrentSoldierType = SoldierType::none;
    std::vector<int> listNewType;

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

    void Start() override;
    void FixedUpdate() override;

    // Loads and screens.
    void DataLoad();
    void CloseAllMenuPanel(bool clear);
    void UpgradePanelUpdate();
    void StageStart();
    void SetBuffsValue();
    void StageEnd();
    void StageTextUpdate(int stage);

    // Soldier selection and the in-run price labels.
    void LoadSoldierSprite();
    void SetCurrentSoldier(SoldierType sT, Transform* pos);
    SoldierType GetCurrentSoldier() const { return selectCurrentSoldierType; }
    void SetSoldierNewInfo(SoldierType sT);
    void CheckSoldierSilverPrice();
    void CheckActiveUpgradeSilverPrice();
    void CheckSilverPriceIngame();

    // Reward screen.
    void StageReward(bool forceEnd);
    void RewardMiddleBottomDataUpdate(bool forceEnd);
    void RewardOk() {}
    void StageRetry() {}

    // Combat overlays.
    void LoadPool();
    void DamageTextOn(int dam, Vector3 pos, bool critical);
    // Lends a hit-point bar to target and returns it; the borrower sets the fill of its child "bar".
    // Lends the next bar to target; a holder is told when its bar is taken back and says how high the
    // bar hangs above it.
    GameObject* SetHpBar(GameObject& target, HpBarHolder* holder = nullptr);
    // Shows a rising "+ N" label where a field boss or chest paid silver or diamonds.
    void DieFieldBoss(ResourceType rewardType, int amount, Vector3 pos);

    const std::vector<GameObject*>& damageTextList() const { return _damageTextList; }
    const std::vector<GameObject*>& hpBarList() const { return _hpBarList; }
    // Damage numbers currently shown.
    size_t shownDamageTexts() const { return _actvDamText.size(); }

private:
    void FindControllers();
    void ClearDamageTexts();
    DataManager* dataManager() const;

    GameObject* DataMng = nullptr;

    std::vector<GameObject*> _damageTextList;
    std::vector<GameObject*> _hpBarList;
    std::vector<HpBarHolder*> _hpBarHolders;                 // who borrowed each bar of the list, if it said
    std::vector<std::pair<float, GameObject*>> _actvDamText; // (hide time, number), in hide-time order
};

} // namespace fm
