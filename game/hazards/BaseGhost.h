#pragma once
// Marks an entity as a ghost; it adds nothing to the entity.
#include "game/hazards/BASEEntity.h"

namespace game {

class BaseGhost : public BASEEntity {};

}  // namespace game
