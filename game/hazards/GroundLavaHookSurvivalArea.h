#pragma once
// Survival area of falling fire lamps and a water bowl that circles a pivot (carried by a
// crow): the player hooks the bowl, pulls it in and so puts out every burning fire.
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/hazards/BaseSurvivalArea.h"
#include "game/hazards/CrowFlyingTag.h"
#include "game/services/ConstantMotion.h"

namespace game {

struct GroundLavaHookSetting : BaseSurvivalAreaDifSetting {
    engine::Vec2 backAndForthRandomTimeWaterBowl{3.0f, 3.0f};  // seconds between reversals of the circling
    engine::Vec2 spawnLavaDelay{2.0f, 2.0f};                   // seconds between fire lamps
    engine::Vec2 waterBowlSpeed{30.0f, 30.0f};                 // degrees per second
    engine::Vec2 waterBowlRange{3.0f, 3.0f};                   // circling radius
};

class GroundLavaHookSurvivalArea : public BaseSurvivalArea {
public:
    static constexpr float kRangeTweenTime = 0.1f;

    engine::Ref<engine::GameObject> obstacleParent;  // the fire-lamp pool
    engine::Prefab lavaObj;                          // an ObstacleLampDropFire
    engine::Ref<engine::ParticleEffect> waterVfx;
    const engine::AudioClip* waterSplashSfx1 = nullptr;
    const engine::AudioClip* waterSplashSfx2 = nullptr;
    engine::Vec2 delaySpawnNewWaterBowlTime{1.0f, 1.0f};
    engine::Ref<engine::GameObject> waterBowlObj;
    engine::Ref<engine::GameObject> waterBowlPivotParent;
    engine::Ref<CrowFlyingTag> crowFlyingTag;  // may be empty
    std::vector<GroundLavaHookSetting> difSetting;
    engine::Vec2 spawnLavaDelay{0.0f, 0.0f};
    engine::Vec2 backAndForthRandomTimeWaterBowl{0.0f, 0.0f};
    engine::Vec2 waterBowlSpeed{0.0f, 0.0f};
    engine::Vec2 waterBowlRange{0.0f, 0.0f};
    bool waterBowlIsHooked = false;
    engine::Ref<Rotate> rotateScript;  // on the pivot

    void OnCreate() override;
    void OnFirstFrame() override;
    void LogicGameplay() override;
    void OnChangeDifSetting() override;
    void OnDone() override;
    void ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting) override;

    // Starts one more loop that reverses the circling at random times.
    void ChangeRotation();
    // Starts the fire-lamp loop.
    void SpawnNewLava();
    void SetWaterBowlRange();
    void SetWaterBowlSpeed();
    // Bound to the bowl's hook: it leaves its pivot for the hook.
    void OnWaterBowlHooked();
    // Bound to the bowl's arrival at the player: the burning fires go out and the bowl comes back later.
    void OnExtinguishLava();

private:
    engine::Routine ReverseAfterWait();
    engine::Routine LampLoop();
    engine::Routine BowlReturn();

    // Where the bowl sits under its pivot, taken at creation; it goes back there after each delivery.
    engine::Vec3 bowlStartLocalPosition_{0.0f, 0.0f, 0.0f};
};

}  // namespace game
