#pragma once
// A designer-made data record with a unique id. Saved progress names records by this id.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/LocLookup.h"
#include "game/core/records/LocText.h"
#include "game/core/records/RecordBase.h"

namespace game {

struct BaseSo : RecordBase {
    static constexpr std::string_view kKind = "BaseSo";

    std::string id;
    std::string name;
    bool holdForNextUpdate = false;
    LocText nameLoc;

    // Localized name; the plain `name` when the tables give nothing.
    std::string Name() const { return LocLookup::Resolve(nameLoc, name); }
};

template <class V>
void VisitFields(V& v, BaseSo& r) {
    v("id", r.id);
    v("name", r.name);
    v("holdForNextUpdate", r.holdForNextUpdate);
    v("nameLoc", r.nameLoc);
}

// Plain fields only: references stay none (the record database resolves them).
void from_json(const nlohmann::json& j, BaseSo& r);
void to_json(nlohmann::json& j, const BaseSo& r);

}  // namespace game
