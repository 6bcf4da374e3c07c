#pragma once
// One phase of the Si Manis fight: the ranges its attacks draw from while the phase holds.
// Every range is (low, high), both ends drawn.
#include "engine/support/Math.h"
#include "game/bosses/PhaseSetting.h"

namespace game {

struct SiManisPhaseSetting : PhaseSetting {
    engine::Vec2 obstacleChasingSpeed{0.0f, 0.0f};            // units per second of the chaser
    engine::Vec2 obstacleChasingHookTargetSpeed{0.0f, 0.0f};  // patrol speed of the hook target
    engine::Vec2 obstacleBulletSpeed{0.0f, 0.0f};             // units per second of the thrown rose
    engine::Vec2 fireBucketWaterAttackDuration{0.0f, 0.0f};   // seconds the survival area runs
    engine::Vec2 safeGroundAmount{0.0f, 0.0f};                // platforms per tide, cut to a whole number
    engine::Vec2 attackDeathWaterTideNeededVect2{0.0f, 0.0f}; // tides per water-tide attack
    engine::Vec2 delayBeforeWaterTide{0.0f, 0.0f};            // seconds of warning
    engine::Vec2 waterTideDuration{0.0f, 0.0f};               // seconds the water stays up
    engine::Vec2 flyOffsetRange{0.0f, 0.0f};                  // units from the pivot while circling
    engine::Vec2 backAndForthDelayDuration{0.0f, 0.0f};       // seconds between reversals of the circling
    engine::Vec2 delayBetweenSpawnElectricObj{0.0f, 0.0f};    // seconds
    engine::Vec2 electricObjAmount{0.0f, 0.0f};               // per electric fly, cut to a whole number
    // Named like the lava-and-hook area's own settings; the area runs with its own.
    engine::Vec2 backAndForthRandomTimeWaterBowl{0.0f, 0.0f};
    engine::Vec2 spawnLavaDelay{0.0f, 0.0f};
    engine::Vec2 waterBowlSpeed{0.0f, 0.0f};
    engine::Vec2 waterBowlRange{0.0f, 0.0f};
};

}  // namespace game
