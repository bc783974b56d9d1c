#pragma once

#include <functional>
#include <iosfwd>
#include <set>
#include <string_view>
#include <utility>

#include "game/data/Enums.h"

namespace fm {

class Button;
class DataManager;
class FramePacer;
class GameObject;
class Managers;
class Scene;
class Text;
class TowerManager;
class UiTextManager;

// The automation mode's player: plays whole runs on a loaded game scene through the buttons a player
// presses, in frames of the headless frame time. Between runs it spends its gold through the menu panels,
// always on the cheapest purchase it can make: a base upgrade, a card of a class it owns, or the random
// card while some class is still missing, so its squads come to use every class; in a run it
// hires whenever silver and population allow, buys the attack upgrade once the squad is full, keeps the
// rally point where the squad stands and shoots, and collects the reward when the tower falls. It reads
// the record and the run state from the game's objects, found by name.
class Bot {
public:
    // Seconds of frame time (game time at the speed of 1) after which a run is given up. No run lasts near
    // this long; reaching it means the run never ended by itself.
    static constexpr float kRunTimeLimit = 3600.0f;

    struct RunSummary {
        int stage = 0;
        int kills = 0;
        int silver = 0;    // left when the run ended
        int gold = 0;      // what the run paid
        int baseLevel = 0; // the base level the run was played with
        bool timedOut = false;
    };

    Bot(Scene& scene, std::ostream& out, std::ostream& err, float runTimeLimit = kRunTimeLimit);

    // Plays that many runs and prints one line each. 0 when every run ended with the tower's fall, 1 when
    // a run hit the time limit or the scene lacked a control the bot needs.
    int Play(int runs);
    // With a pacer the frames run in real time (for sound played on a device); none by default.
    void SetPacer(FramePacer* pacer) { _pacer = pacer; }
    // The bot signs in first, as a player would, so its runs write the cloud save.
    void SetSignIn(bool signIn) { _signIn = signIn; }
    // Called after every frame the bot plays, e.g. by a benchmark that watches the play.
    void SetAfterFrame(std::function<void()> afterFrame) { _afterFrame = std::move(afterFrame); }

private:
    bool FindGame();
    bool SignIn();
    bool PlayRun(RunSummary& summary);
    // A purchase between runs: what it costs and how to make it.
    struct Purchase {
        int price;
        std::string_view panel; // the menu panel it is made in
        Button* card;           // the soldier card to choose first, or none
        std::string_view button;
    };
    // What a player meets on the main screen: the tutorial to page through, the day's reward to claim, and
    // every fifth run end the review prompt to close.
    void CloseStartPanels();
    void SpendGold();
    void SpendDiamonds();
    bool CheapestPurchase(Purchase& best) const;
    bool Buy(const Purchase& purchase);
    void OpenPanel(std::string_view panel);
    Button* Card(SoldierType type) const;
    // One frame's decisions in a run.
    void Decide();
    bool Hire();
    void BuyAttack();
    void KeepRallyPoint();
    bool GiveUp();
    bool RewardShown() const;
    RunSummary Collect() const;
    bool Press(std::string_view name);
    void Press(Button& button);
    void Frame();
    static int Number(const Text* label);

    Scene& _scene;
    std::ostream& _out;
    std::ostream& _err;
    float _runTimeLimit;
    Managers* _managers = nullptr;
    DataManager* _data = nullptr;
    TowerManager* _tower = nullptr;
    UiTextManager* _ui = nullptr;
    GameObject* _rallyPoint = nullptr;
    bool _steering = false;
    int _refusedSilver = -1;                   // the silver at a press the game refused
    int _saveFromLevel;                        // the base level from which gold is saved for the random card
    std::set<const Button*> _refusedPurchases; // between runs: the cards (none: the base) the game refused
    FramePacer* _pacer = nullptr;
    bool _signIn = false;
    std::function<void()> _afterFrame;
};

} // namespace fm
