/*
 * Holds one tier's threshold, its life bonuses and two reward texts. Each text is a plain string
 * paired with a LocText, and the two methods resolve a pair on demand. VisitFields lists the
 * stored fields for reading and writing, not the resolved results.
 */
#pragma once
// One VIP tier.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"

namespace game {

struct VIPLevelSo : BaseSo {
    static constexpr std::string_view kKind = "VIPLevelSo";

    std::int32_t vipLevel = 0;
    // A threshold counted from zero, not the gap from the tier before, so tiers are compared with
    // the total directly.
    std::int64_t vipXpNeeded = 0;                // total VIP experience to reach the tier
    std::int64_t vipLifeMaxCapacity = 0;         // extra lives while the tier applies
    std::int32_t vipLifeRechargeTimeNeeded = 0;  // seconds taken off each recharge
    std::string otherUniqueReward;
    LocText otherUniqueRewardLoc;
    std::string otherUniqueRewardDesc;
    LocText otherUniqueRewardDescLoc;

    // The method differs from the field only in its first letter: the field is the raw text, the
    // method the resolved one.
    std::string OtherUniqueReward() const { return LocLookup::Resolve(otherUniqueRewardLoc, otherUniqueReward); }
    std::string OtherUniqueRewardDesc() const {
        return LocLookup::Resolve(otherUniqueRewardDescLoc, otherUniqueRewardDesc);
    }
};

template <class V>
void VisitFields(V& v, VIPLevelSo& r) {
    // Visits the base part through its own overload; without the cast the call would come back
    // here.
    VisitFields(v, static_cast<BaseSo&>(r));
    v("vipLevel", r.vipLevel);
    v("vipXpNeeded", r.vipXpNeeded);
    v("vipLifeMaxCapacity", r.vipLifeMaxCapacity);
    v("vipLifeRechargeTimeNeeded", r.vipLifeRechargeTimeNeeded);
    // Both halves of each text pair are visited, since a resolving method takes the two together.
    v("otherUniqueReward", r.otherUniqueReward);
    v("otherUniqueRewardLoc", r.otherUniqueRewardLoc);
    v("otherUniqueRewardDesc", r.otherUniqueRewardDesc);
    v("otherUniqueRewardDescLoc", r.otherUniqueRewardDescLoc);
}

void from_json(const nlohmann::json& j, VIPLevelSo& r);
void to_json(nlohmann::json& j, const VIPLevelSo& r);

}  // namespace game
