/*
 * Turns the player's record, reached through the DataManager object, into what the screen shows:
 * menu panels, prices, damage numbers, health bars, shop count-downs and tower slots. DataLoad
 * prepares the pools and picture tables that later calls draw on, and StageStart and StageEnd swap
 * the menu for the in-run controls. FixedUpdate drives what changes over time: it ages the damage
 * numbers on schedulerTime and starts one shop round a second. Shop entries that run out are
 * handed on to ShopActions. Scene references are mostly optional, and a missing one just leaves
 * its part of the interface out.
 */
#include "game/ui/UiTextManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"

#include "game/data/Calculator.h"
#include "game/data/DefenceTowerData.h"
#include "game/data/EnumNames.h"
#include "game/data/IntRange.h"
#include "game/data/RunRules.h"
#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/RepairWorker.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/DefenceTowerSlotScript.h"
#include "game/ui/DeploySoldierScript.h"
#include "game/ui/HpBarHolder.h"
#include "game/ui/InGameShopPanel.h"
#include "game/ui/ResourceRewardScript.h"
#include "game/ui/ShopActions.h"
#include "game/ui/SilverBtnScript.h"
#include "game/ui/SoldierSlotScript.h"
#include "game/ui/SpeedBtnScript.h"

namespace fm {

namespace {

constexpr Color kPriceAffordable = Color::White();
constexpr Color kPriceShort = Color::Hex(0xff4a3d);
constexpr Color kCriticalColor = Color::Hex(0xff3b30);
constexpr Color kMenuOpen = Color::Hex(0x808080); // the open panel's menu button
// Rows are numbered from 1 and cells from 0, so the path of a card reads like "SoldierRow2/Slot0".
constexpr int kCardRows = 3;
constexpr int kCardCells = 4;
constexpr int kRandomCardPrice = 3000; // the buy card's random soldier card, in gold
constexpr float kItemRowScale = 1.011044f;

// Accepts null so that callers can pass optional scene references without a check of their own.
void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Switches the container around the object, so that an icon and the label beside it appear and
// vanish together.
void ShowParent(GameObject* object, bool on) {
    if (object && object->transform.parent()) object->transform.parent()->gameObject().SetActive(on);
}

void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetNumber(Text* text, int value) {
    SetText(text, std::to_string(value));
}

// A balance equal to the price counts as enough: with 3000 in hand a price of 3000 stays white,
// and at 2999 it turns red.
void SetPrice(Text* text, int price, int balance) {
    if (!text) return;
    text->text = std::to_string(price);
    text->color = balance < price ? kPriceShort : kPriceAffordable;
}

// "{0}" filled with a value, the formats of the interface.
std::string Format(std::string_view format, std::string_view value) {
    std::string out(format);
    // Fills the first "{0}" and no later one. A format without the mark comes back unchanged, so a
    // table text may leave the value out.
    if (size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}

std::string Format(std::string_view format, int value) {
    return Format(format, std::to_string(value));
}

// An attack interval in tenths of a second as a decimal: 15 reads "1.5", 10 reads "1".
std::string Tenths(int tenths) {
    std::string out = std::to_string(tenths / 10);
    // Appended in two steps: "." + a temporary trips GCC 12's false -Wrestrict in optimised builds.
    if (tenths % 10 != 0) {
        out += '.';
        // The remainder of a negative number is negative too, so abs keeps a second minus sign out
        // of the text: -15 reads "-1.5".
        out += std::to_string(std::abs(tenths % 10));
    }
    return out;
}

// Tints the Image that sits on the button's own object; a button without one keeps its look.
void SetImageColor(Button* button, Color color) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<Image>()) image->color = color;
}

// The path is relative to the button. Null comes back when the button, the child or its Text is
// missing, which SetText and SetPrice accept.
Text* ChildText(const Button* button, std::string_view path) {
    Transform* child = button ? button->transform().Find(path) : nullptr;
    return child ? child->gameObject().GetComponent<Text>() : nullptr;
}

// The row holds a stat label together with its surroundings, so hiding the row leaves no stray
// caption behind.
GameObject* RowOf(Text* text) {
    return text && text->transform().parent() ? &text->transform().parent()->gameObject() : nullptr;
}

// The result points into the table itself, so it is good for as long as that entry stays there.
// Null means that the table or the entry is absent.
const std::string* ShopText(ShopType key) {
    if (!TableData::shopDescription) return nullptr;
    auto it = TableData::shopDescription->find(static_cast<int>(key));
    return it == TableData::shopDescription->end() ? nullptr : &it->second;
}

} // namespace

// Looked up afresh at each call instead of being cached. It gives null before DataMng is found, so
// callers check the result first.
DataManager* UiTextManager::dataManager() const {
    return DataMng ? DataMng->GetComponent<DataManager>() : nullptr;
}

// DataMng doubles as the mark that DataLoad has done its one-time set-up. Whatever calls this
// ahead of the first DataLoad makes that set-up be skipped.
void UiTextManager::FindControllers() {
    DataMng = scene().Find("DataManager");
}

// Creation: runs once every object of the scene exists, after the controller's start-up.
void UiTextManager::Start() {
    FindControllers();
    // Remembered from the template because critical numbers are enlarged from this scale, and a
    // reused number is set back to it.
    if (DamageText) damageTextOriginScale = DamageText->transform.localScale;
    // The base upgrade's labels show the record's level and price from the first frame.
    UpgradePanelUpdate();
}

void UiTextManager::DataLoad() {
    SetText(StageText, "- Stage 1 -");
    // Runs the set-up once, while DataMng is still unset. A second run would append another set of
    // copies to the pools and create the badges again. Start sets DataMng as well, so the first
    // DataLoad has to come before it.
    if (!DataMng) {
        FindControllers();
        CloseAllMenuPanel(true);
        LoadPool();
        LoadSoldierSprite();
        LoadItemSprite();
    }
    // Outside the guard on purpose: slots already registered are skipped, so a repeated call adds
    // just those unlocked since.
    LoadDefenceTower();
}

// With clear set, the menu returns to its resting state: no panel is remembered and the stage
// start button is back. Without it, the panels close to make room for another one and the start
// button is hidden.
void UiTextManager::CloseAllMenuPanel(bool clear) {
    if (clear) _currentPanel.clear();
    Show(StageStartBtn, clear);
    Show(UpgradePanel, false);
    Show(SoldierPanel, false);
    Show(StatusPanel, false);
    Show(ShopPanel, false);
    for (Button* button : {UpgradeBtn, SoldierBtn, StatusBtn, ShopBtn})
        SetImageColor(button, Color::White());
}

// Works as a toggle. Pressing "soldier" opens that panel, pressing it again closes it and brings
// the start button back, and pressing "shop" in between closes the soldier panel and opens the
// shop.
void UiTextManager::OpenMenuPanel(const std::string& panelType) {
    if (panelType == _currentPanel) {
        _currentPanel.clear();
        CloseAllMenuPanel(true);
        return;
    }
    CloseAllMenuPanel(false);
    // Stored after the closing call and compared on the next press; this is what lets the same
    // button close its panel.
    _currentPanel = panelType;
    if (panelType == "upgrade") {
        UpgradePanelUpdate();
        Show(UpgradePanel, true);
        SetImageColor(UpgradeBtn, kMenuOpen);
    } else if (panelType == "soldier") {
        Show(SoldierPanel, true);
        SetImageColor(SoldierBtn, kMenuOpen);
        SoldierPanelDataLoad();
    } else if (panelType == "status") {
        Show(StatusPanel, true);
        LoadAllItemData();
        SetImageColor(StatusBtn, kMenuOpen);
    } else if (panelType == "shop") {
        Show(ShopPanel, true);
        if (ShopPanel) OpenSettingShopPanel(ShopPanel->transform);
        SetImageColor(ShopBtn, kMenuOpen);
    }
}

// One shop list serves the main menu's shop panel and the settings panel.
void UiTextManager::OpenSettingShopPanel(Transform& target) {
    if (!ShopScrollRect) return;
    // The list is moved, not copied, so it leaves the panel that showed it last. The zero local
    // position then puts it at the new parent's origin, whatever offset it had before.
    ShopScrollRect->transform.SetParent(&target, false);
    ShopScrollRect->SetActive(true);
    ShopScrollRect->transform.localPosition = Vector3{};
    ShopPanelLoad();
}

void UiTextManager::UpgradePanelUpdate() {
    DataManager* dm = dataManager();
    // Until both the record and the price table are there, the labels keep what they showed.
    if (!dm || !TableData::martData) return;
    const Protocol::MartData& mart = dm->gameData->mart;
    const int level = mart.level;
    SetNumber(LevelText, level);
    SetNumber(StartGoldText, mart.startGold);
    SetNumber(PopulationText, mart.population);
    // The sum is made in 64 bits because adding 1 to an int of 2147483647 would overflow, which
    // C++ leaves undefined.
    const int nextLevel = Saturate(int64_t{level} + 1); // an edited save's top level stays the top
    const int nextPopulation = dm->GetMartPopulation(nextLevel);
    SetText(NextLevelText, Format("->   {0}", nextLevel));
    SetText(NextStartGoldText, Format("->   {0}", dm->GetMartStartGold(nextLevel)));
    if (NextPopulationText) {
        // Not each level has to raise the population; when the number stays the same, the arrow
        // label is hidden so that it does not announce a gain.
        const bool grows = nextPopulation != mart.population;
        NextPopulationText->gameObject().SetActive(grows);
        if (grows) NextPopulationText->text = Format("->   {0}", nextPopulation);
    }
    // The price is worked out from the current level, not from nextLevel, and is compared with
    // gold rather than with the run's silver.
    SetPrice(UpgradePriceText, Calculator::MartCalculator::GetMartPrice(level, TableData::martData->price),
             dm->gameData->resource.gold);
}

void UiTextManager::SetLanguage() {
    SetText(ChildText(UpgradeBtn, "Text"), "Upgrade");
    SetText(ChildText(SoldierBtn, "Text"), "Soldier");
    SetText(ChildText(StatusBtn, "Text"), "Status");
    SetText(ChildText(ShopBtn, "Text"), "Shop");
}

// Returns the interface to an empty state without giving up what was created: item rows, badges
// and pools stay and are only hidden, so the next load can use them again.
void UiTextManager::CloudInit() {
    listNewType.clear();
    for (const auto& [type, row] : dicItems)
        row->SetActive(false);
    if (SlideContents) {
        for (int r = 1; r <= kCardRows; ++r) {
            const std::string row = "SoldierRow" + std::to_string(r);
            // Each row resets the cell of its own number, as the interface always has.
            Transform* cell = SlideContents->transform.Find(row + "/Slot" + std::to_string(r));
            if (!cell) continue;
            if (auto* background = cell->gameObject().GetComponent<Image>())
                background->sprite = DefaultSlotImage;
            if (auto* slot = cell->gameObject().GetComponent<SoldierSlotScript>())
                slot->soldierType = SoldierType::none;
            if (Transform* picture = cell->Find("Image")) picture->gameObject().SetActive(false);
        }
    }
    for (const auto& [type, badge] : dicNewImage)
        badge->SetActive(false);
    // Must come before schedulerTime goes back to zero. Hide times are measured on that clock, so
    // a number due at 101.0 would otherwise stay up for another 101 seconds.
    ClearDamageTexts();
    schedulerTime = 0.0f;
    cooltime = 0.0f;
    damageTextIndex = 0;
    hpbarIndex = 0;
    buffBoardValue = 0;
    buffTreasureValue = 0;
    selectCurrentSoldierType = SoldierType::none;
}

// Takes a copy of two buff values: the board value goes into the hire price and the treasure value
// into the stage reward. A buff that the record lacks counts as 0, and a later change to the
// record has no effect until the next call.
void UiTextManager::SetBuffsValue() {
    DataManager* dm = dataManager();
    if (!dm) return;
    int value = 0;
    buffBoardValue = dm->GetBuffValue(static_cast<int>(BuffType::Board), value) ? value : 0;
    value = 0;
    buffTreasureValue = dm->GetBuffValue(static_cast<int>(BuffType::Treasure), value) ? value : 0;
}

void UiTextManager::StageStart() {
    // Comes first because the hire price set further down is worked out with buffBoardValue.
    SetBuffsValue();
    Show(StageStartBtn, false);
    Show(MenuPanel, false);
    _actvDamText.clear();
    // The gold display makes way for the run's silver display; StageEnd swaps them back.
    ShowParent(GoldImage, false);
    ShowParent(StartGoldImage, true);
    Show(GameSpeedBtn, true);
    Show(GameSilverBtn, true);
    Show(InGameControlPanel, true);
    if (InGameShop) {
        // The in-run shop is prepared while it may still be hidden and is shown afterwards.
        InGameShop->StageStart();
        InGameShop->gameObject().SetActive(true);
    }
    CheckSoldierSilverPrice();
    CheckActiveUpgradeSilverPrice();
    // Every slot starts the run as an empty foundation; the rally point starts in the build area.
    LoadDefenceTower();
    // LoadDefenceTower leaves slots registered in an earlier run alone, so this second pass is
    // what empties them. The order matters too: slots unlocked since then must be registered
    // first.
    InitDefenceTower();
    InCenterFlag();
}

// Undoes the switches made by StageStart and closes the reward screen. Numbers still floating from
// the fight are put away here, so that none hangs over the menu.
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
    if (InGameShop) InGameShop->gameObject().SetActive(false);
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
    if (!NewImage) return;
    for (int soldierClass = 1; soldierClass <= 7; ++soldierClass) {
        GameObject& badge = scene().Instantiate(*NewImage);
        badge.SetActive(false);
        // The key follows class * 1000 + 1, so the badge of class 3 is stored under 3001. Badges
        // are later looked up by the soldier's type number, which means that a type outside this
        // pattern gets none.
        dicNewImage[soldierClass * 1000 + 1] = &badge;
    }
}

// Lays the owned soldiers out in the order of the record's map and overwrites the cells in place,
// so it can run at each opening of the panel.
void UiTextManager::SoldierPanelDataLoad() {
    DataManager* dm = dataManager();
    if (!dm || !SlideContents) return;
    int r = 1;
    int c = 1; // cell 0 of row 1 is the buy card
    for (const auto& [type, record] : dm->gameData->soldier) {
        Transform* cell =
            SlideContents->transform.Find("SoldierRow" + std::to_string(r) + "/Slot" + std::to_string(c));
        // The grid's end is found by a missing cell, not by a count; soldiers beyond it are not
        // shown.
        if (!cell) break;
        const auto sprite = dicSoldierSprite.find(static_cast<SoldierType>(type));
        if (auto* background = cell->gameObject().GetComponent<Image>()) background->sprite = ActiveSlotImage;
        if (auto* slot = cell->gameObject().GetComponent<SoldierSlotScript>())
            slot->soldierType = static_cast<SoldierType>(type);
        if (Transform* picture = cell->Find("Image")) {
            picture->gameObject().SetActive(true);
            // A type without a picture gets an empty name, so that a cell used before does not go
            // on showing its former soldier.
            if (auto* image = picture->gameObject().GetComponent<Image>())
                image->sprite = sprite != dicSoldierSprite.end() ? sprite->second : std::string();
        }
        // The first three cards take Slot1 to Slot3 of row 1. After the third, c reaches 4 and
        // goes back to 0, so the fourth card lands in SoldierRow2/Slot0.
        if (++c == kCardCells) {
            c = 0;
            ++r;
        }
        // A type stays in listNewType until its card is selected, so the badge returns at each
        // opening of the panel until then.
        const bool isNew = std::find(listNewType.begin(), listNewType.end(), type) != listNewType.end();
        auto badge = dicNewImage.find(type);
        if (isNew && badge != dicNewImage.end()) {
            badge->second->SetActive(true);
            badge->second->transform.SetParent(cell);
            // Set after the change of parent and measured from the cell's own position, so that
            // the badge sits at the same corner offset on each card.
            badge->second->transform.SetPosition(cell->position() + Vector3{50.0f, 50.0f, -5.0f});
        }
    }
}

// Stats, experience and the inner picture belong to an owned soldier. They are switched off
// together for the buy card, which has none of them.
void UiTextManager::ShowSoldierDetails(bool on) {
    if (SoldierImage) {
        if (Transform* child = SoldierImage->transform().Find("Image")) child->gameObject().SetActive(on);
    }
    for (Text* stat : {SoldierLevelText, SoldierAtkText, SoldierAtkSpdText, SoldierHpText})
        Show(RowOf(stat), on);
    if (SoldierExp) SoldierExp->gameObject().SetActive(on);
}

// Moves the selection frame to the pressed cell and fills the detail area. The buy card and an
// owned soldier share the picture and the main button, so each branch sets that button's price and
// caption anew.
void UiTextManager::SetCurrentSoldier(SoldierType sT, Transform* pos) {
    if (SoldierSelected) {
        SoldierSelected->SetActive(true);
        if (pos) {
            SoldierSelected->transform.SetParent(pos);
            SoldierSelected->transform.SetPosition(pos->position());
        }
    }
    const auto sprite = dicSoldierSprite.find(sT);
    if (SoldierImage && sprite != dicSoldierSprite.end()) SoldierImage->sprite = sprite->second;
    if (SoldierUpgradeBtn) SoldierUpgradeBtn->gameObject().SetActive(true);
    // Stored before the lookups that may return early, so the selection holds even when there is
    // no record or caption to show.
    selectCurrentSoldierType = sT;
    DataManager* dm = dataManager();
    if (!dm) return;
    const int gold = dm->gameData->resource.gold;

    if (sT == SoldierType::SoldierBuy) {
        const std::string* caption = ShopText(ShopType::RandomHire);
        if (!caption) return;
        // The bulk purchases belong to an owned soldier's cards, so both buttons go away for the
        // random card.
        Show(SoldierUpgradeBtn10 ? &SoldierUpgradeBtn10->gameObject() : nullptr, false);
        Show(SoldierUpgradeBtn50 ? &SoldierUpgradeBtn50->gameObject() : nullptr, false);
        SetPrice(ChildText(SoldierUpgradeBtn, "PriceIcon/priceText"), kRandomCardPrice, gold);
        SetText(ChildText(SoldierUpgradeBtn, "InfoText"), *caption);
        ShowSoldierDetails(false);
        return;
    }

    const std::string* caption = ShopText(ShopType::Hire);
    if (!caption) return;
    SetText(ChildText(SoldierUpgradeBtn, "InfoText"), *caption);
    dm->LoadSoldier();
    ShowSoldierDetails(true);
    // Looked up after LoadSoldier, so that the entry used below is the one the map holds once that
    // call is done.
    const auto owned = dm->gameData->soldier.find(static_cast<int>(sT));
    const auto row = TableData::soldierData.find(static_cast<int>(sT));
    if (owned == dm->gameData->soldier.end() || row == TableData::soldierData.end()) return;
    const Protocol::SoldierData& sd = owned->second;
    const int level = sd.level;
    const auto needed = TableData::soldierLevel.find(level);
    // A level without a table row needs 0 cards. The number missing is then zero or less, and
    // SetUpgradeButtons hides both bulk buttons.
    const int need = needed != TableData::soldierLevel.end() ? needed->second : 0;

    SetNumber(SoldierLevelText, level);
    SetNumber(SoldierAtkText, sd.damage);
    // atkSpd counts tenths of a second, so 15 is shown as "1/1.5s", one attack in that time.
    SetText(SoldierAtkSpdText, "1/" + Tenths(sd.atkSpd) + "s");
    SetNumber(SoldierHpText, sd.hp);
    SetText(SoldierExp, std::to_string(sd.count) + "/" + std::to_string(need));

    const int nextLevel = Saturate(int64_t{level} + 1);
    SetText(NextSoldierLevelText, Format("->  {0}", nextLevel));
    SetText(NextSoldierAtkText, Format("->  {0}", dm->GetSoldierAtk(nextLevel, row->second)));
    SetText(NextSoldierHpText, Format("->  {0}", dm->GetSoldierHp(nextLevel, row->second)));
    const int nextAtkSpd = dm->GetSoldierAtkSpd(nextLevel, row->second);
    if (NextSoldierAtkSpdText) {
        // The interval can stay the same from one level to the next, and then the label is hidden.
        // A next value of 14 after 15 reads "->  1/1.4s".
        const bool faster = nextAtkSpd != sd.atkSpd;
        NextSoldierAtkSpdText->gameObject().SetActive(faster);
        if (faster) NextSoldierAtkSpdText->text = Format("->  1/{0}s", Tenths(nextAtkSpd));
    }

    // Looking at a card makes it no longer new. The list entry has to go as well as the badge, or
    // the next SoldierPanelDataLoad would switch the badge on again.
    std::erase(listNewType, static_cast<int>(sT));
    if (auto badge = dicNewImage.find(static_cast<int>(sT)); badge != dicNewImage.end())
        badge->second->SetActive(false);

    SetUpgradeButtons(level, need, sd.count);
}

// The bulk buttons offer exactly what the controller's ten- and fifty-card purchases buy, and only what
// the gold pays for.
void UiTextManager::SetUpgradeButtons(int level, int needed, int count) {
    // The data manager is used without a check here, so a caller must have made sure that it
    // exists, as SetCurrentSoldier does.
    DataManager* dm = dataManager();
    const int gold = dm->gameData->resource.gold;
    // One card costs 500 gold per level: at level 4 that is 2000, so a button for ten cards asks
    // for 20000.
    const int unit = level * 500;
    const int missing = needed - count;
    auto offer = [gold, unit](Button* button, int cards) {
        if (!button) return;
        // The test for more than zero cards hides the button when nothing is missing. Without it,
        // a zero or negative cost would pass the gold test.
        const bool affordable = cards > 0 && gold >= cards * unit;
        button->gameObject().SetActive(affordable);
        if (!affordable) return;
        SetText(ChildText(button, "InfoText"), std::string("x").append(std::to_string(cards)));
        SetPrice(ChildText(button, "PriceIcon/priceText"), cards * unit, gold);
    };
    // With 7 cards missing, the smaller button offers those 7 and the larger one is hidden,
    // because an offer of 0 cards switches it off.
    if (missing < 10) {
        offer(SoldierUpgradeBtn10, missing);
        offer(SoldierUpgradeBtn50, 0);
    } else if (missing == 10 || missing >= 50) {
        offer(SoldierUpgradeBtn10, 10);
        offer(SoldierUpgradeBtn50, 50);
    } else {
        offer(SoldierUpgradeBtn10, 10);
        // With 30 cards missing, the smaller button offers 10 and this one the remaining 30, so
        // the player does not buy past the level's need.
        offer(SoldierUpgradeBtn50, missing);
    }
    // The single card's price stays visible even when the gold is short; it turns red, while the
    // bulk buttons disappear.
    SetPrice(ChildText(SoldierUpgradeBtn, "PriceIcon/priceText"), unit, gold);
}

void UiTextManager::SetSoldierNewInfo(SoldierType sT) {
    // Keeps each type in the list once, however often it is reported.
    if (std::find(listNewType.begin(), listNewType.end(), static_cast<int>(sT)) == listNewType.end()) {
        listNewType.push_back(static_cast<int>(sT));
    }
}

void UiTextManager::CheckSoldierSilverPrice() {
    DataManager* dm = dataManager();
    if (!dm) return;
    // The silver of a run is kept in startGold, so hire prices are compared with that field and
    // not with the gold balance.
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
    // Teleport is paid in diamonds, unlike the two upgrades above, so its colour follows the
    // diamond balance.
    SetPrice(TeleportPriceText, gd.GetActiveUpgradePrice(ActiveUpgrade::TeleportTower), gd.resource.diamond);
}

void UiTextManager::CheckSilverPriceIngame() {
    CheckSoldierSilverPrice();
    CheckActiveUpgradeSilverPrice();
}

// --- status panel -----------------------------------------------------------------------------------

void UiTextManager::LoadItemSprite() {
    itemsSprite = {
        {BuffType::Coin, ItemCoin},
        {BuffType::Sword, ItemSword},
        {BuffType::Amor, ItemAmor},
        {BuffType::Shoes, ItemShoes},
        {BuffType::Dagger, ItemDagger},
        {BuffType::Hammer, ItemHammer},
        {BuffType::HammerLegend, ItemHammerLegend},
        {BuffType::Shield, ItemShield},
        {BuffType::ShieldRepair, ItemShieldRepair},
        {BuffType::Thorn, ItemThorn},
        {BuffType::DefenceTower, ItemTower},
        {BuffType::Thomb, ItemThomb},
        {BuffType::Board, ItemBoard},
        {BuffType::CriticalRate, ItemCriticalRate},
        {BuffType::CriticalValue, ItemCriticalValue},
        {BuffType::Treasure, ItemTreasure},
        {BuffType::StartStage, ItemStartStage},
    };
    // An item without a picture loses its entry, and LoadAllItemData then creates no row for it.
    std::erase_if(itemsSprite, [](const auto& entry) { return entry.second.empty(); });
}

void UiTextManager::LoadAllItemData() {
    DataManager* dm = dataManager();
    if (!dm || !ItemRow) return;
    for (const auto& [key, item] : dm->gameData->buff) {
        const BuffType type = static_cast<BuffType>(key);
        const auto sprite = itemsSprite.find(type);
        if (sprite == itemsSprite.end()) continue;
        // The lookup inserts a null pointer for a new type, and the next line fills it at once. No
        // null may remain in dicItems, because CloudInit uses each row without a check.
        GameObject*& row = dicItems[type];
        if (!row) row = &scene().Instantiate(*ItemRow);
        row->SetActive(true);
        // Rows are kept between openings, so this places a new row in the list and leaves a known
        // one under the same parent.
        if (ItemContents) row->transform.SetParent(&ItemContents->transform, false);
        row->transform.localScale = Vector3{kItemRowScale, kItemRowScale, kItemRowScale};
        Transform& t = row->transform;
        if (Transform* icon = t.Find("ItemBack/Image")) {
            if (auto* image = icon->gameObject().GetComponent<Image>()) image->sprite = sprite->second;
        }
        if (Transform* level = t.Find("LevelText")) {
            SetText(level->gameObject().GetComponent<Text>(), "Lv " + std::to_string(item.level));
        }
        // The description is a format from the table: "{0}" in it is replaced by the item's
        // current value.
        if (Transform* description = t.Find("Description"); description && TableData::buffDescription) {
            auto text = TableData::buffDescription->find(key);
            if (text != TableData::buffDescription->end())
                SetText(description->gameObject().GetComponent<Text>(), Format(text->second, item.value));
        }
    }
}

// --- reward screen ----------------------------------------------------------------------------------

void UiTextManager::StageReward(bool forceEnd) {
    // Without a data manager the screen still opens, with empty places and a total of 0.
    DataManager* dm = dataManager();
    Show(RewardPanel, true);
    std::vector<std::pair<SoldierType, int>> ranked;
    if (dm) ranked.assign(dm->dicMvpSoldier.begin(), dm->dicMvpSoldier.end());
    // The stable sort leaves types with equal kills in the order in which dicMvpSoldier gave them.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });

    Image* places[] = {MvpFirst, MvpSecond, MvpThird};
    Text* placeTexts[] = {MvpFirstText, MvpSecondText, MvpThirdText};
    for (int i = 0; i < 3; ++i) {
        // All three places start hidden with zero kills, and the loop below shows those it can
        // fill. After a run with one type, first place alone appears.
        if (places[i]) places[i]->gameObject().SetActive(false);
        SetText(placeTexts[i], "Kill : 0");
    }
    int total = 0;
    int place = 0;
    for (const auto& [type, kills] : ranked) {
        // Added before any entry is skipped, so that kills without a place count too. With 8
        // kills, then 5 by a type without a picture, then 3, the total is 16, while first place
        // shows 8 and second place 3.
        total += kills;
        auto sprite = dicSoldierSprite.find(type);
        if (sprite == dicSoldierSprite.end()) {
            scene().log().Log("mvp STart");
            continue;
        }
        // Goes on instead of leaving the loop, because the types ranked below third still have to
        // be added to the total.
        if (place > 2) continue;
        if (places[place]) {
            places[place]->sprite = sprite->second;
            places[place]->gameObject().SetActive(true);
        }
        SetText(placeTexts[place], Format("Kill : {0} ", kills));
        ++place;
    }
    SecurityPrefs prefs(scene().prefs(), scene().log());
    // Reads the stored sum and writes it back enlarged, so each call adds the run's kills once
    // more. It should run once per finished run.
    prefs.SetInt("totalKill", prefs.GetInt("totalKill", 0) + total);
    RewardMiddleBottomDataUpdate(forceEnd);
    Show(InGameControlPanel, false);
}

// Works out the run's reward, shows its parts and leaves the total in the record's rewardData.
// Without a data manager the labels keep their former text.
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
    // The stored stage is only ever raised: a run that ends at 12 after a best of 20 leaves 20 in
    // place.
    if (prefs.GetInt("lastStage", 0) < stage) prefs.SetInt("lastStage", stage);
    // A forced end pays nothing, so the silver and gold amounts go to zero. The stage reached is
    // still shown, and it has been stored just above.
    if (forceEnd) silver = goldFromSilver = goldFromStage = total = 0;
    SetNumber(SilverShopText, silver);
    SetNumber(SilverResultText, silver);
    SetNumber(GoldResultText, goldFromSilver);
    SetNumber(StageResultGoldText, stage);
    SetNumber(StageResultText, stage);
    SetNumber(GoldResultText_Stage, goldFromStage);
    SetNumber(TotalGoldText, total);
    // Stores the same total the player is shown, which is 0 after a forced end.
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
        // A number is listed once at most, so the pool's size is the most the list can hold and it
        // does not need to grow during a fight.
        _actvDamText.reserve(_damageTextList.size()); // every number shown at once
    }
    if (HpBar) {
        for (int i = 0; i < kHpBarPoolSize; ++i) {
            GameObject& copy = scene().Instantiate(*HpBar, parent);
            copy.SetActive(false);
            _hpBarList.push_back(&copy);
        }
        // Runs parallel to _hpBarList: entry i is the holder that was given bar i, or null.
        _hpBarHolders.assign(_hpBarList.size(), nullptr);
    }
}

// Takes the next free number from the pool, going round in a circle, and shows it at the hit. When
// no free one lies ahead, the last number of the pool is taken again even if it is still shown.
void UiTextManager::DamageTextOn(int dam, Vector3 pos, bool critical) {
    if (_damageTextList.empty()) return;
    const int last = static_cast<int>(_damageTextList.size());
    GameObject* number = nullptr;
    // _shownNumbers spares the walk through the pool when everything is in use; it has to match
    // the number of active copies exactly.
    if (_shownNumbers == last) {
        // Every number is shown: the search below would pass them all and settle on the last.
        damageTextIndex = last;
        number = _damageTextList[last - 1];
    } else {
        number = _damageTextList[damageTextIndex++];
        while (number->activeSelf() && damageTextIndex < last)
            number = _damageTextList[damageTextIndex++];
    }
    // damageTextIndex already stands one past the chosen number, so the subtraction gives its own
    // place in the pool. Neighbouring numbers take neighbouring offsets, which keeps hits at one
    // spot readable.
    const Vector2 apart = kDamageTextSpread[(damageTextIndex - 1) % std::size(kDamageTextSpread)];

    if (auto* text = number->GetComponent<Text>()) {
        text->text = std::to_string(dam);
        text->color = critical ? kCriticalColor : Color::White();
    }
    // Only a shown number is listed with a hide time: it is listed as it is shown, and put away as it leaves.
    const bool wasShown = number->activeSelf();
    // Counted only when the number was hidden before. Counting a reused one twice would make the
    // pool seem full too early.
    if (!wasShown) ++_shownNumbers;
    number->SetActive(true);
    if (SpaceWorldCanvas) number->transform.SetParent(&SpaceWorldCanvas->transform);
    number->transform.SetPosition(pos + Vector3{apart.x, apart.y, 0.0f});
    // Set afresh from the original scale each time; multiplying the current one would make a
    // reused critical number grow with each use.
    number->transform.localScale = critical ? damageTextOriginScale * kCriticalScale : damageTextOriginScale;
    // Wraps only now because the offset above still needs the index. In a pool of 4, taking the
    // last number leaves 4 here, and the next call starts at 0.
    if (damageTextIndex >= last) damageTextIndex = 0;

    // A number taken again while still shown keeps only its new hide time.
    // A number is listed once at most, and the one taken again is most often the one shown last.
    if (wasShown) {
        auto listed = std::find_if(_actvDamText.rbegin(), _actvDamText.rend(),
                                   [number](const auto& entry) { return entry.second == number; });
        // A reverse iterator's base points one element further on. Stepping ahead by one first
        // makes base() name the very entry that was found, as erase needs.
        if (listed != _actvDamText.rend()) _actvDamText.erase(std::next(listed).base());
    }
    const float hideAt = schedulerTime + kDamageTextLife;
    // Keeps the list sorted by hide time, with equal times in order of arrival. FixedUpdate relies
    // on this when it looks at the front entry alone.
    auto at = std::upper_bound(_actvDamText.begin(), _actvDamText.end(), hideAt,
                               [](float t, const auto& entry) { return t < entry.first; });
    _actvDamText.insert(at, {hideAt, number});
}

// Hands the bars out in a circle, so the oldest one is reused when the pool runs round, even if it
// is still in use. Null comes back only when there is no pool; the holder may be null.
GameObject* UiTextManager::SetHpBar(GameObject& target, HpBarHolder* holder) {
    if (_hpBarList.empty()) return nullptr;
    const int index = hpbarIndex++;
    GameObject* bar = _hpBarList[index];
    if (Transform* parent = bar->transform.parent()) {
        HpBarHolder* previous = _hpBarHolders[index];
        // A bar still attached to an object of the "Monster" layer is about to be taken from it,
        // so its former holder is told before the bar moves.
        if (previous && parent->gameObject().layer == scene().layers().NameToLayer("Monster")) {
            previous->FreeHpBar();
        }
    }
    _hpBarHolders[index] = holder;
    bar->SetActive(true);
    bar->transform.SetParent(&target.transform);
    const bool fieldBoss = target.layer == scene().layers().NameToLayer("FieldBoss");
    // A field boss has its own fixed height whether or not a holder is given. Otherwise the holder
    // decides, and without one the default applies.
    const float height = fieldBoss ? kFieldBossBarHeight : holder ? holder->HpBarHeight() : kHpBarHeight;
    bar->transform.SetPosition(target.transform.position() + Vector3{0.0f, height, 0.0f});
    if (hpbarIndex >= static_cast<int>(_hpBarList.size())) hpbarIndex = 0;
    return bar;
}

// There is one label for diamonds and one for silver, so a second drop of the same kind moves and
// rewrites the label. Other kinds show nothing.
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

// Puts the listed numbers away through HideNumber so that _shownNumbers falls along with them,
// then empties the list.
void UiTextManager::ClearDamageTexts() {
    for (const auto& entry : _actvDamText)
        HideNumber(*entry.second);
    _actvDamText.clear();
}

void UiTextManager::HideNumber(GameObject& number) {
    // The check makes hiding twice harmless to the count: a number already hidden does not lower
    // it again.
    if (number.activeSelf()) --_shownNumbers;
    number.SetActive(false);
}

// Lets the shown numbers rise, puts away those whose time is up and starts the shop round about
// once a second.
void UiTextManager::FixedUpdate() {
    const float dt = scene().time().deltaTime;
    schedulerTime += dt;
    cooltime += dt;
    for (const auto& entry : _actvDamText) {
        Transform& t = entry.second->transform;
        t.SetPosition(t.position() + Vector3{0.0f, 1.0f, 0.0f} * (dt * kDamageTextRise));
    }
    // The front entry is the earliest, so the loop can stop at the first one not yet due. It is a
    // loop because several numbers may fall due in one step.
    while (!_actvDamText.empty() && _actvDamText.front().first <= schedulerTime) {
        HideNumber(*_actvDamText.front().second);
        _actvDamText.erase(_actvDamText.begin());
    }
    if (cooltime >= 1.0f) {
        // Starting again from zero drops the fraction beyond one second. The shop timers do not
        // drift from this, since they are compared with the clock and not with counted rounds.
        cooltime = 0.0f;
        ShopCoolTimeRound();
    }
}

// --- shop ------------------------------------------------------------------------

namespace {

// The partner of an entry with one: the other speed or the other silver bonus.
std::optional<ShopType> Partner(ShopType sT) {
    switch (sT) {
    case ShopType::Silver15: return ShopType::Silver20;
    case ShopType::Silver20: return ShopType::Silver15;
    case ShopType::GameSpeed15: return ShopType::GameSpeed20;
    case ShopType::GameSpeed20: return ShopType::GameSpeed15;
    // Video entries and all others have no partner, so their end is reported with otherShop false.
    default: return std::nullopt;
    }
}

bool IsSilverEntry(ShopType sT) {
    return sT == ShopType::Silver15 || sT == ShopType::Silver20;
}

// Null goes in and out of this and of Parent, so a chain of lookups simply ends in null at the
// first missing link.
GameObject* Child(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    Transform* found = parent->transform.Find(name);
    return found ? &found->gameObject() : nullptr;
}

GameObject* Parent(GameObject* object) {
    return object && object->transform.parent() ? &object->transform.parent()->gameObject() : nullptr;
}

} // namespace

// Gives the time in seconds, 10 minutes for a video and 20 for an effect. Zero means that the
// entry has no timer, and AddShopCooltime then starts nothing.
int UiTextManager::ShopTimerSeconds(ShopType sT) {
    switch (sT) {
    case ShopType::GoldVideo:
    case ShopType::DiamondVideo: return 600; // cool-down before the next video
    case ShopType::Silver15:
    case ShopType::Silver20:
    case ShopType::GameSpeed15:
    case ShopType::GameSpeed20: return 1200; // the effect's time
    default: return 0;
    }
}

// Both amounts grow out of the current mart level, so the texts are rebuilt when the shop list
// opens. The price labels follow in CheckShopPrices.
void UiTextManager::ShopPanelLoad() {
    DataManager* dm = dataManager();
    if (!dm || !TableData::martData) return;
    const int level = dm->gameData->mart.level;
    const int gold = Calculator::ShopCalculator::GetVideoGold(level, TableData::martData->price);
    const auto* texts = TableData::shopDescription;
    if (texts) {
        if (auto format = texts->find(static_cast<int>(ShopType::GoldVideo)); format != texts->end())
            SetText(GoldVideoText, Format(format->second, gold));
        if (auto format = texts->find(static_cast<int>(ShopType::GoldDia)); format != texts->end())
            SetText(GoldDiaText, Format(format->second, Calculator::ShopCalculator::GetDiaGold(
                                                            level, TableData::martData->price)));
    }
    CheckShopPrices();
}

void UiTextManager::CheckShopPrices() {
    DataManager* dm = dataManager();
    if (!dm) return;
    for (const auto& [type, text] : shopPriceTexts) {
        auto row = TableData::shopData.find(static_cast<int>(type));
        // Entries paid by watching a video have no price to show, and those without a table row
        // keep their label as it is.
        if (row == TableData::shopData.end() || row->second.priceType == ShopPriceType::Video) continue;
        // Each price is compared with the balance of its own currency. ShopCoolTimeRound repeats
        // this each second, so the colours follow what the player earns or spends.
        SetPrice(text, row->second.price, dm->gameData->GetResourceValue(row->second.priceType));
    }
}

// Tells whether a timer for the entry may start. It may not while the entry itself runs, and the
// weaker bonus is refused while the stronger one runs: Silver15 during Silver20 is turned down,
// but Silver20 during Silver15 is accepted.
bool UiTextManager::CheckAddShop(ShopType sT) const {
    auto running = [this](ShopType t) {
        auto sw = _shopSw.find(t);
        return sw != _shopSw.end() && sw->second;
    };
    if (running(sT)) return false;
    for (const auto& [end, type] : _shopCoolTimeList) {
        if (type == sT) return false;
    }
    if (sT == ShopType::Silver15 && running(ShopType::Silver20)) return false;
    if (sT == ShopType::GameSpeed15 && running(ShopType::GameSpeed20)) return false;
    return true;
}

void UiTextManager::AddShopCooltime(ShopType sT, GameObject* btnObj, bool GameSpeedBtnShop) {
    if (!CheckAddShop(sT)) return;
    const int seconds = ShopTimerSeconds(sT);
    if (seconds == 0) return;
    // Stores the moment of the end, not the time left, so the count-down stays right however
    // irregular the rounds are.
    _shopCoolTimeList.emplace(scene().clock().NowUtc() + std::chrono::seconds(seconds), sT);

    // The label found at the first purchase is kept and serves later purchases of the same entry
    // too.
    if (!_shopCoolTimeBtn.contains(sT)) {
        GameObject* countdown = nullptr;
        if (GameSpeedBtnShop) {
            // Of the in-run offers, the two weaker entries have a count-down label here. For the
            // others the timer runs without one.
            if (sT == ShopType::Silver15) countdown = Child(GameSilverCoolBtn, "BtnText");
            if (sT == ShopType::GameSpeed15) countdown = Child(GameSpeedCoolBtn, "BtnText");
        } else {
            // In the shop list the count-down is a sibling of the pressed button, so the search
            // goes up to the shared parent and down through "CoolBtn".
            countdown = Child(Child(Parent(btnObj), "CoolBtn"), "BtnText");
        }
        if (countdown) _shopCoolTimeBtn[sT] = countdown;
    }
    // The button is hidden only when there is a count-down to take its place; otherwise it stays
    // visible.
    if (auto registered = _shopCoolTimeBtn.find(sT); registered != _shopCoolTimeBtn.end()) {
        Show(btnObj, false);
        Show(Parent(registered->second), true);
    }
    _shopSw[sT] = true;
}

// Ends the entries whose time is up and refreshes the count-downs of the rest.
void UiTextManager::ShopCoolTimeRound() {
    const auto now = scene().clock().NowUtc();
    for (auto timer = _shopCoolTimeList.begin(); timer != _shopCoolTimeList.end();) {
        const ShopType type = timer->second;
        // Whole seconds, cut toward zero: with 0.9 seconds left the result is 0, and the entry
        // ends in this round.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(timer->first - now).count();
        auto registered = _shopCoolTimeBtn.find(type);
        GameObject* countdown = registered == _shopCoolTimeBtn.end() ? nullptr : registered->second;
        if (left <= 0) {
            // Cleared before the end is handled, so that a partner ending later in the same round
            // finds this entry stopped.
            _shopSw[type] = false;
            if (countdown) {
                // The label sits inside the count-down, which sits beside the button; two steps up
                // is therefore where "Button" is found.
                Show(Child(Parent(Parent(countdown)), "Button"), true);
                Show(Parent(countdown), false);
            }
            ExpireShopCoolTime(type);
            // erase returns the entry after the removed one, so the loop goes on from there
            // without stepping over it.
            timer = _shopCoolTimeList.erase(timer);
            continue;
        }
        // A hidden label is left alone and catches up in the first round after it is shown. 754
        // seconds read "12:34".
        if (countdown && countdown->activeInHierarchy()) {
            if (auto* text = countdown->GetComponent<Text>())
                text->text = std::to_string(left / 60) + ":" + std::to_string(left % 60);
        }
        ++timer;
    }
    CheckShopPrices();
}

// Reports the end of an entry together with the state of its partner.
void UiTextManager::ExpireShopCoolTime(ShopType sT) {
    bool otherShop = false;
    if (std::optional<ShopType> partner = Partner(sT)) {
        auto sw = _shopSw.find(*partner);
        // A partner without an entry here has not been started, so no bonus is left and the
        // button's face goes back to 1. Once the partner has an entry, even a stopped one, the
        // face is not touched here and its state is passed on as otherShop.
        if (sw == _shopSw.end()) {
            if (IsSilverEntry(sT)) {
                auto* silver = GameSilverBtn ? GameSilverBtn->GetComponent<SilverBtnScript>() : nullptr;
                if (silver) silver->SetBtnSprite(1.0f);
            } else {
                auto* speed = GameSpeedBtn ? GameSpeedBtn->GetComponent<SpeedBtnScript>() : nullptr;
                if (speed) speed->SetBtnSprite(1.0f);
            }
        } else {
            otherShop = sw->second;
        }
    }
    if (ShopActions* shop = ShopActions::Find(scene())) shop->ShopEnd(sT, otherShop);
}

// --- defence towers ---------------------------------------------------------------------------------

namespace {

GameObject* ChildObject(const GameObject* parent, const std::string& path) {
    Transform* child = parent ? parent->transform.Find(path) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

template <class T> T* ChildComponent(const GameObject* parent, const std::string& path) {
    GameObject* child = ChildObject(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// Builds scene paths: "TowerBase" with 3 gives "TowerBase3", and "DefenceTowerText/Tower" with 3
// and "Text" gives "DefenceTowerText/Tower3Text".
std::string Numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
    return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

void SetTowerPicture(const Protocol::DefenceTowerData& dtd, const std::string& sprite) {
    if (auto* picture = ChildComponent<SpriteRenderer>(dtd.towerObj, "Tower")) picture->sprite = sprite;
}

// Where a finished slot's progress text goes: far out of sight.
constexpr Vector3 kHiddenTextPosition{99999.0f, 99999.0f, -1.0f};

} // namespace

// Shows the slots that the player's tower item unlocks and registers the new ones with the data
// manager. The item's value is the number of open slots: with 3, slots 1 to 3 appear and the rest
// are hidden.
void UiTextManager::LoadDefenceTower() {
    DataManager* dm = dataManager();
    if (!dm) return;
    auto item = dm->gameData->buff.find(static_cast<int>(BuffType::DefenceTower));
    // Without the item every slot is locked.
    const int v = item == dm->gameData->buff.end() ? 0 : static_cast<int>(item->second.value);
    for (int n = 1; n <= kDefenceTowerSlots; ++n) {
        GameObject* foundation = ChildObject(DefenceTower, Numbered("TowerBase", n));
        GameObject* button = ChildObject(DefenceTowerBtn, Numbered("SlotBtn", n));
        GameObject* text = ChildObject(DefenceTower, Numbered("DefenceTowerText/Tower", n, "Text"));
        if (auto* slot = button ? button->GetComponent<DefenceTowerSlotScript>() : nullptr) slot->slotNum = n;
        const bool unlocked = n <= v;
        for (GameObject* object : {foundation, button, text})
            Show(object, unlocked);
        // A slot already registered keeps its progress and repairer, which is what makes repeated
        // calls harmless.
        if (!unlocked || !foundation || dm->dicDefenceTower.contains(n)) continue;

        Protocol::DefenceTowerData dtd;
        dtd.index = n;
        dtd.towerObj = foundation;
        dtd.btn = button ? button->GetComponent<Button>() : nullptr;
        dtd.txt = text ? text->GetComponent<Text>() : nullptr;
        // Recorded at registration, before a finished tower sends the text out of sight.
        // StartBuild needs this place to bring it back.
        if (text) dtd.txtOriginPos = text->transform.position();
        dtd.rate = 0;
        _initDefenceTower(dtd);
        // The map receives a copy, so the slot has to be filled in and reset before this line.
        dm->dicDefenceTower.emplace(n, dtd);
    }
}

void UiTextManager::InitDefenceTower() {
    if (DataManager* dm = dataManager()) {
        for (auto& [n, dtd] : dm->dicDefenceTower)
            _initDefenceTower(dtd);
    }
}

// Empties one slot but keeps its links to the scene, such as foundation, button, text and the
// text's place, so it can be built on again.
void UiTextManager::_initDefenceTower(Protocol::DefenceTowerData& dtd) {
    SetTowerPicture(dtd, ""); // an empty foundation
    dtd.RepairSoldier = nullptr;
    dtd.level = 0;
    dtd.rate = 0;
    if (dtd.txt) {
        dtd.txt->text = Format("{0}%", dtd.rate);
        // The progress text stays hidden until StartBuild puts a repairer on the slot.
        dtd.txt->gameObject().SetActive(false);
    }
    dtd.soldierIndex = 0;
    dtd.building = false;
}

// Gives the slot to a repairer and shows its progress text. The rate is left as it is, so work
// goes on where an earlier repairer stopped.
void UiTextManager::StartBuild(GameObject& Repair, int towerNum) {
    DataManager* dm = dataManager();
    if (!dm) return;
    auto slot = dm->dicDefenceTower.find(towerNum);
    if (slot == dm->dicDefenceTower.end()) return;
    Protocol::DefenceTowerData& dtd = slot->second;
    // On a slot taken over at 60, the picture falls back to this one until the next stroke makes
    // 61 and AddBulidRate sets DefenceTower50 again.
    SetTowerPicture(dtd, DefenceTower0);
    dtd.RepairSoldier = &Repair;
    if (dtd.txt) {
        dtd.txt->gameObject().SetActive(true);
        dtd.txt->transform().SetPosition(dtd.txtOriginPos);
        // A slot taken over from a fallen repairer reads "0%" until the next stroke, its progress kept.
        dtd.txt->text = "0%";
    }
}

// Adds one percent per stroke, so a tower built from nothing takes 100 calls. The picture changes
// at 50 and again at 100, when the repairer is released.
void UiTextManager::AddBulidRate(int towerNum) {
    DataManager* dm = dataManager();
    if (!dm) return;
    auto slot = dm->dicDefenceTower.find(towerNum);
    if (slot == dm->dicDefenceTower.end()) return;
    Protocol::DefenceTowerData& dtd = slot->second;
    dtd.rate += 1;
    if (dtd.txt) dtd.txt->text = Format("{0}%", dtd.rate);
    if (dtd.rate >= 50) SetTowerPicture(dtd, DefenceTower50);
    if (dtd.rate < 100) return;

    SetTowerPicture(dtd, DefenceTower100);
    if (dtd.RepairSoldier) {
        // The worker's own data is reset first, and then the data manager is told about the
        // soldier. Both need the repairer, which can be null.
        if (auto* repairer = dtd.RepairSoldier->GetComponent<RepairWorker>()) repairer->InitRepairData();
        dm->CheckDefenceTower(*dtd.RepairSoldier, 0);
    }
    // The finished text is moved away while its object stays active; StartBuild sets its position
    // again before the next use.
    if (dtd.txt) dtd.txt->transform().SetPosition(kHiddenTextPosition);
}

void UiTextManager::InCenterFlag() {
    if (!CenterBuildBtn) return;
    CenterBuildBtn->gameObject().SetActive(true);
    if (auto* face = CenterBuildBtn->gameObject().GetComponent<Image>()) face->sprite = ActiveBuildSprite;
}

// Opens the choice of finished towers and stops the game's time while the player decides.
// DeactiveBuildFlag is its counterpart.
void UiTextManager::ActiveBuildFlag() {
    if (CenterBuildBtn) {
        CenterBuildBtn->gameObject().SetActive(true);
        if (auto* face = CenterBuildBtn->gameObject().GetComponent<Image>())
            face->sprite = DeactiveBuildSprite;
    }
    Show(DefenceTowerBtn, true);
    // The control panel's first child is hidden for the time of the choice, and DeactiveBuildFlag
    // shows the same child again, so the order of the children matters.
    if (InGameControlPanel && !InGameControlPanel->transform.children().empty())
        InGameControlPanel->transform.children().front()->gameObject().SetActive(false);
    if (DataManager* dm = dataManager()) {
        for (auto& [n, dtd] : dm->dicDefenceTower) {
            // Only a rate of exactly 100 offers the tower, so unfinished foundations cannot be
            // picked, and strokes have to end once 100 is reached.
            if (dtd.btn) dtd.btn->gameObject().SetActive(dtd.rate == 100);
        }
    }
    // The former time scale is not kept here. The caller must remember it and hand it to
    // DeactiveBuildFlag, or the run would not go on at its bought speed.
    scene().time().timeScale = 0.0f;
}

void UiTextManager::DeactiveBuildFlag(bool triggerSw, float currentTimeScale) {
    if (CenterBuildBtn) {
        // With triggerSw set, the flag button goes away as well; otherwise it stays and shows the
        // ready picture again.
        if (triggerSw) CenterBuildBtn->gameObject().SetActive(false);
        if (auto* face = CenterBuildBtn->gameObject().GetComponent<Image>()) face->sprite = ActiveBuildSprite;
    }
    Show(DefenceTowerBtn, false);
    scene().time().timeScale = currentTimeScale;
    if (InGameControlPanel && !InGameControlPanel->transform.children().empty())
        InGameControlPanel->transform.children().front()->gameObject().SetActive(true);
}

void UiTextManager::SetCurrentDefenceTower(int slotNo) {
    // Becomes null when the scene has no such foundation, and DeploySoldierTower then leaves the
    // soldier where it is.
    _currentDefenceTower = ChildObject(DefenceTower, Numbered("TowerBase", slotNo));
}

// Opens the deploy window and fills its cells with the soldiers now in the field and their counts,
// one cell per type.
void UiTextManager::OpenDeploySoldier(const std::map<SoldierType, int>& activeSoldierList) {
    scene().log().Log(Format("Soldier Couont : {0} ", static_cast<int>(activeSoldierList.size())));
    Transform* list = BuildSoldierContents ? &BuildSoldierContents->transform : nullptr;
    Transform* holder = list ? list->parent() : nullptr;
    // The window itself is two levels above the cell list, and it opens even when there is no
    // soldier to offer.
    if (holder && holder->parent()) holder->parent()->gameObject().SetActive(true);
    if (activeSoldierList.empty() || !list) return;

    constexpr int kRows = 2;
    constexpr int kCells = 4;
    // Cells filled at an earlier opening are hidden first, since the present list may be shorter.
    for (int row = 1; row <= kRows; ++row) {
        for (int cell = 0; cell < kCells; ++cell)
            Show(ChildObject(BuildSoldierContents, Numbered("SoldierRow", row, "/") + Numbered("Slot", cell)),
                 false);
    }
    int row = 1;
    int cell = 0;
    for (const auto& [type, count] : activeSoldierList) {
        // Repair soldiers are not offered for a tower, and skipping them uses up no cell.
        if (type == SoldierType::Repair1) continue;
        GameObject* slot =
            ChildObject(BuildSoldierContents, Numbered("SoldierRow", row, "/") + Numbered("Slot", cell));
        if (!slot) break; // every cell is taken
        slot->SetActive(true);
        if (auto* deploy = slot->GetComponent<DeploySoldierScript>()) deploy->_soldier = type;
        if (GameObject* image = ChildObject(slot, "Image")) {
            image->SetActive(true);
            auto sprite = dicSoldierSprite.find(type);
            if (auto* picture = image->GetComponent<Image>(); picture && sprite != dicSoldierSprite.end())
                picture->sprite = sprite->second;
            SetNumber(ChildComponent<Text>(image, "CountBack/CountText"), count);
        } else {
            scene().log().Log("Null slot Image");
        }
        // Four cells in the first row, then the middle cells of the second.
        if (cell < kCells - 1) {
            ++cell;
        } else {
            ++row;
            // Four types fill Slot0 to Slot3 of row 1, and a fifth goes to SoldierRow2/Slot1, not
            // Slot0.
            cell = 1;
        }
    }
}

void UiTextManager::CloseDeploySoldier() {
    Transform* holder = BuildSoldierContents ? BuildSoldierContents->transform.parent() : nullptr;
    if (holder && holder->parent()) holder->parent()->gameObject().SetActive(false);
}

// Places the soldier on the tower chosen by SetCurrentDefenceTower, which has to be called first.
void UiTextManager::DeploySoldierTower(GameObject& sD) {
    if (!_currentDefenceTower) return;
    const Vector3 at = _currentDefenceTower->transform.position();
    // Takes x and y from the tower but keeps the soldier's own z, so its drawing depth does not
    // change.
    sD.transform.SetPosition({at.x, at.y, sD.transform.position().z});
    sD.transform.SetParent(&_currentDefenceTower->transform);
    // Set after the change of parent, so that the soldier ends at scale 1 relative to the tower,
    // whatever scale it had before.
    sD.transform.localScale = Vector3{1.0f, 1.0f, 1.0f};
}

} // namespace fm
