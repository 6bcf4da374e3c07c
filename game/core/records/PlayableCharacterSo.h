/*
 * Holds the data of one playable character and lists its fields with their JSON keys, so one list
 * serves whichever visitor is passed in.
 */
#pragma once
// One of the six playable characters.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"

namespace game {

struct PlayableCharacterSo : BaseSo {
    static constexpr std::string_view kKind = "PlayableCharacterSo";

    std::string icon;  // sprite name
    std::string shortName;
    PlayableCharacters playableCharacterType = PlayableCharacters::BORVIK;
};

// A field left out here keeps its default, and RecordFieldReader logs its key as unknown.
template <class V>
void VisitFields(V& v, PlayableCharacterSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("icon", r.icon);
    v("shortName", r.shortName);
    v("playableCharacterType", r.playableCharacterType);
}

void from_json(const nlohmann::json& j, PlayableCharacterSo& r);
void to_json(nlohmann::json& j, const PlayableCharacterSo& r);

}  // namespace game
