#pragma once
// Flesh hook: thrown where the stick aims, drags a hookable object back.
// Until its own behaviour comes it acts as every skill does: shown while active, nothing on use.
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLHook : public SKILLBase {};

}  // namespace game
