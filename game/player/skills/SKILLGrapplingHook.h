#pragma once
// Grappling hook: thrown where the stick aims, pulls the player to the hooked spot.
// Until its own behaviour comes it acts as every skill does: shown while active, nothing on use.
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLGrapplingHook : public SKILLBase {};

}  // namespace game
