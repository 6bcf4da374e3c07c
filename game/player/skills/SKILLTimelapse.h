#pragma once
// Chrono Flash: sends the player back to where it was a moment ago.
// Until its own behaviour comes it acts as every skill does: shown while active, nothing on use.
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLTimelapse : public SKILLBase {};

}  // namespace game
