#pragma once
// What the player of a level does besides walking: health and death, the use button and the
// use key, carrying treasure, and the skill holder with the six skills and the aiming stick,
// wired to the controls of the HUD.
#include "content/scenes/level/PlayerActionHud.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/input/Input.h"
#include "game/core/records/SkillSo.h"

namespace content::scenes::level {

struct PlayerActionSettings {
    float testDamage = 15.0f;                // what the designer's test damage takes
    const game::SkillSo* skill = nullptr;    // the area's skill until checkpoints set it
    engine::KeyCode interactKey = engine::KeyCode::E;
    engine::KeyCode skillKey = engine::KeyCode::Q;
    float interactRadius = 1.5f;
};

// Adds the parts to the rig's player before it is switched on, so the hub finds them.
void AddPlayerActions(const PlayerRig& rig, const PlayerActionHud& hud, const PlayerActionSettings& settings);

}  // namespace content::scenes::level
