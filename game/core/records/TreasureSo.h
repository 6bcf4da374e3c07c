#pragma once
// A treasure hidden in a level and carried to a checkpoint.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"

namespace game {

struct TreasureSo : BaseSo {
    static constexpr std::string_view kKind = "TreasureSo";

    std::string treasureIcon;   // sprite name
    std::string treasureModel;  // template name, shown in the level and the gallery
};

template <class V>
void VisitFields(V& v, TreasureSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("treasureIcon", r.treasureIcon);
    v("treasureModel", r.treasureModel);
}

void from_json(const nlohmann::json& j, TreasureSo& r);
void to_json(nlohmann::json& j, const TreasureSo& r);

}  // namespace game
