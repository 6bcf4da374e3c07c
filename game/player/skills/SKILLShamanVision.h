#pragma once
// Shaman Vision: shows, for a while, what is otherwise hidden.
// Until its own behaviour comes it acts as every skill does: shown while active, nothing on use.
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLShamanVision : public SKILLBase {};

}  // namespace game
