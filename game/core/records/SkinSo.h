/*
 * Describes a skin by its look, its wearer and how it is unlocked, with plain values and asset
 * names only. VisitFields carries the fields to and from JSON, and the one method resolves the
 * text of the special unlock condition when asked.
 */
#pragma once
// A skin of one playable character.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"

namespace game {

struct SkinSo : BaseSo {
    static constexpr std::string_view kKind = "SkinSo";

    std::string desc;
    RarityType rarityType = RarityType::BASIC;
    std::string itemIcon;   // sprite name of the skin card
    std::string skinModel;  // mesh name
    std::string skinMat;    // material name
    PlayableCharacters skinCharacterWearer = PlayableCharacters::BORVIK;
    std::string specialUnlockCaseDesc;
    LocText specialUnlockCaseDescLoc;
    bool canUseGemToUnlock = false;
    std::int64_t gemPrice = 0;

    // Passes the localized reference and the plain text together and stores nothing, so each call
    // resolves the text anew.
    std::string SpecialUnlockCaseDesc() const {
        return LocLookup::Resolve(specialUnlockCaseDescLoc, specialUnlockCaseDesc);
    }
};

template <class V>
void VisitFields(V& v, SkinSo& r) {
    VisitFields(v, static_cast<BaseSo&>(r));
    v("desc", r.desc);
    // The writer puts an enum out by its name, or as its number when EnumName returns an empty
    // one.
    v("rarityType", r.rarityType);
    v("itemIcon", r.itemIcon);
    v("skinModel", r.skinModel);
    v("skinMat", r.skinMat);
    v("skinCharacterWearer", r.skinCharacterWearer);
    // Text and its Loc partner are separate keys; both must be visited for SpecialUnlockCaseDesc
    // to have its two inputs after loading.
    v("specialUnlockCaseDesc", r.specialUnlockCaseDesc);
    v("specialUnlockCaseDescLoc", r.specialUnlockCaseDescLoc);
    v("canUseGemToUnlock", r.canUseGemToUnlock);
    v("gemPrice", r.gemPrice);
}

void from_json(const nlohmann::json& j, SkinSo& r);
void to_json(nlohmann::json& j, const SkinSo& r);

}  // namespace game
