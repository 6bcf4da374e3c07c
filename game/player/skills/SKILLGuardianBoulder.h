#pragma once
// Guardian Boulder: rock armour that holds damage off while the player stands still.
// Until its own behaviour comes it acts as every skill does: shown while active, nothing on use.
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLGuardianBoulder : public SKILLBase {};

}  // namespace game
