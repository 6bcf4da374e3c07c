#pragma once
// Where a boss is in its fight; the per-frame dispatch picks the action operation by it.
#include <string_view>

namespace game {

enum class BossState { IDLE = 0, MOVING = 1, PREPAREATTACK = 2, ATTACKING = 3, STUNNED = 4, DEAD = 5, CHANGEPHASE = 6 };

std::string_view EnumName(BossState value);

}  // namespace game
