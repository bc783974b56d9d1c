/*
 * Holds one pending reward and pays it out when the service's result comes back. Each
 * ShowRewardedAd overload goes through BeginRequest, fills its own callback members and calls
 * Show, whose callback ends in HandleShowResult. That method picks the grant by looking at which
 * members are filled, so the clearing at the start of a request keeps two forms from mixing.
 */
#include "game/services/AdsManager.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

namespace fm {

void AdsManager::Start() {
    if (service) service->Initialize(gameId);
}

void AdsManager::InitData() {
    _rewardAction1 = nullptr;
    _rewardAction2 = nullptr;
    _rewardActionNone1 = nullptr;
    _gd = nullptr;
    _value2 = false;
}

// Clears first, so even a request turned down as not ready drops the previous one.
bool AdsManager::BeginRequest() {
    InitData();
    return service && service->IsReady(myPlacementId);
}

void AdsManager::ShowRewardedAd(const std::string&, RecordAction rewardAction, Protocol::GameData* gd) {
    if (!BeginRequest()) return;
    _rewardAction1 = std::move(rewardAction);
    _gd = gd;
    Show();
}

void AdsManager::ShowRewardedAd(const std::string&, Action rewardAction) {
    if (!BeginRequest()) return;
    _rewardActionNone1 = std::move(rewardAction);
    Show();
}

void AdsManager::ShowRewardedAd(const std::string&, Action rewardAction1, FlagAction rewardAction2,
                                bool value2) {
    if (!BeginRequest()) return;
    _rewardActionNone1 = std::move(rewardAction1);
    _rewardAction2 = std::move(rewardAction2);
    _value2 = value2;
    Show();
}

void AdsManager::Show() {
    // The service needs no null check here, because callers arrive only after BeginRequest has
    // returned true.
    service->Show(myPlacementId, [this](RewardedAdService::ShowResult result) { HandleShowResult(result); });
}

void AdsManager::HandleShowResult(RewardedAdService::ShowResult result) {
    using Result = RewardedAdService::ShowResult;
    DebugLog& log = scene().log();
    switch (result) {
    case Result::Failed: log.Log(" =================== Ads fail"); return;
    case Result::Skipped: log.Log(" =================== Ads Skip"); return;
    case Result::Finished: break;
    }
    log.Log(" =================== Ads Success");
    // A record request with a null gd falls through to the two tests below, which find their
    // callbacks empty.
    if (_gd && _rewardAction1) {
        _rewardAction1(*_gd);
        return;
    }
    if (_rewardActionNone1) _rewardActionNone1();
    if (_rewardAction2) _rewardAction2(_value2);
}

} // namespace fm
