/*
 * Builds the Si Manis boss in code: its animator controller, its two phases, and the object tree
 * that carries its model, effects, colliders and sounds. RegisterSiManisAnimators stores the
 * controller under kSiManisController, and BuildSiManis gives the model's animator that same name.
 * BuildSiManis creates the boss switched off, fills in the controller's fields, then passes it
 * through AddEffects, AddHookParts and WireArena, which add child objects and copy in the arena's
 * handles. The arena must already be built by then, and the boss comes back still inactive, for
 * the caller to switch on once the rest of the scene stands.
 */
#include <string>

#include "content/scenes/Records.h"
#include "content/scenes/bosssimanis/SiManisLayout.h"
#include "content/scenes/bosssimanis/SiManisParts.h"
#include "content/scenes/level/LevelCanvas.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/bosses/SiManisAnimationEvent.h"
#include "game/core/records/BossSo.h"
#include "game/player/skills/HookableTag.h"
#include "game/services/FacingBehaviours.h"

namespace content::scenes::bosssimanis {
namespace {

using Boss = game::BossSiManisController;

// Two phases with fixed ranges, so the fight's timings are fixed: from full health, two tides
// and a slow chaser; from half health, three tides, a faster chaser and more electric objects.
std::vector<game::SiManisPhaseSetting> Phases() {
    // Both entries exist before any reference is taken. Growing the vector with push_back after
    // binding first could move its storage and leave that reference dangling.
    std::vector<game::SiManisPhaseSetting> phases(2);
    game::SiManisPhaseSetting& first = phases[0];
    // Each range has equal ends, so a pick from it can give only one value. To bring variation
    // into a fight, widen the pair here; the second phase inherits it unless it sets that field
    // itself below.
    first.healthPercentageThreshold = {50.0f, 50.0f};
    first.obstacleChasingSpeed = {1.5f, 1.5f};
    first.obstacleChasingHookTargetSpeed = {1.0f, 1.0f};
    first.obstacleBulletSpeed = {12.0f, 12.0f};
    first.fireBucketWaterAttackDuration = {8.0f, 8.0f};
    first.safeGroundAmount = {4.0f, 4.0f};
    first.attackDeathWaterTideNeededVect2 = {2.0f, 2.0f};
    first.delayBeforeWaterTide = {1.5f, 1.5f};
    first.waterTideDuration = {2.0f, 2.0f};
    first.flyOffsetRange = {4.0f, 4.0f};
    first.backAndForthDelayDuration = {4.0f, 4.0f};
    first.delayBetweenSpawnElectricObj = {0.5f, 0.5f};
    first.electricObjAmount = {4.0f, 4.0f};

    game::SiManisPhaseSetting& second = phases[1];
    // The copy has to come before the overrides, since it overwrites the whole entry. A field not
    // set again below, such as the bullet speed of 12 or the drop delay of 0.5, is the same in
    // both phases, and changing it above changes both.
    second = first;
    second.healthPercentageThreshold = {0.0f, 0.0f};
    second.obstacleChasingSpeed = {2.0f, 2.0f};
    // One play of the water tide clip raises one tide, so 3 here means three plays where the first
    // phase has two. Each tide is also shorter, 1.5 against 2.
    second.attackDeathWaterTideNeededVect2 = {3.0f, 3.0f};
    second.waterTideDuration = {1.5f, 1.5f};
    second.electricObjAmount = {6.0f, 6.0f};
    return phases;
}

// Copies the handles as they stand at the time of the call, so a field filled in the arena
// afterwards doesn't reach the boss, and one left at its nullptr default arrives as null.
void WireArena(Boss& b, const SiManisArena& arena) {
    b.pivotRotation = arena.pivot;
    b.rotateSpeed = arena.pivotTurner;
    b.mainGround = arena.mainGround;
    b.defaultPosSiManis = arena.home;
    b.circularGround = arena.circularGround;
    b.targetMainGroundPosFireWaterBucketAttack = arena.groundAway;
    b.targetPosSiManis = arena.aside;
    b.groundLavaHookSurvivalArea = arena.lavaHookArea;
    b.obstacleBulletObj = arena.rose;
    b.obstacleBulletSpawnPoint = arena.roseSpawn;
    b.indicatorTargetBullet = arena.roseMarker;
    b.obstacleChasingObj = arena.chaser;
    b.obstacleChasingAgent = arena.chaserAgent;
    b.obstacleChasingTargetPivot = arena.hookTargets;
    // The patrol points are dereferenced here, unlike the other handles, so hookTargetPoints must
    // be set before the boss is built. The template also takes the boss, because a hook target
    // that reaches the player ends the blood rose.
    b.obstacleChasingHookTargetObjTemplate = HookTargetTemplate(b, *arena.hookTargetPoints);
    b.deathWaterTransform = arena.deathWater;
    b.targetYPosWater = arena.waterRisen;
    b.safeGroundParent = arena.safeGrounds;
    b.targetYPosSafeGround = arena.safeGroundsRisen;
    b.telegraphTargetYPosSafeGround = arena.safeGroundsWarning;
    b.randomSpawnAreaSafeGround = arena.safeGroundArea;
    b.safeGroundObj = SafeGroundTemplate();
    b.randomSpawnAreaElectricObj = arena.electricArea;
    b.parentElectricObj = arena.electricObjects;
    b.yOffsetSpawnElectricObj = kElectricDropHeight;
    // Takes the boss because a landed object has to electrocute that very controller; the safe
    // ground template above has no such tie and takes nothing.
    b.electricObj = ElectricObjectTemplate(b);
}

void AddEffects(Boss& b, engine::GameObject& go) {
    b.leftRaiseWaterTideVfx = level::Hidden("LeftRaiseWaterTideVfx", &go);
    b.rightRaiseWaterTideVfx = level::Hidden("RightRaiseWaterTideVfx", &go);
    b.explosionBloodRoseVfx = level::Hidden("ExplosionBloodRoseVfx", &go);
    b.electrocutedVfx = level::Hidden("ElectrocutedVfx", &go);
    b.electrocutedExplosionVfx = level::Hidden("ElectrocutedExplosionVfx", &go);
    // The stopper effect is given no parent, while the effects above hang from the boss, so it
    // doesn't travel with the boss as it flies.
    b.bloodRoseStopperVfx = level::Hidden("BloodRoseStopperVfx", nullptr);
    b.bodyTrailVfx = engine::CreateObject("BodyTrail", &go)->AddComponent<engine::ParticleEffect>();
    // The water loop has an audio source on a child object of its own, apart from the one
    // BuildSiManis puts on the boss itself, so it can be started and stopped without touching the
    // boss's other sounds.
    b.waterTideLoopSfx = engine::CreateObject("WaterTideLoop", &go)->AddComponent<engine::AudioSource>();
    b.waterTideLoopSfx->SetClip(engine::AudioClips::Define("sfx_si_manis_water_loop", 4.0f));
    b.effortVoiceSfxs = {engine::AudioClips::Define("sfx_si_manis_effort_1", 0.5f), engine::AudioClips::Define("sfx_si_manis_effort_2", 0.5f)};
    b.electricLandingSfxs = {engine::AudioClips::Define("sfx_si_manis_electric_land_1", 0.6f), engine::AudioClips::Define("sfx_si_manis_electric_land_2", 0.6f)};
    b.laughVoiceSfx = engine::AudioClips::Define("sfx_si_manis_laugh", 1.5f);
    b.hurtVoiceSfx = engine::AudioClips::Define("sfx_si_manis_hurt", 0.8f);
    b.riseUpVoiceSfx = engine::AudioClips::Define("sfx_si_manis_rise_up", 1.0f);
    b.deathVoiceSfx = engine::AudioClips::Define("sfx_si_manis_death", 2.0f);
    b.stunnedVoiceSfx = engine::AudioClips::Define("sfx_si_manis_stunned", 1.0f);
    b.groundMoveSfx1 = engine::AudioClips::Define("sfx_si_manis_ground_move_1", 1.0f);
    b.groundMoveSfx2 = engine::AudioClips::Define("sfx_si_manis_ground_move_2", 1.0f);
}

// The flesh hook catches the boss by its body, which only the electric fly switches on; while
// it is hooked, its contact answers the electric objects.
void AddHookParts(Boss& b, engine::GameObject& go) {
    auto* body = go.AddComponent<engine::SphereCollider>();
    body->isTrigger = true;
    body->radius = 1.0f;
    // Off from the start, so the hook finds no body to catch during the other attacks. The
    // collider is handed over in siManisCol for the controller to switch.
    body->SetEnabled(false);
    b.siManisCol = body;
    auto* tag = go.AddComponent<game::HookableTag>();
    tag->onHooked.AddSceneListener(engine::WeakCallback(&b, &Boss::OnGettingHooked));
    engine::GameObject* contact = level::Hidden("ElectricContact", &go);
    contact->tag = kElectricContactTag;
    auto* reach = contact->AddComponent<engine::SphereCollider>();
    reach->isTrigger = true;
    // Slightly wider than the body's radius of 1, so the contact reaches 0.2 units beyond the body
    // around the same centre. Electric objects tell it from other colliders by its tag, which must
    // stay the shared constant.
    reach->radius = 1.2f;
    b.colliderForElectric = contact;
}

}  // namespace

// Event names are plain strings that the compiler can't check against the relay on the model, so a
// renamed handler must be renamed here too. States use the controller's own constants, which keeps
// both sides in step.
void RegisterSiManisAnimators() {
    engine::AnimatorController c(kSiManisController, Boss::kIdleState);
    c.AddState(Boss::kIdleState, "SiManisIdle", 2.0f, true);
    // Both hands splash, then the water rises: one tide per play of the clip.
    c.AddState(Boss::kWaterTideState, "SiManisWaterTide", 1.2f)
        .AddEvent(engine::ClipEvent(0.3f, "RaiseWaterTide1"))
        .AddEvent(engine::ClipEvent(0.5f, "RaiseWaterTide2"))
        .AddEvent(engine::ClipEvent(0.7f, "RaiseWaterTideLogic"));
    c.AddState(Boss::kThrowBloodRoseState, "SiManisThrowBloodRose", 1.0f).AddEvent(engine::ClipEvent(0.6f, "ThrowRoseBullet"));
    c.AddState(Boss::kElectricFlyState, "SiManisElectricFly", 0.7f);
    c.AddState(Boss::kFlyAwayState, "SiManisFlyAway", 1.0f, true);
    c.AddState(Boss::kMoveState, "SiManisMove", 1.5f, true);
    c.AddState(Boss::kStartFireWaterBucketState, "SiManisFireWaterBucket", 1.5f);
    c.AddState(Boss::kStunnedState, "SiManisStunned", 1.0f, true);
    c.AddState(Boss::kHitState, "SiManisHit", 1.0f);
    c.AddState(Boss::kRiseUpState, "SiManisRiseUp", 2.0f);
    c.AddState(Boss::kDeathState, "SiManisDeath", 2.0f);
    // The controller is moved away here, so new states have to be added above this line.
    engine::AnimatorControllers::Register(std::move(c));
}

game::BossSiManisController* BuildSiManis(const SiManisArena& arena) {
    engine::GameObject* go = engine::CreateObject("SiManis");
    // Switched off before the first component is added, so that nothing on it runs while its data,
    // phases and arena handles are still unset.
    go->SetActive(false);
    // With the home at (0, 3, 6) the boss starts at (0, 7, 6), straight above it.
    go->transform().SetPosition(kBossHome + engine::Vec3{0.0f, 4.0f, 0.0f});  // it flies down to its home at the start
    go->AddComponent<engine::AudioSource>();
    auto* b = go->AddComponent<Boss>();
    b->bossData = Rec<game::BossSo>("boss_si_manis");
    b->bossIcon = "icon_boss_si_manis";
    b->bossBGM = engine::AudioClips::Define("music_boss_si_manis", 120.0f);
    b->bossBGMVolume = 0.8f;
    // With 110 health, the 50 percent threshold in Phases falls at 55.
    b->bossMaxHealth = 110.0f;
    b->idleDurationNeeded = 2.0f;
    b->attackMovesets = {Boss::kWaterTide, Boss::kBloodRose, Boss::kFireWaterBucket};
    b->phaseSettings = Phases();

    engine::GameObject* model = engine::CreateObject("SiManisModel", go);
    model->AddComponent<engine::SkinnedMeshRenderer>()->material = "SiManisSkin";
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(kSiManisController);
    b->animatorController = animator;
    // The relay sits on the same object as the animator and points back at the boss, which is how
    // the clips' events get from the model to the controller.
    model->AddComponent<game::SiManisAnimationEvent>()->siManisController = b;
    auto* look = model->AddComponent<game::LookatPlayer>();
    // Only the model turns towards the player. The colliders, effects and sounds hang from the
    // boss's root and keep their orientation.
    look->transformToLook = model;
    b->lookAtPlayer = look;

    AddEffects(*b, *go);
    AddHookParts(*b, *go);
    WireArena(*b, arena);
    return b;
}

}  // namespace content::scenes::bosssimanis
