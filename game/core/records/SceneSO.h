/*
 * Adds a scene name to the base record and lists it for the shared field visitor.
 */
#pragma once
// A scene that the game switches to.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"

namespace game {

struct SceneSO : BaseSo {
    static constexpr std::string_view kKind = "SceneSO";

    std::string sceneName;
};

template <class V>
void VisitFields(V& v, SceneSO& r) {
    // The cast selects the BaseSo overload; without it this call would pick itself and recurse
    // without end.
    VisitFields(v, static_cast<BaseSo&>(r));
    v("sceneName", r.sceneName);
}

void from_json(const nlohmann::json& j, SceneSO& r);
void to_json(nlohmann::json& j, const SceneSO& r);

}  // namespace game
