/*
 * Runs the area on the ranges of the current difficulty step, which ChangeDifSetting copies into
 * fields that the routines read on every round. Two endless chains, one reversing the circling and
 * one dropping lamps, each start their successor as they end. The bowl has its own cycle:
 * OnWaterBowlHooked frees it from the pivot, OnExtinguishLava puts out the fires and hides it, and
 * BowlReturn brings it back. waterBowlIsHooked keeps step changes from moving the bowl while it is
 * off its pivot.
 */
#include "game/hazards/GroundLavaHookSurvivalArea.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/tween/Tween.h"
#include "game/hazards/ObstacleLampDropFire.h"
#include "game/services/AudioManager.h"
#include "game/services/UtilityCode.h"

namespace game {

void GroundLavaHookSurvivalArea::OnCreate() {
    // Taken before SetWaterBowlRange shifts the bowl's z or the hook takes it off the pivot.
    if (engine::GameObject* bowl = waterBowlObj.Get()) bowlStartLocalPosition_ = bowl->transform().localPosition;
}

void GroundLavaHookSurvivalArea::OnFirstFrame() {
    BaseSurvivalArea::OnFirstFrame();
    difSettingLength = static_cast<int>(difSetting.size());
    ApplyCurrentStep(difSetting);
    // Without a step there are no waits: the loops would run every frame.
    if (difSettingLength > 0) ChangeRotation();
}


void GroundLavaHookSurvivalArea::LogicGameplay() {
    BaseSurvivalArea::LogicGameplay();
    if (difSettingLength <= 0) return;
    SpawnNewLava();
}

void GroundLavaHookSurvivalArea::OnChangeDifSetting() {
    BaseSurvivalArea::OnChangeDifSetting();
    ApplyCurrentStep(difSetting);
}


void GroundLavaHookSurvivalArea::ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting) {
    BaseSurvivalArea::ChangeDifSetting(setting);
    SetNextStepFlag(difSetting);
    // A setting of another type leaves the earlier ranges in force; the two calls at the end then
    // draw anew from those.
    if (const auto* step = dynamic_cast<const GroundLavaHookSetting*>(&setting)) {
        spawnLavaDelay = step->spawnLavaDelay;
        backAndForthRandomTimeWaterBowl = step->backAndForthRandomTimeWaterBowl;
        waterBowlSpeed = step->waterBowlSpeed;
        waterBowlRange = step->waterBowlRange;
    }
    SetWaterBowlRange();
    SetWaterBowlSpeed();
}

void GroundLavaHookSurvivalArea::OnDone() {
    BaseSurvivalArea::OnDone();
    // Bowl and pivot are destroyed separately, since a hooked bowl is no longer a child of the
    // pivot.
    if (engine::GameObject* bowl = waterBowlObj.Get()) engine::Destroy(bowl);
    if (engine::GameObject* pivot = waterBowlPivotParent.Get()) engine::Destroy(pivot);
    if (engine::GameObject* lamps = obstacleParent.Get()) lamps->SetActive(false);
}

void GroundLavaHookSurvivalArea::ChangeRotation() { engine::StartRoutine(*this, ReverseAfterWait()); }

engine::Routine GroundLavaHookSurvivalArea::ReverseAfterWait() {
    // Drawn once per round, so a new step shows from the next wait on and doesn't shorten the one
    // already running.
    const float wait = engine::Random::Range(backAndForthRandomTimeWaterBowl.x, backAndForthRandomTimeWaterBowl.y);
    co_await engine::WaitSeconds{wait};
    if (Rotate* rotate = rotateScript.Get()) {
        const float old = rotate->rotateSpeed;
        // Reversing is a change of sign, and the crow turns to match. From -30 the speed becomes
        // 30 and the crow's yaw 180; from 30 it becomes -30 and the yaw 0.
        rotate->rotateSpeed = -old;
        if (CrowFlyingTag* crow = crowFlyingTag.Get())
            crow->transform().SetLocalEulerAngles(old < 0.0f ? engine::Vec3{0.0f, 180.0f, 0.0f} : engine::kVecZero);
    }
    // Outside the check, so the chain goes on even when there is nothing to rotate.
    ChangeRotation();
}

void GroundLavaHookSurvivalArea::SpawnNewLava() { engine::StartRoutine(*this, LampLoop()); }

engine::Routine GroundLavaHookSurvivalArea::LampLoop() {
    // Spawning comes before the wait, so the first lamp drops as soon as the loop starts. Without
    // a parent the loop keeps running and logs the error in every round.
    if (engine::GameObject* lamps = obstacleParent.Get()) {
        UtilityCode::PoolSpawn(lavaObj, lamps->transform(), 1);
    } else {
        engine::Log::Error("GroundLavaHookSurvivalArea on \"" + gameObject().name + "\": no obstacleParent; no lamps");
    }
    const float wait = engine::Random::Range(spawnLavaDelay.x, spawnLavaDelay.y);
    co_await engine::WaitSeconds{wait};
    SpawnNewLava();
}

void GroundLavaHookSurvivalArea::SetWaterBowlRange() {
    // A hooked bowl has no parent, so its local z would be a world coordinate and not a distance
    // from the pivot.
    if (waterBowlIsHooked) return;
    engine::GameObject* bowl = waterBowlObj.Get();
    if (bowl == nullptr) return;
    const float to = engine::Random::Range(waterBowlRange.x, waterBowlRange.y);
    engine::Transform* moved = &bowl->transform();
    // Only z is animated, from where the bowl is now; x and y keep their values.
    engine::Tween::Value(*bowl, moved->localPosition.z, to, kRangeTweenTime,
                         [moved](float z) { moved->localPosition.z = z; });
}

void GroundLavaHookSurvivalArea::SetWaterBowlSpeed() {
    Rotate* rotate = rotateScript.Get();
    if (rotate == nullptr) return;
    const float speed = engine::Random::Range(waterBowlSpeed.x, waterBowlSpeed.y);
    // Keeps the direction that ReverseAfterWait last set: at -30, a draw of 45 gives -45.
    rotate->rotateSpeed = rotate->rotateSpeed < 0.0f ? -speed : speed;
}

void GroundLavaHookSurvivalArea::OnWaterBowlHooked() {
    // Off the pivot, the bowl is no longer carried round by its rotation.
    if (engine::GameObject* bowl = waterBowlObj.Get()) bowl->transform().SetParent(nullptr);
    waterBowlIsHooked = true;
}

void GroundLavaHookSurvivalArea::OnExtinguishLava() {
    if (engine::GameObject* lamps = obstacleParent.Get()) {
        for (engine::Transform* child : lamps->transform().children()) {
            auto* lamp = child->gameObject().GetComponent<ObstacleLampDropFire>();
            if (lamp == nullptr) {
                engine::Log::Error("GroundLavaHookSurvivalArea on \"" + gameObject().name + "\": \"" +
                                   child->gameObject().name + "\" under obstacleParent is no fire lamp; left alone");
                // A foreign child is reported and passed over, and the remaining lamps are still
                // put out.
                continue;
            }
            // A lamp still falling lands and burns.
            if (lamp->isFireActivate) child->gameObject().SetActive(false);
        }
    }
    if (engine::ParticleEffect* vfx = waterVfx.Get()) vfx->Play();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        if (waterSplashSfx1 != nullptr) audio->PlaySound(waterSplashSfx1);
        if (waterSplashSfx2 != nullptr) audio->PlaySound(waterSplashSfx2);
    }
    if (engine::GameObject* bowl = waterBowlObj.Get()) {
        engine::GameObject* pivot = waterBowlPivotParent.Get();
        // Back under the pivot before the stored position is set, since that position is relative
        // to it. Without a pivot the same numbers count as a world position.
        bowl->transform().SetParent(pivot != nullptr ? &pivot->transform() : nullptr, false);
        bowl->transform().localPosition = bowlStartLocalPosition_;
        bowl->SetActive(false);
    }
    // Started on the area and not on the bowl, which has just been switched off.
    engine::StartRoutine(*this, BowlReturn());
}

engine::Routine GroundLavaHookSurvivalArea::BowlReturn() {
    const float wait = engine::Random::Range(delaySpawnNewWaterBowlTime.x, delaySpawnNewWaterBowlTime.y);
    co_await engine::WaitSeconds{wait};
    // Must be cleared before SetWaterBowlRange, which does nothing while the bowl counts as
    // hooked.
    waterBowlIsHooked = false;
    SetWaterBowlRange();
    if (CrowFlyingTag* crow = crowFlyingTag.Get()) crow->Initialize();
    // Shown last, once the new radius is drawn and the crow has been initialized.
    if (engine::GameObject* bowl = waterBowlObj.Get()) bowl->SetActive(true);
}

}  // namespace game
