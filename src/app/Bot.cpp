#include "app/Bot.h"

#include <charconv>
#include <ostream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/UiTextManager.h"

#include "app/FramePacer.h"
#include "app/HeadlessRunner.h"

namespace fm {

namespace {

// The rally point is steered home once it stands this far from where a run puts it, and released within
// the second distance: near the tower the whole squad covers every side the monsters come from.
constexpr float kDriftTolerance = 0.5f;
constexpr float kHomeTolerance = 0.05f;
// Base upgrades bought in one go at most; the gold runs out long before.
constexpr int kMaxUpgradesAtOnce = 1000;

} // namespace

Bot::Bot(Scene& scene, std::ostream& out, std::ostream& err, float runTimeLimit)
    : _scene(scene), _out(out), _err(err), _runTimeLimit(runTimeLimit) {}

int Bot::Play(int runs) {
    Frame(); // the game's start-up runs in the first frame
    if (!FindGame()) return 1;
    int code = 0;
    for (int run = 1; run <= runs; ++run) {
        UpgradeBase();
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

// Every upgrade the gold pays for, cheapest first: the price only grows with the level.
void Bot::UpgradeBase() {
    for (int i = 0; i < kMaxUpgradesAtOnce; ++i) {
        const int level = _data->gameData->mart.level;
        if (!Press("UpgradeBtn") || _data->gameData->mart.level == level) return;
    }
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
    const float started = _scene.time().unscaledTime;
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
    button->Click();
    Frame();
    return true;
}

void Bot::Frame() {
    _scene.Tick(HeadlessRunner::kFrameSeconds);
    if (_pacer) _pacer->Wait(HeadlessRunner::kFrameSeconds);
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
