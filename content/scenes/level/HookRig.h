#pragma once
// The two hook skills' parts on the player: for each a hook with its trigger and chain under
// the skill's own visuals, a rest point at hand height, and a range end on the aiming pivot so
// that the hook flies where the stick aims. The aiming stick gains its cancel area, shown while
// the stick is held, so the indicator turns with the stick.
#include "content/scenes/level/PlayerActionHud.h"
#include "engine/core/GameObject.h"
#include "game/player/skills/SKILLGrapplingHook.h"
#include "game/player/skills/SKILLHook.h"
#include "game/player/skills/SKILLJoystick.h"

namespace content::scenes::level {

inline constexpr float kHookSpeed = 20.0f;
inline constexpr float kHookRange = 10.0f;
inline constexpr float kGrapplePullSpeed = 12.0f;

void RigHookSkills(engine::GameObject& player, const PlayerActionHud& hud, game::SKILLJoystick& stick,
                   game::SKILLHook& hook, game::SKILLGrapplingHook& grapple);

}  // namespace content::scenes::level
