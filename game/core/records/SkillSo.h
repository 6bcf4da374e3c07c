/*
 * Holds one skill's settings as plain data on top of the base record. VisitFields names each field
 * once for reading and writing alike, so a field missing there is neither loaded nor saved.
 */
#pragma once
// One of the six skills.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"

namespace game {

struct SkillSo : BaseSo {
    static constexpr std::string_view kKind = "SkillSo";

    BasicSkills skillEnum = BasicSkills::GUARDIAN_BOULDER;
    float skillCooldownDuration = 0.0f;  // seconds
    std::string skillIcon;               // sprite name
    bool canUseHotkey = false;
    bool useJoystickIndicatorSkill = false;  // aimed with the aiming stick
};

template <class V>
void VisitFields(V& v, SkillSo& r) {
    // Base fields go first, and the cast keeps this from calling itself.
    VisitFields(v, static_cast<BaseSo&>(r));
    // The quoted names are the JSON keys, so changing one changes the data format, while renaming
    // only the member does not.
    v("skillEnum", r.skillEnum);
    v("skillCooldownDuration", r.skillCooldownDuration);
    v("skillIcon", r.skillIcon);
    v("canUseHotkey", r.canUseHotkey);
    v("useJoystickIndicatorSkill", r.useJoystickIndicatorSkill);
}

void from_json(const nlohmann::json& j, SkillSo& r);
void to_json(nlohmann::json& j, const SkillSo& r);

}  // namespace game
