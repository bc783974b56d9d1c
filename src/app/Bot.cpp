#include "app/Bot.h"

#include <charconv>
#include <ostream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/TowerManager.h"
#include "game/data/Calculator.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/ui/SoldierSlotScript.h"
#include "game/ui/UiTextManager.h"

#include "app/FramePacer.h"
#include "app/HeadlessRunner.h"

namespace fm {

namespace {

// The rally point is steered home once it stands this far from where a run puts it, and released within
// the second distance: near the tower the whole squad covers every side the monsters come from.
constexpr float kDriftTolerance = 0.5f;
constexpr float kHomeTolerance = 0.05f;
// Purchases made between two runs at most; the gold runs out long before.
constexpr int kMaxPurchasesAtOnce = 10000;
constexpr int kRandomCardPrice = 3000;
constexpr int kRandomItemPrice = 100; // diamonds
constexpr int kSoldierClasses = 7;
// From this base level on, while a class is missing, the gold is saved for the random card: a new class
// does more for the squad than one more base level, and cheaper buys would never leave 3000 gold. After
// each card the base rises by a few levels before the saving starts again, so the runs keep growing.
constexpr int kSaveForClassesFromLevel = 8;
constexpr int kLevelsBetweenCards = 3;
constexpr int kMaxTutorialPages = 16; // far more than the tutorial has: a page that never turns stops the bot

} // namespace

Bot::Bot(Scene& scene, std::ostream& out, std::ostream& err, float runTimeLimit)
    : _scene(scene), _out(out), _err(err), _runTimeLimit(runTimeLimit),
      _saveFromLevel(kSaveForClassesFromLevel) {}

int Bot::Play(int runs) {
    Frame(); // the game's start-up runs in the first frame
    if (!FindGame()) return 1;
    // The first start's tutorial and daily reward lie over everything, the sign-in panel included.
    CloseStartPanels();
    if (_signIn && !SignIn()) return 1;
    int code = 0;
    for (int run = 1; run <= runs; ++run) {
        CloseStartPanels();
        SpendGold();
        RunSummary s;
        if (!PlayRun(s)) {
            _err << "bot: run " << run << " could not be played (see above)" << std::endl;
            return 1;
        }
        _out << "run " << run << ": stage " << s.stage << ", kills " << s.kills << ", silver " << s.silver
             << ", gold " << s.gold << ", base level " << s.baseLevel;
        if (s.timedOut) {
            _out << " (given up: the tower still stood after " << _runTimeLimit << " s of game time)";
            code = 1;
        }
        _out << std::endl;
    }
    return code;
}

bool Bot::FindGame() {
    GameObject* managers = _scene.Find("Managers");
    GameObject* data = _scene.Find("DataManager");
    _managers = managers ? managers->GetComponent<Managers>() : nullptr;
    _data = data ? data->GetComponent<DataManager>() : nullptr;
    _tower = _managers ? _managers->TowerMng : nullptr;
    _ui = _managers ? _managers->uiTextManager() : nullptr;
    _rallyPoint = _tower ? _tower->SoldiersCenter : nullptr;
    const char* missing = [&]() -> const char* {
        if (!_managers) return "game controller \"Managers\"";
        if (!_data) return "record owner \"DataManager\"";
        if (!_tower || !_rallyPoint) return "tower or rally point";
        if (!_ui) return "interface \"UiTextManager\"";
        if (!_ui->SoldierSilverPrice || !_ui->AttackUpPriceText) return "price labels of the run screen";
        if (!_ui->RewardPanel || !_ui->StageResultText || !_ui->SilverResultText || !_ui->TotalGoldText)
            return "reward screen with its figures";
        return nullptr;
    }();
    if (missing) _err << "bot: the scene has no " << missing << std::endl;
    return !missing;
}

void Bot::CloseStartPanels() {
    for (int page = 0; page < kMaxTutorialPages && _scene.Find("TutorialPanel"); ++page) {
        if (!Press("TutorialNextBtn")) return;
    }
    if (_scene.Find("DailyRewardBtn")) Press("DailyRewardBtn");
    if (_scene.Find("DailyRewardPaenl")) Press("DailyCloseBtn");
    // Every fifth run end asks for a review, over the start button.
    if (_scene.Find("ReviewPanel")) Press("ReviewCloseBtn");
}

// From the sign-in panel when it shows (the first start), else from the settings panel; then waits for the
// answer, letting the game run meanwhile.
bool Bot::SignIn() {
    GameObject* loginManager = _scene.Find("LoginManager");
    auto* signIn = loginManager ? loginManager->GetComponent<GooglePlayManager>() : nullptr;
    if (!signIn) {
        _err << "bot: the scene has no sign-in object \"LoginManager\"" << std::endl;
        return false;
    }
    if (!signIn->LoginSuccess) {
        GameObject* panel = _scene.Find("LoginPanel");
        const bool pressed =
            panel ? Press("LoginBtn") : Press("SettingBtn") && Press("GoogleLoginBtn") && Press("CloseBtn");
        if (!pressed) return false;
    }
    if (!HeadlessRunner::Settle(_scene, [this] { Frame(); }) || !signIn->LoginSuccess) {
        _err << "bot: the sign-in failed (see above)" << std::endl;
        return false;
    }
    return true;
}

// Cheapest first, until nothing the gold pays for is left; then back to the main screen.
void Bot::SpendGold() {
    _refusedPurchases.clear();
    OpenPanel("soldier"); // the panel's card list shows the classes owned now
    Purchase purchase;
    for (int i = 0; i < kMaxPurchasesAtOnce && CheapestPurchase(purchase); ++i) {
        const int gold = _data->gameData->resource.gold;
        if (!Buy(purchase) || _data->gameData->resource.gold == gold) {
            _refusedPurchases.insert(purchase.card);
        } else if (purchase.card == Card(SoldierType::SoldierBuy)) {
            _saveFromLevel = _data->gameData->mart.level + kLevelsBetweenCards;
        }
    }
    SpendDiamonds();
    OpenPanel("");
}

// Random items with every hundred diamonds, until the shop refuses (every item at its highest level).
void Bot::SpendDiamonds() {
    OpenPanel("shop");
    GameObject* entry = _scene.Find("ShopItemBuy");
    Transform* button = entry ? entry->transform.Find("Button") : nullptr;
    Button* buy = button ? button->gameObject().GetComponent<Button>() : nullptr;
    for (int i = 0; buy && i < kMaxPurchasesAtOnce && _data->gameData->resource.diamond >= kRandomItemPrice;
         ++i) {
        const int diamonds = _data->gameData->resource.diamond;
        Press(*buy);
        if (_data->gameData->resource.diamond == diamonds) break;
    }
}

bool Bot::CheapestPurchase(Purchase& best) const {
    const Protocol::GameData& record = *_data->gameData;
    const int gold = record.resource.gold;
    bool found = false;
    auto consider = [&](const Purchase& p) {
        if (p.price > gold || _refusedPurchases.contains(p.card) || (found && p.price >= best.price)) return;
        best = p;
        found = true;
    };
    if (TableData::martData) {
        consider({Calculator::MartCalculator::GetMartPrice(record.mart.level, TableData::martData->price),
                  "upgrade", nullptr, "UpgradeTowerBtn"});
    }
    for (const auto& [type, soldier] : record.soldier) {
        const auto t = static_cast<SoldierType>(type);
        if (_managers->CheckExp(t) <= 0) continue; // the last level: cards raise nothing
        if (Button* card = Card(t))
            consider({_data->GetSoldierUpgradePrice(t), "soldier", card, "SoldierUpgradeBtn"});
    }
    if (static_cast<int>(record.soldier.size()) < kSoldierClasses) {
        Button* card = Card(SoldierType::SoldierBuy);
        if (record.mart.level >= _saveFromLevel && card && !_refusedPurchases.contains(card)) {
            found = false; // saving: only the random card
            consider({kRandomCardPrice, "soldier", card, "SoldierUpgradeBtn"});
            return found;
        }
        if (card) consider({kRandomCardPrice, "soldier", card, "SoldierUpgradeBtn"});
    }
    return found;
}

bool Bot::Buy(const Purchase& purchase) {
    OpenPanel(purchase.panel);
    if (purchase.card) Press(*purchase.card);
    return Press(purchase.button);
}

// Opens that menu panel with its tab, or closes the open one for "".
void Bot::OpenPanel(std::string_view panel) {
    static constexpr std::pair<std::string_view, std::string_view> kTabs[] = {
        {"upgrade", "UpgradeBtn"}, {"soldier", "SoldierBtn"}, {"status", "StatusBtn"}, {"shop", "ShopBtn"}};
    const std::string open = _ui->currentPanel();
    if (open == panel) return;
    for (const auto& [name, tab] : kTabs) {
        if (name == (panel.empty() ? std::string_view(open) : panel)) Press(tab);
    }
}

// The card of that type in the soldier panel's list; none while the list does not show it.
Button* Bot::Card(SoldierType type) const {
    if (!_ui->SlideContents) return nullptr;
    for (Transform* row : _ui->SlideContents->transform.children()) {
        for (Transform* cell : row->children()) {
            auto* slot = cell->gameObject().GetComponent<SoldierSlotScript>();
            if (slot && slot->soldierType == type) return cell->gameObject().GetComponent<Button>();
        }
    }
    return nullptr;
}

bool Bot::PlayRun(RunSummary& summary) {
    const int baseLevel = _data->gameData->mart.level;
    if (!Press("StageStartBtn")) return false;
    if (!_managers->stageStart) {
        _err << "bot: the start button started no run" << std::endl;
        return false;
    }
    _refusedSilver = -1;
    // Counted in frame time, which passes at the game's speed of 1 and even while the game stands still.
    const double started = _scene.time().unscaledTime;
    bool timedOut = false;
    while (!RewardShown()) {
        if (_scene.time().unscaledTime - started >= _runTimeLimit) {
            if (!GiveUp()) return false;
            timedOut = true;
            break;
        }
        Decide();
        Frame();
    }
    if (_steering) {
        _steering = false;
        _scene.input().SetKeyAxis({});
    }
    summary = Collect();
    summary.baseLevel = baseLevel;
    summary.timedOut = timedOut;
    if (!Press("GetRewardBtn")) return false;
    if (_managers->stageStart) {
        _err << "bot: collecting the reward did not end the run" << std::endl;
        return false;
    }
    return true;
}

void Bot::Decide() {
    KeepRallyPoint();
    const int silver = _data->gameData->resource.startGold;
    // A press the game refused changes nothing until the silver does.
    if (silver == _refusedSilver) return;
    _refusedSilver = -1;
    if (!Hire()) BuyAttack();
}

// True while the squad has room: then the silver is kept for the next hire.
bool Bot::Hire() {
    const int hired = _data->actorSoldierCount;
    if (hired >= _data->gameData->mart.population) return false;
    const int silver = _data->gameData->resource.startGold;
    const int price = Number(_ui->SoldierSilverPrice);
    if (price > 0 && silver >= price && Press("HireBtn") && _data->actorSoldierCount == hired) {
        _refusedSilver = silver;
    }
    return true;
}

// Bought once the squad is full: until then every soldier more is worth more than a harder hit.
void Bot::BuyAttack() {
    if (_tower->actorSoldiers.empty()) return;
    const int silver = _data->gameData->resource.startGold;
    const int price = Number(_ui->AttackUpPriceText);
    if (price <= 0 || silver < price) return;
    const int bought = _managers->activeAttackUpgradeValue;
    if (Press("AttackUpBtn") && _managers->activeAttackUpgradeValue == bought) _refusedSilver = silver;
}

// The squad stands and shoots; the stick is used only to bring a drifted rally point home.
void Bot::KeepRallyPoint() {
    const Vector2 home = TowerManager::kCenterPosition.xy();
    const Vector2 offset = home - _rallyPoint->transform.position().xy();
    const float distance = offset.magnitude();
    if (!_steering && distance > kDriftTolerance) _steering = true;
    if (!_steering) return;
    if (distance <= kHomeTolerance) {
        _steering = false;
        _scene.input().SetKeyAxis({});
        return;
    }
    _scene.input().SetKeyAxis(offset.normalized());
}

// The settings panel's run end, as a player who has had enough presses it.
bool Bot::GiveUp() {
    return Press("SettingBtn") && Press("StageEndBtn") && Press("StageEndOkBtn") && RewardShown();
}

bool Bot::RewardShown() const {
    return _ui->RewardPanel->activeInHierarchy();
}

// What the reward screen shows. The battle's last fixed step runs to its end after the tower's fall, so the
// record may move on a little past the figures the reward was paid on.
Bot::RunSummary Bot::Collect() const {
    RunSummary s;
    s.stage = Number(_ui->StageResultText);
    s.silver = Number(_ui->SilverResultText);
    s.gold = Number(_ui->TotalGoldText);
    for (const auto& [type, kills] : _data->dicMvpSoldier)
        s.kills += kills;
    return s;
}

// A tap on the active button of that name; false, with a message, when there is none to tap.
bool Bot::Press(std::string_view name) {
    GameObject* object = _scene.Find(name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button || !button->interactable) {
        _err << "bot: no active button \"" << name << "\" to press" << std::endl;
        return false;
    }
    Press(*button);
    return true;
}

void Bot::Press(Button& button) {
    button.Click();
    Frame();
}

void Bot::Frame() {
    _scene.Tick(HeadlessRunner::kFrameSeconds);
    if (_pacer) _pacer->Wait(HeadlessRunner::kFrameSeconds);
    if (_afterFrame) _afterFrame();
}

// The number a label shows; -1 when it shows none.
int Bot::Number(const Text* label) {
    int value = -1;
    if (!label) return value;
    const std::string& text = label->text;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : -1;
}

} // namespace fm
