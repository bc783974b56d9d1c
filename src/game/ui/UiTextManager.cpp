#include "game/ui/UiTextManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "game/data/Calculator.h"
#include "game/data/RunRules.h"
#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/HpBarHolder.h"
#include "game/ui/ResourceRewardScript.h"

namespace fm {

namespace {

constexpr Color kPriceAffordable = Color::White();
constexpr Color kPriceShort = Color::Hex(0xff4a3d);
constexpr Color kCriticalColor = Color::Hex(0xff3b30);

void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void ShowParent(GameObject* object, bool on) {
    if (object && object->transform.parent()) object->transform.parent()->gameObject().SetActive(on);
}

void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetNumber(Text* text, int value) {
    SetText(text, std::to_string(value));
}

void SetPrice(Text* text, int price, int balance) {
    if (!text) return;
    text->text = std::to_string(price);
    text->color = balance < price ? kPriceShort : kPriceAffordable;
}

// "{0}" filled with a value, the formats of the interface.
std::string Format(std::string_view format, int value) {
    std::string out(format);
    if (size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(value));
    return out;
}

} // namespace

DataManager* UiTextManager::dataManager() const {
    return DataMng ? DataMng->GetComponent<DataManager>() : nullptr;
}

void UiTextManager::FindControllers() {
    DataMng = scene().Find("DataManager");
}

// Creation: runs once every object of the scene exists, after the controller's start-up.
void UiTextManager::Start() {
    FindControllers();
    if (DamageText) damageTextOriginScale = DamageText->transform.localScale;
    // The base upgrade's labels show the record's level and price from the first frame.
    UpgradePanelUpdate();
}

void UiTextManager::DataLoad() {
    SetText(StageText, "- Stage 1 -");
    if (DataMng) return;
    FindControllers();
    CloseAllMenuPanel(true);
    LoadPool();
    LoadSoldierSprite();
}

void UiTextManager::CloseAllMenuPanel(bool clear) {
    Show(StageStartBtn, clear);
    Show(UpgradePanel, false);
    Show(SoldierPanel, false);
    Show(StatusPanel, false);
    Show(ShopPanel, false);
    for (Button* button : {UpgradeBtn, SoldierBtn, StatusBtn, ShopBtn}) {
        if (!button) continue;
        if (auto* image = button->gameObject().GetComponent<Image>()) image->color = Color::White();
    }
}

void UiTextManager::UpgradePanelUpdate() {
    DataManager* dm = dataManager();
    if (!dm || !TableData::martData) return;
    const Protocol::MartData& mart = dm->gameData->mart;
    const int level = mart.level;
    SetNumber(LevelText, level);
    SetNumber(StartGoldText, mart.startGold);
    SetNumber(PopulationText, mart.population);
    const int nextPopulation = dm->GetMartPopulation(level + 1);
    SetText(NextLevelText, Format("->   {0}", level + 1));
    SetText(NextStartGoldText, Format("->   {0}", dm->GetMartStartGold(level + 1)));
    if (NextPopulationText) {
        const bool grows = nextPopulation != mart.population;
        NextPopulationText->gameObject().SetActive(grows);
        if (grows) NextPopulationText->text = Format("->   {0}", nextPopulation);
    }
    SetNumber(UpgradePriceText, Calculator::MartCalculator::GetMartPrice(level, TableData::martData->price));
}

void UiTextManager::SetBuffsValue() {
    DataManager* dm = dataManager();
    if (!dm) return;
    int value = 0;
    buffBoardValue = dm->GetBuffValue(static_cast<int>(BuffType::Board), value) ? value : 0;
    value = 0;
    buffTreasureValue = dm->GetBuffValue(static_cast<int>(BuffType::Treasure), value) ? value : 0;
}

void UiTextManager::StageStart() {
    SetBuffsValue();
    Show(StageStartBtn, false);
    Show(MenuPanel, false);
    _actvDamText.clear();
    ShowParent(GoldImage, false);
    ShowParent(StartGoldImage, true);
    Show(GameSpeedBtn, true);
    Show(GameSilverBtn, true);
    Show(InGameControlPanel, true);
    CheckSoldierSilverPrice();
    CheckActiveUpgradeSilverPrice();
}

void UiTextManager::StageEnd() {
    Show(RewardPanel, false);
    Show(StageStartBtn, true);
    Show(MenuPanel, true);
    ClearDamageTexts();
    ShowParent(GoldImage, true);
    ShowParent(StartGoldImage, false);
    Show(InGameControlPanel, false);
    Show(GameSpeedBtn, false);
    Show(GameSilverBtn, false);
}

void UiTextManager::StageTextUpdate(int stage) {
    SetText(StageText, Format("- Stage {0} -", stage));
}

// --- soldier pictures, selection and in-run prices ---------------------------------------------------

void UiTextManager::LoadSoldierSprite() {
    dicSoldierSprite = {
        {SoldierType::SoldierBuy, SoldierBuySprite}, {SoldierType::Gunner1, GunnerSprite},
        {SoldierType::Sniper1, SniperSprite},        {SoldierType::Bomb1, BomberSprite},
        {SoldierType::Repair1, RepairSprite},        {SoldierType::Pistol1, PistolSprite},
        {SoldierType::Stone1, StoneSprite},          {SoldierType::Witch1, WitchSprite},
    };
    // A class without a picture in the scene has no entry, so the podium leaves it out.
    std::erase_if(dicSoldierSprite, [](const auto& entry) { return entry.second.empty(); });
}

void UiTextManager::SetCurrentSoldier(SoldierType sT, Transform*) {
    selectCurrentSoldierType = sT;
    std::erase(listNewType, static_cast<int>(sT));
}

void UiTextManager::SetSoldierNewInfo(SoldierType sT) {
    if (std::find(listNewType.begin(), listNewType.end(), static_cast<int>(sT)) == listNewType.end()) {
        listNewType.push_back(static_cast<int>(sT));
    }
}

void UiTextManager::CheckSoldierSilverPrice() {
    DataManager* dm = dataManager();
    if (!dm) return;
    SetPrice(SoldierSilverPrice, dm->HirePrice(buffBoardValue), dm->gameData->resource.startGold);
    SetNumber(PopulationText, dm->gameData->mart.population);
}

void UiTextManager::CheckActiveUpgradeSilverPrice() {
    DataManager* dm = dataManager();
    if (!dm) return;
    Protocol::GameData& gd = *dm->gameData;
    const int silver = gd.resource.startGold;
    SetPrice(AttackUpPriceText, gd.GetActiveUpgradePrice(ActiveUpgrade::Attack), silver);
    SetPrice(RepairTowerPriceText, gd.GetActiveUpgradePrice(ActiveUpgrade::RepairTower), silver);
    SetPrice(TeleportPriceText, gd.GetActiveUpgradePrice(ActiveUpgrade::TeleportTower), gd.resource.diamond);
}

void UiTextManager::CheckSilverPriceIngame() {
    CheckSoldierSilverPrice();
    CheckActiveUpgradeSilverPrice();
}

// --- reward screen ----------------------------------------------------------------------------------

void UiTextManager::StageReward(bool forceEnd) {
    DataManager* dm = dataManager();
    Show(RewardPanel, true);
    std::vector<std::pair<SoldierType, int>> ranked;
    if (dm) ranked.assign(dm->dicMvpSoldier.begin(), dm->dicMvpSoldier.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });

    Image* places[] = {MvpFirst, MvpSecond, MvpThird};
    Text* placeTexts[] = {MvpFirstText, MvpSecondText, MvpThirdText};
    for (int i = 0; i < 3; ++i) {
        if (places[i]) places[i]->gameObject().SetActive(false);
        SetText(placeTexts[i], "Kill : 0");
    }
    int total = 0;
    int place = 0;
    for (const auto& [type, kills] : ranked) {
        total += kills;
        auto sprite = dicSoldierSprite.find(type);
        if (sprite == dicSoldierSprite.end()) {
            scene().log().Log("mvp STart");
            continue;
        }
        if (place > 2) continue;
        if (places[place]) {
            places[place]->sprite = sprite->second;
            places[place]->gameObject().SetActive(true);
        }
        SetText(placeTexts[place], Format("Kill : {0} ", kills));
        ++place;
    }
    SecurityPrefs prefs(scene().prefs(), scene().log());
    prefs.SetInt("totalKill", prefs.GetInt("totalKill", 0) + total);
    RewardMiddleBottomDataUpdate(forceEnd);
    Show(InGameControlPanel, false);
}

void UiTextManager::RewardMiddleBottomDataUpdate(bool forceEnd) {
    DataManager* dm = dataManager();
    if (!dm) return;
    Protocol::GameData& gd = *dm->gameData;
    int silver = gd.resource.startGold;
    const int stage = gd.defaultData.lastClearStage;
    const RunRules::RunReward reward = RunRules::RewardGold(silver, stage, buffTreasureValue);
    int goldFromSilver = reward.goldFromSilver;
    int goldFromStage = reward.goldFromStage;
    int total = reward.total;
    SecurityPrefs prefs(scene().prefs(), scene().log());
    if (prefs.GetInt("lastStage", 0) < stage) prefs.SetInt("lastStage", stage);
    if (forceEnd) silver = goldFromSilver = goldFromStage = total = 0;
    SetNumber(SilverShopText, silver);
    SetNumber(SilverResultText, silver);
    SetNumber(GoldResultText, goldFromSilver);
    SetNumber(StageResultGoldText, stage);
    SetNumber(StageResultText, stage);
    SetNumber(GoldResultText_Stage, goldFromStage);
    SetNumber(TotalGoldText, total);
    gd.rewardData.gold = total;
}

// --- combat overlays --------------------------------------------------------------------------------

void UiTextManager::LoadPool() {
    Transform* parent = SpaceWorldCanvas ? &SpaceWorldCanvas->transform : nullptr;
    if (DamageText) {
        for (int i = 0; i < kDamageTextPoolSize; ++i) {
            GameObject& copy = scene().Instantiate(*DamageText, parent);
            copy.SetActive(false);
            _damageTextList.push_back(&copy);
        }
    }
    if (HpBar) {
        for (int i = 0; i < kHpBarPoolSize; ++i) {
            GameObject& copy = scene().Instantiate(*HpBar, parent);
            copy.SetActive(false);
            _hpBarList.push_back(&copy);
        }
        _hpBarHolders.assign(_hpBarList.size(), nullptr);
    }
}

void UiTextManager::DamageTextOn(int dam, Vector3 pos, bool critical) {
    if (_damageTextList.empty()) return;
    const int last = static_cast<int>(_damageTextList.size());
    GameObject* number = _damageTextList[damageTextIndex++];
    while (number->activeSelf() && damageTextIndex < last)
        number = _damageTextList[damageTextIndex++];
    const Vector2 apart = kDamageTextSpread[(damageTextIndex - 1) % std::size(kDamageTextSpread)];

    if (auto* text = number->GetComponent<Text>()) {
        text->text = std::to_string(dam);
        text->color = critical ? kCriticalColor : Color::White();
    }
    number->SetActive(true);
    if (SpaceWorldCanvas) number->transform.SetParent(&SpaceWorldCanvas->transform);
    number->transform.SetPosition(pos + Vector3{apart.x, apart.y, 0.0f});
    number->transform.localScale = critical ? damageTextOriginScale * kCriticalScale : damageTextOriginScale;
    if (damageTextIndex >= last) damageTextIndex = 0;

    // A number taken again while still shown keeps only its new hide time.
    std::erase_if(_actvDamText, [number](const auto& entry) { return entry.second == number; });
    const float hideAt = schedulerTime + kDamageTextLife;
    auto at = std::upper_bound(_actvDamText.begin(), _actvDamText.end(), hideAt,
                               [](float t, const auto& entry) { return t < entry.first; });
    _actvDamText.insert(at, {hideAt, number});
}

GameObject* UiTextManager::SetHpBar(GameObject& target, HpBarHolder* holder) {
    if (_hpBarList.empty()) return nullptr;
    const int index = hpbarIndex++;
    GameObject* bar = _hpBarList[index];
    if (Transform* parent = bar->transform.parent()) {
        HpBarHolder* previous = _hpBarHolders[index];
        if (previous && parent->gameObject().layer == scene().layers().NameToLayer("Monster")) {
            previous->FreeHpBar();
        }
    }
    _hpBarHolders[index] = holder;
    bar->SetActive(true);
    bar->transform.SetParent(&target.transform);
    const bool fieldBoss = target.layer == scene().layers().NameToLayer("FieldBoss");
    const float height = fieldBoss ? kFieldBossBarHeight : holder ? holder->HpBarHeight() : kHpBarHeight;
    bar->transform.SetPosition(target.transform.position() + Vector3{0.0f, height, 0.0f});
    if (hpbarIndex >= static_cast<int>(_hpBarList.size())) hpbarIndex = 0;
    return bar;
}

void UiTextManager::DieFieldBoss(ResourceType rewardType, int amount, Vector3 pos) {
    GameObject* label = rewardType == ResourceType::Diamond  ? DiamondReward
                        : rewardType == ResourceType::Silver ? SilverReward
                                                             : nullptr;
    if (!label) return;
    label->SetActive(true);
    if (auto* reward = label->GetComponent<ResourceRewardScript>()) reward->SetRewardData(amount);
    label->transform.SetPosition(pos);
    if (SpaceWorldCanvas) label->transform.SetParent(&SpaceWorldCanvas->transform);
}

void UiTextManager::ClearDamageTexts() {
    for (const auto& entry : _actvDamText)
        entry.second->SetActive(false);
    _actvDamText.clear();
}

void UiTextManager::FixedUpdate() {
    const float dt = scene().time().deltaTime;
    schedulerTime += dt;
    cooltime += dt;
    for (const auto& entry : _actvDamText) {
        Transform& t = entry.second->transform;
        t.SetPosition(t.position() + Vector3{0.0f, 1.0f, 0.0f} * (dt * kDamageTextRise));
    }
    while (!_actvDamText.empty() && _actvDamText.front().first <= schedulerTime) {
        _actvDamText.front().second->SetActive(false);
        _actvDamText.erase(_actvDamText.begin());
    }
    // The shop's cool-down round runs once a second with the shop panel.
    if (cooltime >= 1.0f) cooltime = 0.0f;
}

} // namespace fm
