/*
 * Turns a boss state into the text of its enumerator, with a fallback for values outside the enum.
 */
#include "game/bosses/BossState.h"

namespace game {

std::string_view EnumName(BossState value) {
    switch (value) {
        case BossState::IDLE: return "IDLE";
        case BossState::MOVING: return "MOVING";
        case BossState::PREPAREATTACK: return "PREPAREATTACK";
        case BossState::ATTACKING: return "ATTACKING";
        case BossState::STUNNED: return "STUNNED";
        case BossState::DEAD: return "DEAD";
        case BossState::CHANGEPHASE: return "CHANGEPHASE";
    }
    // Reached by a number cast from outside 0 to 6, such as 7.
    return "UNKNOWN";
}

}  // namespace game
