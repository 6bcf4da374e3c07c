/*
 * Extends the base record with a picture name and two text colours, which VisitFields hands to a
 * visitor by name.
 */
#pragma once
// A speaker of dialogue lines.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BaseSo.h"
#include "game/core/records/RecordValues.h"

namespace game {

struct DialogueActorSo : BaseSo {
    static constexpr std::string_view kKind = "DialogueActorSo";

    std::string actorPhoto;  // sprite name
    Color32 nameColor;
    Color32 messageColor;
};

template <class V>
void VisitFields(V& v, DialogueActorSo& r) {
    // The cast selects the BaseSo overload; passing r itself would call this same function without
    // end.
    VisitFields(v, static_cast<BaseSo&>(r));
    v("actorPhoto", r.actorPhoto);
    v("nameColor", r.nameColor);
    v("messageColor", r.messageColor);
}

void from_json(const nlohmann::json& j, DialogueActorSo& r);
void to_json(nlohmann::json& j, const DialogueActorSo& r);

}  // namespace game
