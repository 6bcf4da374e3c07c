/*
 * Turns named animation events of the boss model into effects, camera shakes, spawned rocks and
 * short-lived deadly areas. An attack usually spans several events: one charges or lifts, a later
 * one hits, and routines or tweens cover the time between. The controller picks the attack and
 * holds the phase and death state, which is read here before anything harmful is started. The leap
 * passes its landing point from the lift to the dive through targetJumpAttackStomp2Hand, so the
 * lift has to run first.
 */
#include "game/bosses/BossGenderuwoAnimationEvent.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/tween/Tween.h"
#include "game/bosses/GenderuwoCounterRock.h"
#include "game/player/PlayerManager.h"
#include "game/services/CameraShaker.h"
#include "game/services/UtilityCode.h"

namespace game::Velkarino {

using engine::Log;

namespace {

float Draw(const engine::Vec2& range) { return engine::Random::Range(range.x, range.y); }

void Play(engine::ParticleEffect* effect) {
    if (effect != nullptr) effect->Play();
}

void Stop(engine::ParticleEffect* effect) {
    if (effect != nullptr) effect->Stop();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// So that the boss's own moves do not carry it along.
void DetachToRoot(engine::GameObject* object) {
    if (object != nullptr) object->transform().SetParent(nullptr, true);
}

}  // namespace

// The upper end is exclusive: {1, 2} gives exactly one rock, {2, 5} gives two to four, and {3, 3}
// gives none.
int BossGenderuwoAnimationEvent::RockThrowCount(const glm::ivec2& range) {
    // The platform's empty range gives its lower end; an empty range here throws nothing.
    if (range.y <= range.x) return 0;
    return engine::Random::Range(range.x, range.y);
}

// The division is between integers, so the step is cut to whole degrees before it is multiplied.
// With 4 rocks and an offset of 10 the yaws are 10, 100, 190 and 280. With 7 the step is 51, the
// last rock sits at offset + 306, and the gap back to the first is 54. An amount of zero or less
// returns the offset and avoids dividing by zero.
float BossGenderuwoAnimationEvent::RingYaw(float offset, int amount, int i) {
    if (amount <= 0) return offset;
    return offset + static_cast<float>((360 / amount) * i);
}

// A missing controller counts as alive, so callers that need the controller itself must still
// check it for null.
bool BossGenderuwoAnimationEvent::BossIsDead() const {
    const BossGenderuwoController* boss = bossGenderuwoController.Get();
    return boss != nullptr && boss->IsDead();
}

void BossGenderuwoAnimationEvent::OnFirstFrame() {
    // These four effects are moved to a body point each time they are played, so they need no
    // parent to follow.
    for (engine::ParticleEffect* effect :
         {rockBurstVfxLarge.Get(), rockBurstVfxSmall.Get(), jumpGroundWindVfx.Get(), stompShockWaveVfx.Get()})
        if (effect != nullptr) DetachToRoot(&effect->gameObject());
    // The landing area has to stay put as well: random landing points are drawn from its
    // transform, and they would shift with the boss if it were still a child.
    DetachToRoot(targetJumpStompArea.Get());
    DetachToRoot(shockWaveAllAreaCol.Get());
    DetachToRoot(markJumpAttackStomp2Hand.Get());
    if (PlayerManager* hub = PlayerManager::Instance.Get()) playerTarget = &hub->gameObject();
    else Log::Warning("BossGenderuwoAnimationEvent on \"" + gameObject().name + "\": no player to aim at");
}

// One effect serves several moves, so it is moved to the point before it plays. The large rock
// burst, for example, is used for both the rock grab and the hand slam. Without a point it plays
// wherever it was last.
void BossGenderuwoAnimationEvent::PlaceAndPlay(engine::ParticleEffect* effect, const engine::GameObject* at) {
    if (effect == nullptr) return;
    if (at != nullptr) effect->transform().SetPosition(at->transform().position());
    effect->Play();
}

// Returns null when the template is not set, so callers check the result before touching it. The
// new object has no rotation, and a caller that needs a direction sets it afterwards.
engine::GameObject* BossGenderuwoAnimationEvent::Spawn(const engine::Prefab& prefab, const engine::Vec3& position) {
    if (!prefab) {
        Log::Error("BossGenderuwoAnimationEvent on \"" + gameObject().name + "\": a rock or wave template is missing");
        return nullptr;
    }
    return engine::Instantiate(prefab, position, engine::QuatIdentity(), *gameObject().scene());
}

void BossGenderuwoAnimationEvent::TurnRootToward(const engine::Vec3& point) {
    if (engine::GameObject* root = rootTransform.Get()) UtilityCode::LookAtYOnly(root->transform(), point);
}

void BossGenderuwoAnimationEvent::TurnRootTowardPlayer() {
    if (engine::GameObject* target = playerTarget.Get()) TurnRootToward(target->transform().position());
}

// ---------------------------------------------------------------- walking

void BossGenderuwoAnimationEvent::FootStep() {
    engine::AudioSource* source = audioSource3D.Get();
    if (source != nullptr && !footStepSfxs.empty()) {
        // The upper bound is exclusive, so the list size is a valid limit; the emptiness check
        // above keeps the range from being empty.
        const int pick = engine::Random::Range(0, static_cast<int>(footStepSfxs.size()));
        source->PlayOneShot(footStepSfxs[static_cast<std::size_t>(pick)]);
    }
    ShakeCamera(0.5f, 0.5f, 0.5f);
}

void BossGenderuwoAnimationEvent::LookAtPlayer() { TurnRootTowardPlayer(); }

void BossGenderuwoAnimationEvent::RightFootStomp() {
    PlaceAndPlay(rockBurstVfxSmall.Get(), rightFootPoint.Get());
    ShakeCamera(0.5f, 0.5f, 0.5f);
}

void BossGenderuwoAnimationEvent::LeftFootStomp() {
    PlaceAndPlay(rockBurstVfxSmall.Get(), leftFootPoint.Get());
    ShakeCamera(0.5f, 0.5f, 0.5f);
}

// ---------------------------------------------------------------- grab-throw

void BossGenderuwoAnimationEvent::ActivateHandThrowVfx() {
    Play(rightHandWindVfx.Get());
    TurnRootTowardPlayer();
}

void BossGenderuwoAnimationEvent::SpawnRockBurstOnHand() {
    PlaceAndPlay(rockBurstVfxLarge.Get(), rHandGrabRockPoint.Get());
    SetActive(rockGrabbedModel.Get(), true);
    ShakeCamera(2.0f, 2.0f, 1.0f);
}

void BossGenderuwoAnimationEvent::ThrowRock() {
    // The rock in the hand is hidden before the death check, so a boss killed in mid-throw does
    // not keep holding it.
    SetActive(rockGrabbedModel.Get(), false);
    if (BossIsDead()) return;
    const int count = RockThrowCount(rockThrowAmount);
    const engine::GameObject* hand = rightHandPoint.Get();
    // Without a hand point the rocks start from this object's own position.
    const engine::Vec3 from = hand != nullptr ? hand->transform().position() : transform().position();
    // Every rock of a throw starts at the same point with the same rotation; nothing here spreads
    // them.
    for (int i = 0; i < count; ++i) Spawn(rockObstacleThrow, from);
    ShakeCamera(0.2f, 0.2f, 0.5f);
}

// ---------------------------------------------------------------- hand slam

void BossGenderuwoAnimationEvent::ChargeHandSlamAttack() {
    Play(leftHandChargeVfx.Get());
    Play(leftHandWindVfx.Get());
}

void BossGenderuwoAnimationEvent::HitGroundHandSlam() {
    if (BossIsDead()) return;
    PlaceAndPlay(rockBurstVfxLarge.Get(), handStompPoint.Get());
    PlaceAndPlay(rockBurstVfxSmall.Get(), rootTransform.Get());
    ShakeCamera(2.0f, 2.0f, 1.0f);
    if (engine::GameObject* wave = Spawn(shockwaveBulletAttackHandSlam, transform().position()))
        if (const engine::GameObject* root = rootTransform.Get()) wave->transform().SetRotation(root->transform().rotation());
    SetActive(handSlamDeathArea.Get(), true);
    // The area was just switched on, and this routine is what switches it off again.
    engine::StartRoutine(*this, HandSlamEndRoutine());
}

engine::Routine BossGenderuwoAnimationEvent::HandSlamEndRoutine() {
    // There is no death check after the wait, so a boss killed within these 0.3 seconds still has
    // its deadly area switched off and its left-hand effects stopped.
    co_await engine::WaitSeconds{kDeadlyAreaSeconds};
    SetActive(handSlamDeathArea.Get(), false);
    Stop(leftHandChargeVfx.Get());
    Stop(leftHandWindVfx.Get());
}

// ---------------------------------------------------------------- stomp loop

void BossGenderuwoAnimationEvent::StartStompLoop() {
    Play(leftHandWindVfx.Get());
    Play(rightHandWindVfx.Get());
}

void BossGenderuwoAnimationEvent::StompGroundLoop() {
    PlaceAndPlay(stompShockWaveVfx.Get(), handStompPoint.Get());
    ShakeCamera(3.0f, 3.0f, 1.0f);
    // This is also an event of its own in the table, so a clip can ask for a ring without the
    // shock wave and shake.
    SpawnRockStomp();
}

void BossGenderuwoAnimationEvent::SpawnRockStomp() {
    if (BossIsDead()) return;
    // Drawn even for a ring of no rocks, so the draws after it stay in step with a seeded replay;
    // the loop then places nothing and never divides the circle.
    const float offset = Draw(rockStompRotationRandom);
    const engine::Vec3 from = transform().position();
    for (int i = 0; i < rockStompAmount; ++i) {
        // The bounds give 0 or 1, an even chance for each rock. The draw comes before the spawn,
        // so a missing template skips the rock but does not change the number of draws.
        const bool counterable = engine::Random::Range(0, 2) == 1;
        engine::GameObject* rock = Spawn(counterable ? counterableRockStompTemplate : rockStompTemplate, from);
        if (rock == nullptr) continue;
        // All rocks of the ring start at one point and differ only in yaw, which is what sets them
        // in a circle of directions.
        rock->transform().SetEulerAngles({0.0f, RingYaw(offset, rockStompAmount, i), 0.0f});
        if (!counterable) continue;
        if (GenderuwoCounterRock* counter = rock->GetComponentInChildren<GenderuwoCounterRock>()) {
            // A counterable rock is told which boss it belongs to and which body point to aim for
            // as soon as it is spawned, since its template cannot refer to objects in the scene.
            counter->baseBoss = bossGenderuwoController.Get();
            counter->genderuwoHitPoint = bodyPoint;
        }
    }
}

// ---------------------------------------------------------------- jump smash

void BossGenderuwoAnimationEvent::StartJumpLoop() { PlaceAndPlay(jumpGroundWindVfx.Get(), feetPoint.Get()); }

void BossGenderuwoAnimationEvent::StartJumpAttackStomp2Hand() {
    if (BossIsDead()) return;
    // The lift moves the root object by 25 units in 0.8 seconds, while the dive later moves the
    // controller's transform.
    if (engine::GameObject* root = rootTransform.Get())
        engine::Tween::Move(root->transform(), root->transform().position() + engine::Vec3{0.0f, kLeapHeight, 0.0f},
                            kLeapSeconds);
    Play(fullBodyWindVfx.Get());
    PlaceAndPlay(jumpGroundWindVfx.Get(), feetPoint.Get());
    if (const engine::GameObject* area = targetJumpStompArea.Get()) {
        // The landing point is fixed at take-off. The mark, the turn and the dive all use this
        // value, so the player can still walk away from the mark.
        targetJumpAttackStomp2Hand = UtilityCode::RandomPointInBox(area->transform());
    } else {
        // Without a leap that ends, the boss would hang in the air for good.
        Log::Warning("BossGenderuwoAnimationEvent on \"" + gameObject().name + "\": no landing area; it lands where it was");
        const BossGenderuwoController* boss = bossGenderuwoController.Get();
        targetJumpAttackStomp2Hand = boss != nullptr ? boss->transform().position() : transform().position();
    }
    // The routine does the waiting; it shows the mark and later sets the trigger for the dive.
    engine::StartRoutine(*this, LeapRoutine());
}

// Each wait is drawn when the routine reaches it: the order of draws is part of a seeded replay.
engine::Routine BossGenderuwoAnimationEvent::LeapRoutine() {
    const float markDelay = Draw(jumpMarkDurationAttackStomp2Hand);
    co_await engine::WaitSeconds{markDelay};
    Log::Info("Spawn Mark on target");
    if (engine::GameObject* mark = markJumpAttackStomp2Hand.Get()) {
        // The mark is moved before it is shown, so it does not flash at the place of the previous
        // leap.
        mark->transform().SetPosition(targetJumpAttackStomp2Hand);
        mark->SetActive(true);
    }
    const float diveDelay = Draw(jumpDurationAttackStomp2Hand);
    co_await engine::WaitSeconds{diveDelay};
    // The boss can die during either wait. Setting the trigger then could pull the animator out of
    // the death state.
    if (BossIsDead()) co_return;
    if (BossGenderuwoController* boss = bossGenderuwoController.Get())
        if (engine::Animator* animator = boss->animatorController.Get())
            animator->SetTrigger(BossGenderuwoController::kStompTrigger);
}

void BossGenderuwoAnimationEvent::StartStompAttackStomp2Hand() {
    if (BossIsDead()) return;
    Play(leftHandWindVfx.Get());
    Play(rightHandWindVfx.Get());
    Play(fullBodyWindVfx.Get());
    // The boss faces the landing point rather than the player, who may have moved since it was
    // chosen.
    TurnRootToward(targetJumpAttackStomp2Hand);
    BossGenderuwoController* boss = bossGenderuwoController.Get();
    if (boss == nullptr) {
        Log::Error("BossGenderuwoAnimationEvent on \"" + gameObject().name + "\": no controller to dive with");
        return;
    }
    // Despite its name, jumpSpeedAttackStomp2Hand is the duration of the dive: 0.5 means half a
    // second whatever the distance, so a larger value makes a slower dive. The impact is tied to
    // the end of the tween and thus happens on arrival.
    engine::Tween::Move(boss->transform(), targetJumpAttackStomp2Hand, jumpSpeedAttackStomp2Hand)
        .OnComplete(engine::WeakCallback(this, &BossGenderuwoAnimationEvent::HitGroundStompAttackStomp2Hand));
}

void BossGenderuwoAnimationEvent::HitGroundStompAttackStomp2Hand() {
    // The mark is hidden before the death check, so a boss that dies during the dive does not
    // leave it on the ground.
    SetActive(markJumpAttackStomp2Hand.Get(), false);
    if (BossIsDead()) return;
    PlaceAndPlay(stompShockWaveVfx.Get(), handStompPoint.Get());
    ShakeCamera(5.0f, 5.0f, 2.0f);
    SetActive(shockWaveAllAreaCol.Get(), true);
    Play(shockWaveAllAreaVfx.Get());
    Play3DSound(hitStompAttack2HandSfx);
    engine::StartRoutine(*this, ShockWaveEndRoutine());
}

engine::Routine BossGenderuwoAnimationEvent::ShockWaveEndRoutine() {
    // As with the hand slam, the collider is switched off after the wait whether or not the boss
    // is still alive.
    co_await engine::WaitSeconds{kDeadlyAreaSeconds};
    SetActive(shockWaveAllAreaCol.Get(), false);
}

// ---------------------------------------------------------------- roar

void BossGenderuwoAnimationEvent::RoarChangePhase() {
    ShakeCamera(3.0f, 3.0f, 3.0f);
    const BossGenderuwoController* boss = bossGenderuwoController.Get();
    if (boss == nullptr) return;
    // The controller raises currentPhase before it starts the roar, so this is the phase being
    // entered: 1 lights the eyes, 2 the aura. Any other phase only shakes the camera.
    if (boss->currentPhase == 2) SetActive(vfxRageAura.Get(), true);
    else if (boss->currentPhase == 1) SetActive(vfxRageEye.Get(), true);
}

void BossGenderuwoAnimationEvent::OnFinishRoarChangePhase() {
    // The controller waits for this event to carry on after a roar, so a roar clip without it
    // would leave the phase change unfinished.
    if (BossGenderuwoController* boss = bossGenderuwoController.Get()) boss->AfterChangePhase();
    else Log::Error("BossGenderuwoAnimationEvent on \"" + gameObject().name + "\": no controller after the roar");
}

const engine::AnimationEventTable& BossGenderuwoAnimationEvent::AnimationEvents() const {
    using Self = BossGenderuwoAnimationEvent;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and no object. The strings are the names the clips call, so renaming a method is
    // harmless but changing its string cuts the clip off.
    static const auto table = engine::AnimationEventTable::Of<Self>(
        {
            {"FootStep", &Self::FootStep},
            {"LookAtPlayer", &Self::LookAtPlayer},
            {"RightFootStomp", &Self::RightFootStomp},
            {"LeftFootStomp", &Self::LeftFootStomp},
            {"ActivateHandThrowVfx", &Self::ActivateHandThrowVfx},
            {"SpawnRockBurstOnHand", &Self::SpawnRockBurstOnHand},
            {"ThrowRock", &Self::ThrowRock},
            {"ChargeHandSlamAttack", &Self::ChargeHandSlamAttack},
            {"HitGroundHandSlam", &Self::HitGroundHandSlam},
            {"StartStompLoop", &Self::StartStompLoop},
            {"StompGroundLoop", &Self::StompGroundLoop},
            {"SpawnRockStomp", &Self::SpawnRockStomp},
            {"StartJumpLoop", &Self::StartJumpLoop},
            {"StartJumpAttackStomp2Hand", &Self::StartJumpAttackStomp2Hand},
            {"StartStompAttackStomp2Hand", &Self::StartStompAttackStomp2Hand},
            {"HitGroundStompAttackStomp2Hand", &Self::HitGroundStompAttackStomp2Hand},
            {"RoarChangePhase", &Self::RoarChangePhase},
            {"OnFinishRoarChangePhase", &Self::OnFinishRoarChangePhase},
        },
        &AnimationEvent::AnimationEvents());
    return table;
}

}  // namespace game::Velkarino
