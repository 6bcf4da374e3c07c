#pragma once
// A database record: a set of records by id (the skin database, the bundle database).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/RecordBase.h"
#include "game/core/records/RecordDictionary.h"

namespace game {

struct BaseDatabaseSo : RecordBase {
    static constexpr std::string_view kKind = "BaseDatabaseSo";

    // The asset's own name: how scenes name this database. Not an id of the id lists.
    std::string id;
    // Written in data as the list of the member ids, in order.
    RecordDictionary baseItemList;
    std::string filterAsset;
    std::string assetPath;
};

template <class V>
void VisitFields(V& v, BaseDatabaseSo& r) {
    v("id", r.id);
    v("baseItemList", r.baseItemList);
    v("filterAsset", r.filterAsset);
    v("assetPath", r.assetPath);
}

// Plain fields only: baseItemList stays empty (the record database fills it).
void from_json(const nlohmann::json& j, BaseDatabaseSo& r);
void to_json(nlohmann::json& j, const BaseDatabaseSo& r);

}  // namespace game
