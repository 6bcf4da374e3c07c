/*
 * Runs the boss's fight as a loop: OnIdle clears the idle timer, IdleAction counts it up, OnAttack
 * starts one attack, and the end of that attack leads back to OnIdle. The tide, the bucket and the
 * electric fly are routines whose waits are matched to the tweens they start; the blood rose
 * instead advances through separate calls and a tween's completion. Ranges copied by
 * SetBossSetting are drawn from when an attack needs them, so a phase change alters later draws.
 * The flags bloodRoseRunning_, electricFlyRunning_ and hooked_ decide whether a call that comes
 * from outside still belongs to the current attack. Home positions are recorded on the first
 * frame, before an attack moves the ground or the water, and the attacks return to them.
 */
#include "game/bosses/BossSiManisController.h"

#include <cmath>
#include <string>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "engine/tween/Tween.h"
#include "engine/core/WeakCallback.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/DirectedMoveController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"
#include "game/services/AudioManager.h"
#include "game/services/CameraShaker.h"
#include "game/services/UtilityCode.h"

namespace game {

using engine::Log;

namespace {

constexpr float kBossCrossFade = 0.1f;
constexpr float kIdleCrossFade = 0.2f;
constexpr float kHomeSeconds = 1.0f;

// An unset reference is skipped, so an effect or prop left out of the scene does not stop an
// attack.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

// Off and on, so an effect that plays on activation starts again.
void Restart(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* go = object.Get()) {
        go->SetActive(false);
        go->SetActive(true);
    }
}

// The fallback keeps a move usable without its marker: callers pass the object's home or current
// position, so a missing target means staying there or going home.
engine::Vec3 PositionOf(const engine::Ref<engine::GameObject>& object, const engine::Vec3& fallback) {
    const engine::GameObject* go = object.Get();
    return go != nullptr ? go->transform().position() : fallback;
}

void MoveTo(const engine::Ref<engine::GameObject>& object, const engine::Vec3& to, float seconds) {
    if (engine::GameObject* go = object.Get()) engine::Tween::Move(go->transform(), to, seconds);
}

// Cuts the fraction off instead of rounding: a draw of 3.9 gives 3, and a draw of 0.6 gives 0,
// which makes a spawning loop run zero times.
int WholeDraw(const engine::Vec2& range) {
    return static_cast<int>(std::trunc(UtilityCode::GetRandomNumberVector2(range)));
}

// Must accept the same values as the switch in OnAttack, or a new attack would be left out of the
// bag.
bool IsKnownAttack(int value) {
    return value == BossSiManisController::kWaterTide || value == BossSiManisController::kBloodRose ||
           value == BossSiManisController::kFireWaterBucket;
}

}  // namespace

void BossSiManisController::OnFirstFrame() {
    BaseBossController::OnFirstFrame();
    FillBag();
    ChangeRotation();
    engine::Tween::Move(transform(), PositionOf(defaultPosSiManis, transform().position()), kHomeSeconds);
    // The resting places are read here, while ground, water and platforms still stand where the
    // scene put them; every later return uses these copies. Read after a tide had begun, they
    // would hold a raised position.
    defaultPosMainGround = PositionOf(mainGround, defaultPosMainGround);
    defaultYPosWater = PositionOf(deathWaterTransform, defaultYPosWater);
    defaultYPosSafeGround = PositionOf(safeGroundParent, defaultYPosSafeGround);
    Show(circularGround, false);
    // Without a parent the burst stays where the rose landed instead of moving with whatever
    // carried it.
    if (engine::GameObject* vfx = explosionBloodRoseVfx.Get()) vfx->transform().SetParent(nullptr, true);
    BeginPhases(phaseSettings);
    // Sets the state and timer directly instead of through OnIdle, so no cross-fade to the idle
    // clip is started here.
    bossCurrentState = BossState::IDLE;
    idleDuration = 0.0f;
}

// Appends without clearing, so it is called at the start and when the bag has run empty. An attack
// listed twice in attackMovesets is drawn twice per cycle. If nothing usable is listed the bag
// stays empty and every turn is an electric fly.
void BossSiManisController::FillBag() {
    for (const int attack : attackMovesets) {
        // An unknown attack would start nothing and leave the boss attacking for good.
        if (!IsKnownAttack(attack)) {
            if (!reportedBadMovesets_)
                Log::Error("boss \"" + gameObject().name + "\": attack " + std::to_string(attack) +
                           " is not 0, 1 or 2; it is left out of the draw");
            continue;
        }
        currentAvailAttackMovesets.push_back(attack);
    }
    // Set after the whole pass, so the first fill reports each bad entry and later refills stay
    // quiet.
    reportedBadMovesets_ = true;
}

void BossSiManisController::OnAttack() {
    bossCurrentState = BossState::ATTACKING;
    // The electric fly closes a cycle: the bag is refilled at once, but the next draw comes only
    // after the boss has idled again.
    if (currentAvailAttackMovesets.empty()) {
        AttackElectricFly();
        FillBag();
        return;
    }
    // The upper end is count - 1, so the last entry comes only when it is the one left.
    const int count = static_cast<int>(currentAvailAttackMovesets.size());
    // With a bag of {0, 1, 2} the first draw picks index 0 or 1, the second can only pick index 0
    // of the two left, and attack 2 always comes third.
    const int index = engine::Random::Range(0, count - 1);
    const int attack = currentAvailAttackMovesets[static_cast<std::size_t>(index)];
    // Removed before the attack starts, so it cannot come again until the bag is refilled.
    currentAvailAttackMovesets.erase(currentAvailAttackMovesets.begin() + index);
    switch (attack) {
        case kWaterTide: AttackWaterTide(); break;
        case kBloodRose: AttackChasingObstacle(); break;
        case kFireWaterBucket: AttackFireWaterBucket(); break;
        default: break;
    }
}

void BossSiManisController::OnIdle() {
    bossCurrentState = BossState::IDLE;
    // A pending phase is applied before the idle begins. That path calls OnIdle once more from
    // inside, after which this call resets the timer and fades again, ending in the same state.
    OnBaseChangePhase();
    idleDuration = 0.0f;
    CrossFadeBoss(kIdleState, kIdleCrossFade);
}

void BossSiManisController::IdleAction() {
    OnBaseChangePhase();
    idleDuration += engine::Time::deltaTime;
    // The comparison is strict, so a needed time of 0 still lets the boss attack on the first
    // frame with a positive delta.
    if (idleDuration > idleDurationNeeded) OnAttack();
}

void BossSiManisController::OnBaseChangePhase() {
    // OnIdle and IdleAction call this freely; without a pending change it does nothing. Since it
    // ends in OnIdle, which calls it again, allowChangePhase must be false by then or the two
    // would recurse without end.
    if (!allowChangePhase) return;
    BaseBossController::OnBaseChangePhase();
    // The base call may have moved currentPhase, so the index is checked after it. Out of range,
    // the old settings stay in force and the boss still idles.
    if (currentPhase >= 0 && currentPhase < static_cast<int>(phaseSettings.size())) {
        SetBossSetting(phaseSettings[static_cast<std::size_t>(currentPhase)]);
    } else {
        Log::Error("boss \"" + gameObject().name + "\": no setting for phase " + std::to_string(currentPhase));
    }
    OnIdle();
}

void BossSiManisController::SetBossSetting(PhaseSetting& phaseSetting) {
    BaseBossController::SetBossSetting(phaseSetting);
    // A setting of another type gets only the base part applied; the boss's own ranges keep their
    // previous values.
    const auto* s = dynamic_cast<const SiManisPhaseSetting*>(&phaseSetting);
    if (s == nullptr) return;
    // Points at the caller's object, not at a copy. From OnBaseChangePhase that is an element of
    // phaseSettings, so the vector must not grow or shrink while this pointer is in use.
    activePhaseSettings = s;
    obstacleChasingSpeed = s->obstacleChasingSpeed;
    obstacleChasingHookTargetSpeed = s->obstacleChasingHookTargetSpeed;
    obstacleBulletSpeed = s->obstacleBulletSpeed;
    fireBucketWaterAttackDuration = s->fireBucketWaterAttackDuration;
    safeGroundAmount = s->safeGroundAmount;
    delayBeforeWaterTide = s->delayBeforeWaterTide;
    waterTideDuration = s->waterTideDuration;
    flyOffsetRange = s->flyOffsetRange;
    backAndForthDelayDuration = s->backAndForthDelayDuration;
    delayBetweenSpawnElectricObj = s->delayBetweenSpawnElectricObj;
    electricObjAmount = s->electricObjAmount;
    backAndForthRandomTimeWaterBowl = s->backAndForthRandomTimeWaterBowl;
    spawnLavaDelay = s->spawnLavaDelay;
    waterBowlSpeed = s->waterBowlSpeed;
    waterBowlRange = s->waterBowlRange;
    // Drawn once per phase, unlike the ranges above, so each water tide attack in a phase has the
    // same number of tides.
    attackDeathWaterTideNeeded = WholeDraw(s->attackDeathWaterTideNeededVect2);
}

void BossSiManisController::OnDead() {
    BaseBossController::OnDead();
    CrossFadeBoss(kDeathState, kBossCrossFade);
    PlayVoice(deathVoiceSfx);
    SetEnabled(false);
}

void BossSiManisController::TestAttack1() {
    Log::Info("Attack tide 1");
    AttackWaterTide();
}
void BossSiManisController::TestAttack2() { AttackChasingObstacle(); }
void BossSiManisController::TestAttack3() { AttackFireWaterBucket(); }
void BossSiManisController::TestAttack4() { AttackElectricFly(); }

// --- circling ---

void BossSiManisController::ChangeRotation() {
    // A second loop beside the first would add its own reversals and upset the rhythm, so the old
    // one is stopped first.
    if (circling_) engine::StopRoutine(circling_);
    circling_ = engine::StartRoutine(*this, ReverseCircling());
}

engine::Routine BossSiManisController::ReverseCircling() {
    // One routine that loops: a wait of 0 s still resumes on the next frame, never in this one.
    while (true) {
        // Drawn anew on each pass, so a new phase's range counts from the next wait on.
        co_await engine::WaitSeconds{UtilityCode::GetRandomNumberVector2(backAndForthDelayDuration)};
        // Only the sign flips, so the turning speed is kept: 40 becomes -40, then 40 again.
        if (Rotate* turner = rotateSpeed.Get()) turner->rotateSpeed = -turner->rotateSpeed;
    }
}

// --- water tide ---

void BossSiManisController::AttackWaterTide() { CrossFadeBoss(kWaterTideState, kBossCrossFade); }

void BossSiManisController::RaiseWaterTide1() {
    Restart(rightRaiseWaterTideVfx);
    PlayEffortVoice();
}

void BossSiManisController::RaiseWaterTide2() {
    Restart(leftRaiseWaterTideVfx);
    PlayEffortVoice();
}

// AttackWaterTide only fades to the clip; the flood itself begins with this call, so the clip sets
// the moment.
void BossSiManisController::RaiseWaterTideLogic() { engine::StartRoutine(*this, WaterTide()); }

// One tide in three stages: platforms rise a little as a warning, then platforms and water rise
// fully, then both sink back. It ends by asking for another tide or by idling.
engine::Routine BossSiManisController::WaterTide() {
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio != nullptr) audio->PlaySound(groundMoveSfx1);
    engine::GameObject* platforms = safeGroundParent.Get();
    if (platforms != nullptr) {
        // Platforms from the last tide are switched off first, so only those placed for this one
        // show.
        for (engine::Transform* child : platforms->transform().children()) child->gameObject().SetActive(false);
        const int n = WholeDraw(safeGroundAmount);
        for (int i = 0; i < n; ++i) {
            engine::GameObject* platform = nullptr;
            UtilityCode::PoolSpawn(safeGroundObj, platforms->transform(), platform, 1);
            // If the pool yields nothing, further tries are dropped and the tide runs with the
            // platforms placed so far.
            if (platform == nullptr) break;
            if (const engine::GameObject* area = randomSpawnAreaSafeGround.Get())
                platform->transform().SetPosition(UtilityCode::RandomPointInBox(area->transform()));
            UtilityCode::SetRandomRotationY(platform->transform());
            platform->SetActive(true);
        }
        platforms->SetActive(true);
    }
    ShakeCamera(0.5f, 0.5f, 0.5f);
    MoveTo(safeGroundParent, PositionOf(telegraphTargetYPosSafeGround, defaultYPosSafeGround), 0.2f);
    co_await engine::WaitSeconds{UtilityCode::GetRandomNumberVector2(delayBeforeWaterTide)};

    ShakeCamera(2.0f, 2.0f, 2.0f);
    // Looked up again after each wait, because the manager may have gone while the routine was
    // suspended.
    if ((audio = AudioManager::Instance.Get()) != nullptr) audio->PlaySound(groundMoveSfx2);
    if (engine::AudioSource* loop = waterTideLoopSfx.Get()) {
        loop->loop = true;
        loop->Play();
    }
    // Platforms take 0.5 seconds and the water 1.0, so the platforms finish rising first.
    MoveTo(safeGroundParent, PositionOf(targetYPosSafeGround, defaultYPosSafeGround), 0.5f);
    MoveTo(deathWaterTransform, PositionOf(targetYPosWater, defaultYPosWater), 1.0f);
    co_await engine::WaitSeconds{UtilityCode::GetRandomNumberVector2(waterTideDuration)};

    ShakeCamera(1.0f, 1.0f, 1.0f);
    if ((audio = AudioManager::Instance.Get()) != nullptr) audio->PlaySound(groundMoveSfx2);
    MoveTo(safeGroundParent, defaultYPosSafeGround, 1.0f);
    MoveTo(deathWaterTransform, defaultYPosWater, 1.0f);
    // As long as the two sinking tweens, so the platforms are hidden and the loop sound stops only
    // once everything is down.
    co_await engine::WaitSeconds{1.0f};

    if (engine::AudioSource* loop = waterTideLoopSfx.Get()) loop->Stop();
    Show(safeGroundParent, false);
    ++attackDeathWaterTideAmount;
    // Counted before the test, so with 3 needed the tides end at 1, 2 and 3 and only the third
    // idles. A need of 0 or 1 both give a single tide.
    if (attackDeathWaterTideAmount < attackDeathWaterTideNeeded) {
        AttackWaterTide();  // the clip starts the next tide
    } else {
        attackDeathWaterTideAmount = 0;
        OnIdle();
    }
}

// --- blood rose ---

void BossSiManisController::AttackChasingObstacle() {
    // Set before the clip starts, because both the rose's landing and the stop call check it.
    bloodRoseRunning_ = true;
    CrossFadeBoss(kThrowBloodRoseState, kBossCrossFade);
}

void BossSiManisController::ThrowRoseBullet() {
    engine::GameObject* rose = obstacleBulletObj.Get();
    if (rose == nullptr) {
        Log::Error("boss \"" + gameObject().name + "\": no rose to throw");
        return;
    }
    rose->SetActive(true);
    rose->transform().SetPosition(PositionOf(obstacleBulletSpawnPoint, transform().position()));
    const engine::GameObject* area = randomSpawnAreaElectricObj.Get();
    // Without a spawn area the rose lands where it was thrown from, since it has already been
    // moved to its spawn point.
    const engine::Vec3 landing =
        area != nullptr ? UtilityCode::RandomPointInBox(area->transform()) : rose->transform().position();
    const float speed = UtilityCode::GetRandomNumberVector2(obstacleBulletSpeed);
    if (engine::GameObject* marker = indicatorTargetBullet.Get()) {
        marker->SetActive(true);
        marker->transform().SetPosition(landing);
    }
    PlayEffortVoice();
    rose->transform().LookAt(landing);
    // Speed-based, so the drawn number is a speed and not a duration: 20 units at speed 10 take 2
    // seconds. The chaser appears only when this tween completes.
    engine::Tween::Move(rose->transform(), landing, speed)
        .SetSpeedBased()
        .OnComplete(engine::WeakCallback(this, &BossSiManisController::OnRoseLanded));
}

void BossSiManisController::OnRoseLanded() {
    engine::GameObject* rose = obstacleBulletObj.Get();
    if (!bloodRoseRunning_) {
        // Stopped while the rose flew: nothing may hunt the player after the attack is over.
        if (rose != nullptr) rose->SetActive(false);
        Show(indicatorTargetBullet, false);
        return;
    }
    // Read while the rose is still in place; the burst and the chaser both use this point.
    const engine::Vec3 landing = PositionOf(obstacleBulletObj, transform().position());
    ShakeCamera(3.0f, 3.0f, 2.0f);
    if (engine::GameObject* burst = explosionBloodRoseVfx.Get()) {
        burst->transform().SetPosition(landing);
        Restart(explosionBloodRoseVfx);
    }
    if (rose != nullptr) rose->SetActive(false);
    Show(indicatorTargetBullet, false);
    if (engine::GameObject* chaser = obstacleChasingObj.Get()) {
        chaser->transform().SetPosition(landing);
        chaser->SetActive(true);
        // One draw serves both the agent and the ghost, so the two agree on the speed.
        const float speed = UtilityCode::GetRandomNumberVector2(obstacleChasingSpeed);
        if (engine::NavAgent* agent = obstacleChasingAgent.Get()) {
            // Moves the agent itself to the landing point, so that its path starts there and not
            // where the last chase ended.
            agent->Warp(landing);
            agent->speed = speed;
        }
        // The ghost sets its agent's speed as it chases, so the drawn speed is its own.
        if (ChasingGhost* ghost = chaser->GetComponent<ChasingGhost>()) ghost->moveSpeed = speed;
    }
    if (obstacleChasingHookTargetObjTemplate) {
        engine::GameObject* target = engine::Instantiate(obstacleChasingHookTargetObjTemplate, obstacleChasingTargetPivot.Get());
        obstacleChasingHookTargetObj = target;
        if (target != nullptr) {
            target->SetActive(true);
            // The whole range is handed over, so the mover and not the boss settles on a speed
            // within it.
            if (auto* mover = target->GetComponentInChildren<DirectedMoveController>())
                mover->randomMovementSpeed = obstacleChasingHookTargetSpeed;
        }
    }
}

void BossSiManisController::StopAttackChasingObstacle() {
    // Outside the blood rose this would idle the boss in the middle of another attack.
    if (!bloodRoseRunning_) return;
    // Cleared first: a rose still in the air then only hides itself on landing, and a second stop
    // call returns at the check above.
    bloodRoseRunning_ = false;
    ShakeCamera(2.0f, 2.0f, 1.0f);
    Restart(bloodRoseStopperVfx);
    Show(obstacleChasingObj, false);
    // A new target is created for each throw, so the old one is destroyed here and the reference
    // cleared; otherwise they would pile up under the pivot.
    if (engine::GameObject* target = obstacleChasingHookTargetObj.Get()) engine::Destroy(target);
    obstacleChasingHookTargetObj = nullptr;
    OnIdle();
}

// --- fire and water bucket ---

void BossSiManisController::AttackFireWaterBucket() { engine::StartRoutine(*this, FireWaterBucket()); }

// Fly out, laugh, run the survival area for the drawn time, lower the curtain and fly home. With a
// draw of 10 the waits add up to 1 + 1.5 + 10 + 0.5 = 13 seconds, and the flight home adds 1 more
// before the boss idles.
engine::Routine BossSiManisController::FireWaterBucket() {
    CrossFadeBoss(kFlyAwayState, kBossCrossFade);
    // No idling on arrival, since the attack is only starting; the next wait equals this flight's
    // length.
    FlyTo(targetPosSiManis, 1.0f, false);
    PlayEffortVoice();
    Show(circularGround, true);
    co_await engine::WaitSeconds{1.0f};

    CrossFadeBoss(kStartFireWaterBucketState, kBossCrossFade);
    PlayVoice(laughVoiceSfx);
    co_await engine::WaitSeconds{1.5f};

    MoveTo(mainGround, PositionOf(targetMainGroundPosFireWaterBucketAttack, defaultPosMainGround), 0.5f);
    if (GroundLavaHookSurvivalArea* area = groundLavaHookSurvivalArea.Get()) {
        area->gameObject().SetActive(true);
        Show(area->waterBowlObj, true);
        area->ChangeRotation();
        area->LogicGameplay();
        area->SetWaterBowlRange();
    }
    co_await engine::WaitSeconds{UtilityCode::GetRandomNumberVector2(fireBucketWaterAttackDuration)};

    MoveTo(mainGround, defaultPosMainGround, 0.5f);
    // Lets the main ground finish its way back before the circular ground and the area disappear.
    co_await engine::WaitSeconds{0.5f};

    Show(circularGround, false);
    if (GroundLavaHookSurvivalArea* area = groundLavaHookSurvivalArea.Get()) {
        area->gameObject().SetActive(false);
        // The lamps are switched off one by one as well, so those lit in this run are not still
        // showing when the area is next switched on.
        if (engine::GameObject* lamps = area->obstacleParent.Get())
            for (engine::Transform* lamp : lamps->transform().children()) lamp->gameObject().SetActive(false);
    }
    // The attack ends here: arrival calls OnIdle, and without it the boss would stay in the
    // attacking state.
    FlyTo(defaultPosSiManis, 1.0f, true);
    PlayBoss(kFlyAwayState);
}

// --- electric fly ---

void BossSiManisController::AttackElectricFly() {
    // Opens the window in which a hook counts. A catch left over from earlier is cleared so that
    // it cannot count for this flight.
    electricFlyRunning_ = true;
    hooked_ = false;
    engine::StartRoutine(*this, ElectricFly());
}

engine::Routine BossSiManisController::ElectricFly() {
    PlayEffortVoice();
    CrossFadeBoss(kElectricFlyState, kBossCrossFade);
    // As a child of the pivot the boss is carried round whenever the pivot turns.
    if (engine::GameObject* pivot = pivotRotation.Get()) transform().SetParent(&pivot->transform(), true);
    const float offset = UtilityCode::GetRandomNumberVector2(flyOffsetRange);
    PlayBoss(kFlyAwayState);
    if (engine::ParticleEffect* trail = bodyTrailVfx.Get()) trail->Play();
    // The offset is the distance from the pivot and so the radius of the circle: an offset of 8
    // circles 8 pivot units out.
    engine::Tween::LocalMove(transform(), {0.0f, 0.0f, offset}, 0.7f);
    co_await engine::WaitSeconds{0.7f};

    CrossFadeBoss(kMoveState, kBossCrossFade);
    // Switched on only after the flight out, so the boss cannot be caught on its way to the
    // circle.
    if (engine::Collider* body = siManisCol.Get()) body->SetEnabled(true);
    const int n = WholeDraw(electricObjAmount);
    // A draw of 2.9 drops two objects. The routine then ends without idling: the boss goes on
    // circling, and the way back to idle runs through Electrocuted.
    for (int i = 0; i < n; ++i) {
        DropElectricObject();
        co_await engine::WaitSeconds{UtilityCode::GetRandomNumberVector2(delayBetweenSpawnElectricObj)};
    }
}

void BossSiManisController::DropElectricObject() {
    engine::GameObject* pool = parentElectricObj.Get();
    if (pool == nullptr) return;
    engine::GameObject* spark = nullptr;
    UtilityCode::PoolSpawn(electricObj, pool->transform(), spark, 1);
    // Without a pool or a free object this drop is skipped and the others still come.
    if (spark == nullptr) return;
    engine::Transform& t = spark->transform();
    if (const engine::GameObject* area = randomSpawnAreaElectricObj.Get())
        t.SetPosition(UtilityCode::RandomPointInBox(area->transform()));
    t.localPosition.y = yOffsetSpawnElectricObj;
    UtilityCode::SetRandomRotationY(t);
    engine::Tween::Move(t, {t.localPosition.x, 0.0f, t.localPosition.z}, 0.3f)
        .OnComplete(engine::WeakCallback(this, [this] {
            ShakeCamera(3.0f, 3.0f, 1.0f);
            // The shake comes with every landing, the sound only when there are clips to choose
            // from.
            if (electricLandingSfxs.empty()) return;
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayRandomSound(electricLandingSfxs);
        }));
}

void BossSiManisController::OnGettingHooked() {
    // Only a catch during the electric fly is remembered; GettingElectrocuted ignores a boss
    // hooked at another time.
    if (electricFlyRunning_) hooked_ = true;
    Show(colliderForElectric, true);
    // Off the pivot, so the circling no longer carries the boss while it is being dragged.
    transform().SetParent(nullptr, true);
}

// --- electrocution ---

void BossSiManisController::GettingElectrocuted() {
    // Two electric objects in one step, or one touched outside the catch, must not strike again.
    if (!electricFlyRunning_ || !hooked_) return;
    electricFlyRunning_ = false;
    hooked_ = false;
    engine::StartRoutine(*this, Electrocuted());
}

// Stunned for 3 seconds, then hurt for 3 and rising for 2, then a 0.5 second flight home that ends
// in OnIdle. The damage falls after the stun, not at the touch.
engine::Routine BossSiManisController::Electrocuted() {
    // Makes the hook let go, so the stunned boss is no longer its target.
    if (PlayerManager* hub = PlayerManager::Instance.Get())
        if (PlayerSkill* skills = hub->playerSkill.Get())
            if (SKILLHook* hook = skills->skillHook.Get()) hook->currentHookedObj = nullptr;
    Show(colliderForElectric, false);
    // Off until the next electric fly turns it on again.
    if (engine::Collider* body = siManisCol.Get()) body->SetEnabled(false);
    Restart(electrocutedVfx);
    PlayVoice(stunnedVoiceSfx);
    ShakeCamera(5.0f, 5.0f, 3.0f);
    if (LookatPlayer* look = lookAtPlayer.Get()) look->SetEnabled(false);
    PlayBoss(kStunnedState);
    co_await engine::WaitSeconds{3.0f};

    if (engine::GameObject* pool = parentElectricObj.Get())
        for (engine::Transform* child : pool->transform().children()) engine::Destroy(&child->gameObject());
    ShakeCamera(8.0f, 8.0f, 1.7f);
    Show(electrocutedVfx, false);
    Restart(electrocutedExplosionVfx);
    TakeDamage(kElectrocuteDamage);
    const engine::Vec3 at = transform().position();
    // Falls straight down: from (4, 6, -2) to (4, 0, -2). Started before the death check, so a
    // boss killed by this hit drops to the ground too.
    engine::Tween::Move(transform(), {at.x, 0.0f, at.z}, 0.5f);
    // The damage above can kill. Going on would play the recovery, and the flight home would call
    // OnIdle and overwrite the dead state.
    if (bossCurrentState == BossState::DEAD) co_return;
    PlayVoice(hurtVoiceSfx);
    PlayBoss(kHitState);
    co_await engine::WaitSeconds{3.0f};

    PlayVoice(riseUpVoiceSfx);
    PlayBoss(kRiseUpState);
    co_await engine::WaitSeconds{2.0f};

    Show(electrocutedExplosionVfx, false);
    PlayEffortVoice();
    PlayBoss(kFlyAwayState);
    if (LookatPlayer* look = lookAtPlayer.Get()) look->SetEnabled(true);
    FlyTo(defaultPosSiManis, 0.5f, true);
}

// --- helpers ---

void BossSiManisController::FlyTo(const engine::Ref<engine::GameObject>& target, float seconds, bool idleOnArrival) {
    if (engine::ParticleEffect* trail = bodyTrailVfx.Get()) trail->Play();
    // With no target the tween runs to the boss's own position, so it still takes its time and
    // completes, and an attack that waits on the arrival can still end.
    const engine::TweenHandle flight = engine::Tween::Move(transform(), PositionOf(target, transform().position()), seconds);
    if (idleOnArrival) flight.OnComplete(engine::WeakCallback(this, &BossSiManisController::OnIdle));
}

void BossSiManisController::CrossFadeBoss(std::string_view state, float normalizedDuration) {
    if (engine::Animator* animator = animatorController.Get()) animator->CrossFade(state, normalizedDuration);
}

// Switches at once, without the blend that CrossFadeBoss gives.
void BossSiManisController::PlayBoss(std::string_view state) {
    if (engine::Animator* animator = animatorController.Get()) animator->Play(state);
}

void BossSiManisController::PlayVoice(const engine::AudioClip* clip) {
    // An unassigned clip or source only leaves the line silent; the attack's timing does not
    // depend on it.
    if (engine::AudioSource* source = audioSource.Get(); source != nullptr && clip != nullptr) source->PlayOneShot(clip);
}

void BossSiManisController::PlayEffortVoice() {
    if (effortVoiceSfxs.empty()) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayRandomSound(effortVoiceSfxs, audioSource.Get());
}

}  // namespace game
