#pragma once

#include <functional>
#include <string_view>

namespace fm {

// A rewarded-video advertising service: initialised once with the game's identifier, asked whether a
// placement is ready, then asked to show it. The result arrives later, on the game thread, exactly once per
// show: Finished when the player watched to the end (the only result that earns the reward), Skipped when
// the player closed it early, Failed when it could not be shown.
class RewardedAdService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    using ResultCallback = std::function<void(ShowResult)>;

    virtual ~RewardedAdService() = default;
    virtual void Initialize(std::string_view gameId) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual void Show(std::string_view placementId, ResultCallback onResult) = 0;
};

} // namespace fm
