#pragma once
// One line of a dialogue; lives inside its dialogue group, has no id of its own.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/DialogueActorSo.h"
#include "game/core/records/LocLookup.h"
#include "game/core/records/LocText.h"
#include "game/core/records/RecordValues.h"

namespace game {

struct DialogueMatrix {
    static constexpr std::string_view kKind = "DialogueMatrix";

    const DialogueActorSo* actorSo = nullptr;
    std::string message;
    LocText messageLoc;
    bool showPhoto = false;
    bool leftActor = false;          // picture in the left slot, else the right one
    std::int32_t camIndex = 0;       // speech camera; range-checked by the dialogue
    std::int32_t photoIndex = 0;
    bool useOverrideTextColor = false;
    Color32 overrideTextColor;

    std::string Message() const { return LocLookup::Resolve(messageLoc, message); }
};

template <class V>
void VisitFields(V& v, DialogueMatrix& r) {
    v("actorSo", r.actorSo);
    v("message", r.message);
    v("messageLoc", r.messageLoc);
    v("showPhoto", r.showPhoto);
    v("leftActor", r.leftActor);
    v("camIndex", r.camIndex);
    v("photoIndex", r.photoIndex);
    v("useOverrideTextColor", r.useOverrideTextColor);
    v("overrideTextColor", r.overrideTextColor);
}

void from_json(const nlohmann::json& j, DialogueMatrix& r);
void to_json(nlohmann::json& j, const DialogueMatrix& r);

}  // namespace game
