#pragma once
// One phase of the Suster's fight: how many jump-and-throw and eight-direction attacks come
// before a bomb, the jumps and throws of each, the knife it throws, and the size of the
// eight-direction, landing-burst and obstacle-ring attacks.
#include <string>

#include "engine/core/Prefab.h"
#include "engine/support/Math.h"
#include "game/bosses/PhaseSetting.h"

namespace game {

struct SusterPhaseSetting : PhaseSetting {
    engine::Vec2 jumpThrowKnifeAttackDoneNeeded{0.0f, 0.0f};  // jump-and-throw attacks before an eight-direction one
    engine::Vec2 attack8DirKnifeDoneNeeded{0.0f, 0.0f};       // eight-direction attacks before a bomb
    engine::Vec2 jumpThrowKnifeAmount{0.0f, 0.0f};            // jumps per attack
    engine::Vec2 throwKnifeAmount{0.0f, 0.0f};                // throws after each landing
    engine::Vec2 throwKnifeDelay{0.0f, 0.0f};                 // seconds after each throw, whole seconds only
    std::string animationState;                               // the throw's animation state
    engine::Prefab throwKnifeTemplate;
    engine::Vec2 attack8DirDuration{0.0f, 0.0f};  // seconds the shooters fire
    int attack8DirAmount = 0;                     // shooters that fire
    int landingAoeKnifeAmount = 0;
    int circularObstacleLayerAmount = 0;
};

}  // namespace game
