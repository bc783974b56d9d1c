#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/RewardedAdService.h"

namespace fm {

namespace Protocol {
class GameData;
}

// The game's only contact with the rewarded-video service. A request shows the placement and remembers
// what to grant; the grant happens only when the service reports the video watched to the end. One
// request is remembered at a time: every new request forgets the previous one, and a granted request
// stays remembered until the next.
class AdsManager final : public Component {
public:
    using RecordAction = std::function<void(Protocol::GameData&)>;
    using Action = std::function<void()>;
    using FlagAction = std::function<void(bool)>;

    std::string gameId = "fablemoor-desktop"; // the game's identifier at the advertising service
    std::string myPlacementId = "rewardedVideo";
    RewardedAdService* service = nullptr; // set by the scene content; none means no video is ever ready

    // Initialises the service with the game's identifier.
    void Start() override;

    // Forgets the pending request.
    void InitData();
    // Grants rewardAction(gd); a request without a record grants nothing.
    void ShowRewardedAd(const std::string& tempTheme, RecordAction rewardAction, Protocol::GameData* gd);
    // Grants rewardAction().
    void ShowRewardedAd(const std::string& tempTheme, Action rewardAction);
    // Grants rewardAction1(), then rewardAction2(value2).
    void ShowRewardedAd(const std::string& tempTheme, Action rewardAction1, FlagAction rewardAction2,
                        bool value2);
    void HandleShowResult(RewardedAdService::ShowResult result);

private:
    // Steps 1 and 2 of every request: forget the previous one; true when the placement can be shown.
    bool BeginRequest();
    void Show();

    RecordAction _rewardAction1;
    FlagAction _rewardAction2;
    bool _value2 = false;
    Action _rewardActionNone1;
    Protocol::GameData* _gd = nullptr;
};

} // namespace fm
