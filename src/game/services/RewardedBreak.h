#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RewardedAdService.h"

namespace fm {

class GameObject;
class Text;

// The desktop stand-in for a rewarded video: a short break over the game with a tip and a countdown.
// Like a video, it holds the game still while it shows and gives the time scale back when it ends. The
// countdown runs on unscaled time, so it also runs while the reward screen has stopped time. Waiting it out
// is Finished; the skip button is Skipped. It must sit on an object that stays
// active, since it counts down in its per-frame hook while the overlay shows.
class RewardedBreak final : public Component, public RewardedAdService {
public:
    static constexpr float kSeconds = 5.0f;

    GameObject* overlay = nullptr; // the break card; shown only while a break runs
    Text* tipText = nullptr;
    Text* countdownText = nullptr;
    std::vector<std::string> tips; // shown in turn, one per break

    void Initialize(std::string_view) override {}
    // Ready while no break is running and there is a card to show.
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId, ResultCallback onResult) override;
    // The skip button.
    void Skip();
    void Update() override;

    bool showing() const { return static_cast<bool>(_onResult); }
    float remaining() const { return _remaining; }

private:
    void ShowCountdown();
    void Finish(ShowResult result);

    ResultCallback _onResult;
    float _remaining = 0.0f;
    float _resumeTimeScale = 1.0f;
    size_t _nextTip = 0;
};

} // namespace fm
