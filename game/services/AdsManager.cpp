/*
 * Starts the advertising service and then the placements, in two stages. The first frame reports
 * doubtful placement settings, subscribes to the service's start and launches it; the service's
 * signal then initializes the placements that are set. Only the instance that holds the singleton
 * gets past the first check, so a duplicate neither starts the service nor subscribes.
 */
#include "game/services/AdsManager.h"

#include <array>
#include <utility>

#include "engine/ads/AdService.h"
#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/core/PersistentSingleton.h"

namespace game {
namespace {

struct Placement {
    const char* name;
    BaseAdRewarded* ad;
};

}  // namespace

void AdsManager::OnCreate() { ClaimPersistentInstance(Instance, *this); }

void AdsManager::OnFirstFrame() {
    if (Instance.Get() != this) return;  // a duplicate on its way out
    ReportPlacementUnits();
    engine::AdService* service = engine::AdService::Current();
    if (service == nullptr) {
        engine::Log::Warning("AdsManager: no advertising service; rewarded advertisements are off");
        return;
    }
    // Subscribed before Initialize is called, so a signal raised during that call is not missed.
    // The key and user id are likewise handed over before the start.
    initialized_ = engine::ScopedListener(this, nullptr, service->onInitialized, &AdsManager::OnServiceInitialized);
    service->SetServiceKey(serviceKey);
    service->SetUserId(userId);
    service->Initialize();
}

void AdsManager::OnServiceInitialized() {
    // Once: a later start of the service must not subscribe the placements again.
    initialized_.Reset();
    for (const engine::Ref<BaseAdRewarded>& ad : {adRwdChainGem, adRwdWalkthrough, adRwdRefillLife})
        if (BaseAdRewarded* placement = ad.Get()) placement->InitializeRewardedAds();
}

void AdsManager::ReportPlacementUnits() const {
    const std::array<Placement, 3> placements{{{"adRwdChainGem", adRwdChainGem.Get()},
                                               {"adRwdWalkthrough", adRwdWalkthrough.Get()},
                                               {"adRwdRefillLife", adRwdRefillLife.Get()}}};
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (p.ad == nullptr) {
            engine::Log::Warning(std::string("AdsManager: ") + p.name + " is not set; that offer shows nothing");
            continue;
        }
        if (p.ad->adUnitId == BaseAd::kPlaceholderAdUnitId || p.ad->adUnitId.empty())
            engine::Log::Warning(std::string("AdsManager: ") + p.name + " has no ad unit of its own (placeholder id)");
        // Compares only with earlier placements, so a sharing pair is reported once: three
        // placements on one unit give three warnings, for the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = 0; j < i; ++j) {
            const Placement& other = placements[j];
            if (other.ad != nullptr && other.ad->adUnitId == p.ad->adUnitId)
                engine::Log::Warning(std::string("AdsManager: ") + other.name + " and " + p.name +
                                     " share one ad unit; each pays only the rewards of its own shows");
        }
    }
}

}  // namespace game
