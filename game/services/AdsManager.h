#pragma once
// The rewarded advertisements of the game: starts the advertising service with the build's
// service key and user id and, once it is up, the three placements in order (gem chain,
// walkthrough videos, life refill). Persistent singleton of the base scene; the placements
// are components on its object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "game/services/BaseAdRewarded.h"

namespace game {

class AdsManager : public engine::Component {
public:
    static inline engine::Ref<AdsManager> Instance;

    engine::Ref<BaseAdRewarded> adRwdChainGem;
    engine::Ref<BaseAdRewarded> adRwdWalkthrough;
    engine::Ref<BaseAdRewarded> adRwdRefillLife;

    // Settings of the build (engine/ads/AdSettings.h), handed to the service and never logged.
    std::string serviceKey;
    std::string userId;

    void OnCreate() override;      // singleton rule
    void OnFirstFrame() override;  // starts the service

private:
    void OnServiceInitialized();
    // Logs placements that are missing, share a unit or still have the placeholder unit.
    void ReportPlacementUnits() const;

    engine::ScopedListener initialized_;
};

}  // namespace game
