#pragma once
// The state machines of the player's character model.

namespace content::animation {

void RegisterPlayerAnimatorControllers();

}  // namespace content::animation
