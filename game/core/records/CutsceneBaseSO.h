#pragma once
// A cutscene played in a scene of its own.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"

namespace game {

struct CutsceneBaseSO : BaseSo {
    static constexpr std::string_view kKind = "CutsceneBaseSO";

    std::string cutscene_SceneName;  // unloaded when the cutscene ends
    bool skipableCutscene = false;
    double skipSecond = 0.0;
};

template <class V>
void VisitFields(V& v, CutsceneBaseSO& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("cutscene_SceneName", r.cutscene_SceneName);
    v("skipableCutscene", r.skipableCutscene);
    v("skipSecond", r.skipSecond);
}

void from_json(const nlohmann::json& j, CutsceneBaseSO& r);
void to_json(nlohmann::json& j, const CutsceneBaseSO& r);

}  // namespace game
