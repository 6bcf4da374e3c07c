#pragma once
// The looks and reach of the four button skills on a level's player: the rock armour and
// gauntlet, the vision and its area, the leap's model and trail, and the flash's marker,
// trail and portals. Where a leap lands is the level's to say (`leapTargetPoint`).
#include "engine/core/GameObject.h"
#include "game/player/PlayerSkill.h"

namespace content::scenes::level {

inline constexpr const char* kRockArmor = "RockArmor";
inline constexpr float kVisionRadius = 6.0f;     // units around the player
inline constexpr float kVisionSeconds = 3.0f;
inline constexpr float kLeapSeconds = 0.6f;
inline constexpr float kLeapHeight = 2.0f;

void AddSkillVisuals(engine::GameObject& player, const game::PlayerSkill& holder);

}  // namespace content::scenes::level
