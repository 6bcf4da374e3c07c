#pragma once
// Leap: jumps the player in an arc to a point ahead.
// Until its own behaviour comes it acts as every skill does: shown while active, nothing on use.
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLLeap : public SKILLBase {};

}  // namespace game
