#pragma once
// Designer references to records, by id; a missing id is logged and reads as none.
#include <string>
#include <vector>

#include "engine/support/Log.h"
#include "game/core/records/RecordDatabase.h"

namespace content {

template <class T>
const T* Rec(const std::string& id) {
    const T* r = game::RecordDatabase::Main().Find<T>(id);
    if (r == nullptr) engine::Log::Warning("content: no " + std::string(T::kKind) + " \"" + id + "\"");
    return r;
}

template <class T>
std::vector<const T*> Recs(const std::vector<std::string>& ids) {
    std::vector<const T*> out;
    for (const auto& id : ids)
        if (const T* r = Rec<T>(id)) out.push_back(r);
    return out;
}

}  // namespace content
