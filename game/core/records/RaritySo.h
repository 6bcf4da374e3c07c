/*
 * Describes a skin rarity by colour, card frame and type, and visits these after the base fields.
 */
#pragma once
// One rarity of skins.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"
#include "game/core/records/RecordValues.h"

namespace game {

struct RaritySo : BaseSo {
    static constexpr std::string_view kKind = "RaritySo";

    Color32 rarityColor;
    std::string rarityFrame;  // sprite name of the skin card frame
    // A file may give a name or a number; a number with no named value is kept, so range-check
    // before indexing with it.
    RarityType rarityType = RarityType::BASIC;
};

template <class V>
void VisitFields(V& v, RaritySo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("rarityColor", r.rarityColor);
    v("rarityFrame", r.rarityFrame);
    v("rarityType", r.rarityType);
}

void from_json(const nlohmann::json& j, RaritySo& r);
void to_json(nlohmann::json& j, const RaritySo& r);

}  // namespace game
