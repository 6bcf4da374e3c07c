#pragma once
// A kind of deadly obstacle: how it kills and how the camera shakes.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"

namespace game {

struct ObstacleSo : BaseSo {
    static constexpr std::string_view kKind = "ObstacleSo";

    std::string icon;      // sprite name
    std::string deathMsg;  // fallback of deathMsgLoc
    LocText deathMsgLoc;
    std::string deathVfx;  // template name, spawned on the dead player
    std::string deathMat;  // material name, put on the dead player
    float camShakeFrequency = 0.0f;
    float camShakeAmplitude = 0.0f;
    float camShakeDuration = 0.0f;  // seconds
};

template <class V>
void VisitFields(V& v, ObstacleSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("icon", r.icon);
    v("deathMsg", r.deathMsg);
    v("deathMsgLoc", r.deathMsgLoc);
    v("deathVfx", r.deathVfx);
    v("deathMat", r.deathMat);
    v("camShakeFrequency", r.camShakeFrequency);
    v("camShakeAmplitude", r.camShakeAmplitude);
    v("camShakeDuration", r.camShakeDuration);
}

void from_json(const nlohmann::json& j, ObstacleSo& r);
void to_json(nlohmann::json& j, const ObstacleSo& r);

}  // namespace game
