#pragma once
// A skin bundle of the shop. Every bundle counts as owned; its members stay ids because the
// shop looks them up in its own skin database.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"

namespace game {

struct BundleSkinSo : BaseSo {
    static constexpr std::string_view kKind = "BundleSkinSo";

    RarityType rarityType = RarityType::BASIC;
    std::vector<std::string> memberSkinIds;  // in card order
};

template <class V>
void VisitFields(V& v, BundleSkinSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("rarityType", r.rarityType);
    v("memberSkinIds", r.memberSkinIds);
}

void from_json(const nlohmann::json& j, BundleSkinSo& r);
void to_json(nlohmann::json& j, const BundleSkinSo& r);

}  // namespace game
