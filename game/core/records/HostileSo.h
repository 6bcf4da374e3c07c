#pragma once
// Tuning of a hostile creature; a creature naming one copies these on its first frame.
#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"

namespace game {

struct HostileSo : BaseSo {
    static constexpr std::string_view kKind = "HostileSo";

    float checkRange = 0.0f;  // units: notices the player (a shooter's firing range)
    float moveSpeed = 0.0f;   // units per second
    float outRange = 0.0f;    // units: a chaser gives up beyond it
    float attackDelay = 0.0f;
};

template <class V>
void VisitFields(V& v, HostileSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("checkRange", r.checkRange);
    v("moveSpeed", r.moveSpeed);
    v("outRange", r.outRange);
    v("attackDelay", r.attackDelay);
}

void from_json(const nlohmann::json& j, HostileSo& r);
void to_json(nlohmann::json& j, const HostileSo& r);

}  // namespace game
