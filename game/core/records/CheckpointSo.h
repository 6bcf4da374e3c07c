#pragma once
// One checkpoint, that is one area of a level.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"
#include "game/core/records/RecordValues.h"

namespace game {

struct CheckpointSo : BaseSo {
    static constexpr std::string_view kKind = "CheckpointSo";

    std::string linkVideoWalkthrough;          // empty: the area has no walkthrough button
    std::string linkVideoTreasureWalkthrough;
    std::int64_t basicWtPrice = 0;             // gems
    std::int64_t treasureWtPrice = 0;          // gems
    FloatRange extraGemThisCp;                 // gems
};

template <class V>
void VisitFields(V& v, CheckpointSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("linkVideoWalkthrough", r.linkVideoWalkthrough);
    v("linkVideoTreasureWalkthrough", r.linkVideoTreasureWalkthrough);
    v("basicWtPrice", r.basicWtPrice);
    v("treasureWtPrice", r.treasureWtPrice);
    v("extraGemThisCp", r.extraGemThisCp);
}

void from_json(const nlohmann::json& j, CheckpointSo& r);
void to_json(nlohmann::json& j, const CheckpointSo& r);

}  // namespace game
