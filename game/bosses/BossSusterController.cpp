/*
 * Runs the Suster's fight as chains of tweens and coroutines that hand over to one another. An
 * idle frame first lets a phase change through, then OnAttack picks an attack by two counters. The
 * knife and eight-direction chains come back to OnIdle by themselves, while the bomb chain stops
 * once the bomb is placed and goes on when GettingExplosion is called. SetBossSetting copies the
 * phase's numbers into fields, so a step uses the values in force when it runs. Several steps have
 * a fallback for an absent scene object, so that the chain still goes on.
 */
#include "game/bosses/BossSusterController.h"

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "engine/tween/Tween.h"
#include "game/bosses/BossSusterEvent.h"
#include "game/hazards/HOSTILEShooter.h"
#include "game/services/CameraShaker.h"
#include "game/services/UtilityCode.h"

namespace game {

using engine::Log;

namespace {

// The pair's x and y are the two ends of the draw. The int result is also why a throw delay comes
// out in whole seconds.
int DrawCount(const engine::Vec2& range) { return engine::Random::CountInRange(range.x, range.y); }

// An empty reference is skipped, so a scene slot left unset affects nothing but its own object.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// A count of objects to switch on, cut to the array's length (logged).
int CutToArray(int amount, std::size_t size, const char* what) {
    // Compared as int, because a negative amount turned into size_t would look huge. Here -1
    // passes through unchanged and the callers' loops run zero times, while 12 asked from 8 gives
    // 8.
    const int available = static_cast<int>(size);
    if (amount <= available) return amount;
    Log::Warning("Suster: " + std::to_string(amount) + " " + what + " asked for, only " + std::to_string(available) +
                 " there");
    return available;
}

}  // namespace

// --- the fight's start, idle and the attack choice ---

void BossSusterController::OnFirstFrame() {
    BaseBossController::OnFirstFrame();
    // The phase list has to be filled by now, since the phases start from it here.
    BeginPhases(phaseSettings);
}

void BossSusterController::OnIdle() {
    BaseBossController::OnIdle();
    CrossFadeState(kIdleState, 0.2f);
}

void BossSusterController::IdleAction() {
    // The phase change comes before the attack choice, so an attack begun in this same frame
    // already uses the new phase's counts and amounts.
    OnBaseChangePhase();
    // Never reset: the idle wait comes once, before the first attack.
    idleDuration += engine::Time::deltaTime;
    // Unless idleDurationNeeded is raised, this holds on later idle frames too, so the following
    // attacks start without a pause.
    if (idleDuration > idleDurationNeeded) OnAttack();
}

void BossSusterController::OnAttack() {
    BaseBossController::OnAttack();
    // The bomb is tested first: the eight-direction branch has just put the knife counter back to
    // 0, so the knife branch would otherwise win. With 2 knife attacks and 1 eight-direction
    // attack needed, the order is knives, knives, eight directions, bomb, then knives again.
    if (attack8DirKnifeDoneAmount >= attack8DirKnifeDoneNeeded) {
        attack8DirKnifeDoneAmount = 0;
        AttackSetupBomb();
    } else if (jumpThrowKnifeAttackDoneAmount < jumpThrowKnifeAttackDoneNeeded) {
        // Cleared for a new chain of jumps; a count left from the last chain could end this one
        // after a single stop.
        currentjumpThrowKnifeAmount = 0;
        JumpToBed();
        ++jumpThrowKnifeAttackDoneAmount;
    } else {
        jumpThrowKnifeAttackDoneAmount = 0;
        AttackSpawnDirectionalObstacle();
        ++attack8DirKnifeDoneAmount;
    }
}

// --- phases ---

void BossSusterController::OnBaseChangePhase() {
    // IdleAction calls this every time it runs, so without the gate the settings would be redrawn
    // and the idle blend restarted each time.
    if (!allowChangePhase) return;
    BaseBossController::OnBaseChangePhase();
    // Read after the base call, so a phase number set there is the one used. A negative one
    // becomes a huge size_t and fails the bounds test too; with 3 settings, phases 0 to 2 pass.
    const auto phase = static_cast<std::size_t>(currentPhase);
    if (phase < phaseSettings.size()) SetBossSetting(phaseSettings[phase]);
    else Log::Error("Suster: no setting for phase " + std::to_string(currentPhase) + "; it keeps the last one");
    OnIdle();
}

void BossSusterController::SetBossSetting(PhaseSetting& phaseSetting) {
    BaseBossController::SetBossSetting(phaseSetting);
    // The cast is unchecked, so the argument must really be a SusterPhaseSetting, as the elements
    // of phaseSettings are.
    auto& setting = static_cast<SusterPhaseSetting&>(phaseSetting);
    // Points at the caller's element instead of copying it: growing or clearing phaseSettings
    // afterwards would leave it dangling.
    activePhaseSettings = &setting;
    // Only the targets are drawn anew. The counts done so far carry over, so a new phase can take
    // effect in the middle of a cycle.
    jumpThrowKnifeAttackDoneNeeded = DrawCount(setting.jumpThrowKnifeAttackDoneNeeded);
    attack8DirKnifeDoneNeeded = DrawCount(setting.attack8DirKnifeDoneNeeded);
    if (Velkarino::BossSusterEvent* relay = susterEvent.Get()) {
        relay->currentPhaseKnifeThrowTemplate = setting.throwKnifeTemplate;
        // The previous phase's knives go, so each phase throws its own.
        if (engine::GameObject* pool = relay->knifeParent.Get()) {
            engine::Transform& t = pool->transform();
            // Goes from the last child down, so removing one does not shift the indexes still to
            // be visited.
            for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(&t.GetChild(i)->gameObject());
        }
    } else {
        Log::Warning("Suster: no knife relay; its throws throw nothing");
    }
    // These ranges are copied undrawn: the attacks draw from them as they run, while the two
    // targets above hold for the whole phase.
    jumpThrowKnifeAmount = setting.jumpThrowKnifeAmount;
    throwKnifeAmount = setting.throwKnifeAmount;
    throwKnifeDelay = setting.throwKnifeDelay;
    attack8DirDuration = setting.attack8DirDuration;
    currentThrowKnifeAnim = setting.animationState;
    shooterAmount = setting.attack8DirAmount;
    landingAoeKnifeAmount = setting.landingAoeKnifeAmount;
    circularObstacleLayerAmount = setting.circularObstacleLayerAmount;
}

// --- jump and throw knives ---

void BossSusterController::AttackJumpAndThrowKnife() {
    // Starts a chain without touching the cycle's counters, so OnAttack's next choice stays what
    // it was.
    currentjumpThrowKnifeAmount = 0;
    JumpToBed();
}

void BossSusterController::JumpToBed() {
    // Drawn again at each jump, so the first draw does not fix the chain's length: 3 at the first
    // jump and 2 at the second end it after the second stop.
    jumpThrowKnifeAmountNeeded = DrawCount(jumpThrowKnifeAmount);
    engine::GameObject* spot = DrawNextBedSpot();
    if (spot == nullptr) {
        Log::Warning("Suster: no bed spot to jump to besides the last one; it throws from where it stands");
        // The knives are thrown anyway, since this routine is what moves the chain on to another
        // jump or to idle.
        engine::StartRoutine(*this, ThrowKnivesRoutine());
        return;
    }
    currentMovingPoint = spot;
    PlayTrail();
    CrossFadeState(kJumpState, 0.0f);
    PlayRandomSfx(jumpSfxs);
    PlayRandomSfx(effortVoiceSfxs);
    engine::Tween::Jump(transform(), spot->transform().position(), jumpBedHeight, 1, jumpBedSpeed)
        .OnComplete(engine::WeakCallback(this, &BossSusterController::LandOnBed));
}

engine::GameObject* BossSusterController::DrawNextBedSpot() const {
    const engine::GameObject* last = currentMovingPoint.Get();
    std::vector<engine::GameObject*> distinct;
    // Counts different live objects, not entries: beds A, A and an empty one make a single spot,
    // so with A as the last one the result is null.
    for (const auto& spot : bedSpotPoints)
        if (engine::GameObject* go = spot.Get(); go != nullptr && std::find(distinct.begin(), distinct.end(), go) == distinct.end())
            distinct.push_back(go);
    if (distinct.size() < 2) {
        // Drawing until the spot differs could never end here: drawn among the others, if any.
        std::vector<engine::GameObject*> others;
        for (const auto& spot : bedSpotPoints)
            if (engine::GameObject* go = spot.Get(); go != nullptr && go != last) others.push_back(go);
        if (others.empty()) return nullptr;
        return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    }
    // Drawn from all the spots, again until it is not the last one, so a seeded replay takes the
    // same draws; an empty entry is drawn again too.
    const int count = static_cast<int>(bedSpotPoints.size());
    // Two different spots are present and only one of them can be the last, so a valid draw stays
    // possible. A bed listed twice is drawn twice as often.
    for (;;) {
        engine::GameObject* go = bedSpotPoints[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
        if (go != nullptr && go != last) return go;
    }
}

void BossSusterController::LandOnBed() { engine::StartRoutine(*this, ThrowKnivesRoutine()); }

engine::Routine BossSusterController::ThrowKnivesRoutine() {
    throwKnifeAmountNeeded = DrawCount(throwKnifeAmount);
    for (int i = 0; i < throwKnifeAmountNeeded; ++i) {
        // Turned before each throw, because the target can move during the wait between two
        // knives.
        FaceTarget();
        PlayRandomSfx(effortVoiceSfxs);
        PlayState(currentThrowKnifeAnim.c_str());  // its clip throws the knife through the relay
        // The wait follows the last knife as well, which gives its throw clip time before the next
        // jump or idle replaces it.
        const int wait = DrawCount(throwKnifeDelay);
        co_await engine::WaitSeconds{static_cast<float>(wait)};
    }
    ++currentjumpThrowKnifeAmount;
    if (currentjumpThrowKnifeAmount < jumpThrowKnifeAmountNeeded) JumpToBed();
    else OnIdle();
}

// --- eight directions ---

void BossSusterController::AttackSpawnDirectionalObstacle() { engine::StartRoutine(*this, EightDirectionsRoutine()); }

engine::Routine BossSusterController::EightDirectionsRoutine() {
    if (engine::GameObject* parent = shooterParent.Get()) {
        engine::Transform& t = parent->transform();
        // The shooters under this parent go quiet while the copies rise and the ring shrinks;
        // StartShooters switches on the phase's share afterwards.
        for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(false);
    }
    PlaySfx(laughVoice1Sfx);
    PlayState(kSpawn8DirState);
    engine::GameObject* ring = deathWall8Dir.Get();
    engine::GameObject* copies = susterParent.Get();
    if (copies != nullptr && ring != nullptr) {
        // Attached first, because the start height of -4 and the tween's goal are relative to the
        // ring. The rise takes 2 seconds, as long as the wait below, so the copies are level with
        // the ring when it begins to shrink.
        copies->transform().SetParent(&ring->transform(), true);
        copies->transform().localPosition = {0.0f, -4.0f, 0.0f};
        engine::Tween::LocalMove(copies->transform(), {0.0f, 0.0f, 0.0f}, 2.0f);
    }
    SetActive(attack8DirKnifeParent, true);
    if (ring != nullptr) {
        ring->SetActive(true);
        // An earlier attack leaves the ring at its shrunken size, so it is set back here.
        ring->transform().localScale = engine::Vec3(defaultSizeDeathWall8Dir);
    } else {
        Log::Warning("Suster: no deadly ring for the eight-direction attack");
    }
    for (const auto& anim : susterAnims)
        if (engine::Animator* a = anim.Get()) a->Play(kCopyWalkState);
    co_await engine::WaitSeconds{2.0f};

    // Fetched again, as the ring may have been destroyed during the wait. Calling RingShrunk
    // directly then keeps the attack from stopping here.
    ring = deathWall8Dir.Get();
    if (ring == nullptr) {
        RingShrunk();
        co_return;
    }
    engine::Tween::Scale(ring->transform(), engine::Vec3(sizeDeathWall8Dir), speedShrinkDeathWall8Dir)
        .OnComplete(engine::WeakCallback(this, &BossSusterController::RingShrunk));
}

void BossSusterController::RingShrunk() {
    for (const auto& anim : susterAnims)
        if (engine::Animator* a = anim.Get()) a->CrossFade(kCopyIdleState, 0.2f);
    StartShooters();
    engine::StartRoutine(*this, EightDirectionsFireRoutine());
}

engine::Routine BossSusterController::EightDirectionsFireRoutine() {
    // This time starts once the shrinking is over: with a shrink of 3 seconds and a draw of 5, the
    // attack lasts 2 + 3 + 5 = 10 seconds.
    const float duration = UtilityCode::GetRandomNumberVector2(attack8DirDuration);
    co_await engine::WaitSeconds{duration};
    if (engine::GameObject* copies = susterParent.Get()) {
        // Detached, the copies sink in world space and no longer follow the ring's scale or active
        // state. The next eight-direction attack attaches them again.
        copies->transform().SetParent(nullptr, true);
        engine::Tween::Move(copies->transform(), {0.0f, -4.0f, 0.0f}, 0.1f);
    }
    SetActive(attack8DirKnifeParent, false);
    OnIdle();
}

// --- set-up bomb ---

void BossSusterController::AttackSetupBomb() {
    PlayState(kSetupBombState);
    PlayTrail();
    PlayRandomSfx(effortVoiceSfxs);
    PlayRandomSfx(jumpSfxs);
    engine::GameObject* top = targetJumpBomb.Get();
    if (top == nullptr) {
        Log::Warning("Suster: no spot to leap to for the bomb; it leaps on the spot");
        // Its own position as the goal keeps the tween and its completion, and with it the
        // landing, in play.
        top = &gameObject();
    }
    engine::Tween::Move(transform(), top->transform().position(), jumpDuration)
        .OnComplete(engine::WeakCallback(this, &BossSusterController::ReachedBombLeapTop));
}

void BossSusterController::ReachedBombLeapTop() { engine::StartRoutine(*this, BombLeapTopRoutine()); }

engine::Routine BossSusterController::BombLeapTopRoutine() {
    co_await engine::WaitSeconds{delayBeforeLanding};
    PlayState(kLandBombState);
    engine::GameObject* landing = targetLandingBomb.Get();
    if (landing == nullptr) {
        Log::Warning("Suster: no spot to land on after the bomb leap; it lands where it is");
        landing = &gameObject();
    }
    engine::Tween::Move(transform(), landing->transform().position(), landingDuration)
        .OnComplete(engine::WeakCallback(this, &BossSusterController::LandedFromBombLeap));
}

void BossSusterController::LandedFromBombLeap() {
    PlayTrail();
    PlaySfx(landingBombSfx);
    ShakeCamera(3.0f, 3.0f, 1.0f);
    engine::StartRoutine(*this, BombLandingRoutine());
}

engine::Routine BossSusterController::BombLandingRoutine() {
    SwitchFirst(landingAoeKnife, landingAoeKnifeAmount, "landing-burst knives");
    if (engine::GameObject* burst = landingAoeKnifeParent.Get()) {
        burst->transform().localScale = {1.0f, 0.1f, 1.0f};
        UtilityCode::PopScale(burst->transform(), {1.0f, 2.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.15f, 0.2f);
    }
    co_await engine::WaitSeconds{0.5f};

    // Flattening takes 0.2 seconds and the knives are switched off about 0.35 seconds from here,
    // so the shrink is over before they go.
    if (engine::GameObject* burst = landingAoeKnifeParent.Get())
        engine::Tween::Scale(burst->transform(), {1.0f, 0.0f, 1.0f}, 0.2f);
    if (engine::GameObject* rings = circularObstacleParent.Get()) {
        // Lifted 8 units before the rings are switched on below, so they appear overhead and drop
        // into place in 0.3 seconds.
        rings->transform().localPosition = {0.0f, 8.0f, 0.0f};
        engine::Tween::LocalMove(rings->transform(), {0.0f, 0.0f, 0.0f}, 0.3f);
    }
    SwitchFirst(circularObstacles, circularObstacleLayerAmount, "obstacle rings");
    engine::GameObject* spot = bombSpot.Get();
    if (!bombInteract || spot == nullptr) {
        // Without a bomb nothing can end this attack.
        Log::Error("Suster: no bomb template or bomb spot; the bomb attack cannot end");
    } else if (engine::GameObject* bomb = engine::Instantiate(bombInteract, spot)) {
        // Switched on explicitly, so a template kept inactive still gives a live bomb.
        bomb->SetActive(true);
    }
    co_await engine::WaitSeconds{0.35f};

    // The routine ends without OnIdle on purpose of the design above: the way back to idle leads
    // through GettingExplosion.
    for (const auto& knife : landingAoeKnife) SetActive(knife, false);
}

// --- the bomb's damage and the recovery ---

void BossSusterController::GettingExplosion() {
    for (const auto& ring : circularObstacles) SetActive(ring, false);
    // Blended to idle before the damage, so that a hit or death state begun during TakeDamage is
    // not overwritten.
    CrossFadeState(kIdleState, 0.2f);
    TakeDamage(kBombDamage);
    // Tested after the damage, so a killing blow starts no jump back.
    if (bossCurrentState != BossState::DEAD && CanFight()) engine::StartRoutine(*this, RecoveryRoutine());
}

engine::Routine BossSusterController::RecoveryRoutine() {
    co_await engine::WaitSeconds{1.0f};
    PlayTrail();
    PlayRandomSfx(effortVoiceSfxs);
    PlayRandomSfx(jumpSfxs);
    CrossFadeState(kJumpState, 0.0f);
    // Any bed, the one left last included.
    std::vector<engine::GameObject*> spots;
    for (const auto& spot : bedSpotPoints)
        if (engine::GameObject* go = spot.Get()) spots.push_back(go);
    if (spots.empty()) {
        Log::Warning("Suster: no bed spot to jump back to; it stays");
        // With no tween to report a landing, this direct call is what brings the boss back to
        // idle.
        RecoveryLanded();
        co_return;
    }
    engine::GameObject* spot = spots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))];
    // Faces the bed for the jump; RecoveryLanded turns it to the target again.
    UtilityCode::LookAtYOnly(transform(), spot->transform());
    engine::Tween::Jump(transform(), spot->transform().position(), jumpBedHeight, 1, jumpBedSpeed)
        .OnComplete(engine::WeakCallback(this, &BossSusterController::RecoveryLanded));
}

void BossSusterController::RecoveryLanded() {
    FaceTarget();
    OnIdle();
}

// Sound and pose only: health and fight state are not changed here.
void BossSusterController::OnGetHit() {
    PlaySfx(hurtVoiceSfx);
    PlayState(kHitState);
}

void BossSusterController::OnDead() {
    BaseBossController::OnDead();
    CrossFadeState(kDeathState, 0.1f);
    PlaySfx(deathVoiceSfx);
    Log::Info("ON DEAD");
    SetEnabled(false);  // no more frames; its routines go on
}

void BossSusterController::GetAllSusterAnim() {
    // Emptied first, so a second call adds no duplicates. The search covers what hangs under the
    // ring, inactive objects included, so the copies must be attached when it runs;
    // EightDirectionsFireRoutine detaches them.
    susterAnims.clear();
    if (engine::GameObject* ring = deathWall8Dir.Get())
        for (engine::Animator* a : ring->GetComponentsInChildren<engine::Animator>(true)) susterAnims.emplace_back(a);
}

// --- helpers ---

void BossSusterController::PlayState(const char* state) {
    if (engine::Animator* a = animatorController.Get()) a->Play(state);
}

void BossSusterController::CrossFadeState(const char* state, float normalizedDuration) {
    if (engine::Animator* a = animatorController.Get()) a->CrossFade(state, normalizedDuration);
}

void BossSusterController::PlaySfx(const engine::AudioClip* clip) {
    if (engine::AudioSource* source = audioSource.Get(); source != nullptr && clip != nullptr) source->PlayOneShot(clip);
}

void BossSusterController::PlayRandomSfx(const std::vector<const engine::AudioClip*>& clips) {
    // Keeps an empty list from being indexed. A null clip inside a list is dropped by PlaySfx.
    if (clips.empty()) return;
    PlaySfx(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void BossSusterController::PlayTrail() {
    if (engine::ParticleEffect* trail = bodyTrailVfx.Get()) trail->Play();
}

void BossSusterController::FaceTarget() {
    if (engine::GameObject* target = targetAttack.Get()) UtilityCode::LookAtYOnly(transform(), target->transform());
}

void BossSusterController::SwitchFirst(std::vector<engine::Ref<engine::GameObject>>& objects, int amount,
                                       const char* what) {
    // All go off first, so objects left on by a larger earlier amount do not stay on.
    for (const auto& object : objects) SetActive(object, false);
    amount = CutToArray(amount, objects.size(), what);
    for (int i = 0; i < amount; ++i) SetActive(objects[static_cast<std::size_t>(i)], true);
}

void BossSusterController::StartShooters() {
    for (const auto& shooter : hostileShooters)
        if (HOSTILEShooter* h = shooter.Get()) h->gameObject().SetActive(false);
    const int amount = CutToArray(shooterAmount, hostileShooters.size(), "shooters");
    for (int i = 0; i < amount; ++i) {
        // An empty entry still uses up its place: 4 asked for with one of them empty gives 3
        // firing.
        if (HOSTILEShooter* h = hostileShooters[static_cast<std::size_t>(i)].Get()) {
            // Set before the switch-on, so whatever a shooter starts on activation already has
            // this delay.
            h->shootDelay = attack8DirKnifeSpawnDelay;
            h->gameObject().SetActive(true);
        }
    }
}

}  // namespace game
