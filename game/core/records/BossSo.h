#pragma once
// A boss; its id is what the boss id lists hold.
#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"
#include "game/core/records/RecordValues.h"

namespace game {

struct BossSo : BaseSo {
    static constexpr std::string_view kKind = "BossSo";

    FloatRange extraGemOnBeatBoss;  // gems, added to the default boss reward
};

template <class V>
void VisitFields(V& v, BossSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("extraGemOnBeatBoss", r.extraGemOnBeatBoss);
}

void from_json(const nlohmann::json& j, BossSo& r);
void to_json(nlohmann::json& j, const BossSo& r);

}  // namespace game
