// The Genderuwo of the arena: its controller and phases, its deadly body, the model with the
// state machine, idle hook, head look and the relay with its points, effects, deadly areas and
// the rock and shock-wave templates its clips throw.
#include <string>

#include "content/scenes/Records.h"
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/animation/LookAtAnimator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/bosses/BossGenderuwoAnimationEvent.h"
#include "game/bosses/BossGenderuwoController.h"
#include "game/bosses/GenderuwoCounterRock.h"
#include "game/bosses/GenderuwoIdleBehaviour.h"
#include "game/core/records/BossSo.h"
#include "game/player/BaseTrigger.h"
#include "game/services/ConstantMotion.h"
#include "game/services/FacingBehaviours.h"
#include "game/services/ProjectileBeziere.h"
#include "game/services/SelfDestroy.h"

namespace content::scenes::bossgenderuwo {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kRockRadius = 0.6f;
constexpr float kRockHeight = 1.0f;  // the middle of the player's body
constexpr float kRingRockSpeed = 8.0f;
// Together with the speed this sets the reach: 8 units a second for 2.5 seconds is 20 units, the
// distance from the arena's centre to a wall. Change one and the reach changes with it.
constexpr float kRingRockLife = 2.5f;

// The position is relative to the parent. With active = false the object is switched off before
// the caller adds any component to it, so those parts can take their values first.
GameObject* Child(const std::string& name, GameObject* parent, const Vec3& local = engine::kVecZero, bool active = true) {
    GameObject* go = engine::CreateObject(name, parent);
    go->transform().localPosition = local;
    go->SetActive(active);
    return go;
}

// The object itself is active but its particles do not start with it; they wait for a call to play
// them.
engine::ParticleEffect* Effect(const std::string& name, GameObject* parent, const Vec3& local = engine::kVecZero) {
    auto* effect = Child(name, parent, local)->AddComponent<engine::ParticleEffect>();
    effect->playOnActivation = false;
    return effect;
}

// An effect object that ends itself a second after it is shown.
GameObject* PassingEffect(const std::string& name, GameObject* parent) {
    // Starts switched off, so with ON_ENABLE below the one second countdown begins when something
    // shows the object and not while the scene is being built.
    GameObject* go = Child(name, parent, engine::kVecZero, false);
    auto* end = go->AddComponent<game::SelfDestroy>();
    end->startType = game::StartType::ON_ENABLE;
    end->destroyDelay = 1.0f;
    return go;
}

void AddTriggerSphere(GameObject& go, float radius, const Vec3& center) {
    auto* sphere = go.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->center = center;
    sphere->isTrigger = true;
}

void AddTriggerBox(GameObject& go, const Vec3& size, const Vec3& center) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = true;
}

// A deadly area, switched off until a move shows it.
GameObject* DeadlyArea(const std::string& name, GameObject* parent, const Vec3& local, const Vec3& size) {
    GameObject* go = Child(name, parent, local, false);
    // The centre is raised by half the height so the box stands on the object's origin: a height
    // of 2 gives a centre at y = 1 and a box from 0 to 2.
    AddTriggerBox(*go, size, {0.0f, size.y * 0.5f, 0.0f});
    WireToPlayer(*go, *go->AddComponent<game::DamageObject>());
    return go;
}

// Built switched off so each part takes its values before it wakes.
template <class Build>
engine::Prefab Template(std::string name, Build build) {
    // Name and build are captured by value because the prefab keeps this function after Template
    // has returned. A reference to either parameter would dangle by the time a copy is made.
    return {name, [name, build](GameObject* parent) {
                GameObject* go = engine::CreateObject(name, parent);
                go->SetActive(false);
                go->AddComponent<engine::MeshRenderer>()->material = "RockGrey";
                build(*go);
                go->SetActive(true);
                return go;
            }};
}

// Gives the object its forward flight and its timed end. Speed times life is how far it gets, so
// the two are best tuned together; the type tells the rocks that may have their end called off
// from those that may not.
void Flies(GameObject& go, float speed, float life, game::SelfDestroyType type) {
    go.AddComponent<game::ForwardMovement>()->speed = speed;
    auto* end = go.AddComponent<game::SelfDestroy>();
    end->selfDestroyType = type;
    end->destroyDelay = life;
}

// Unlike the ring rocks it gets no ForwardMovement and no SelfDestroy of its own: the flight is
// left to ProjectileBeziere, and only the hit effect carries a timed end.
engine::Prefab ThrownRock() {
    return Template("RockThrow", [](GameObject& go) {
        auto* flight = go.AddComponent<game::ProjectileBeziere>();
        flight->speed = 14.0f;
        flight->boxAreaTarget = Child("RockThrowLanding", &go);
        // The scale is the size of the area, 2 by 2 units and flat.
        flight->boxAreaTarget->transform().localScale = {2.0f, 0.0f, 2.0f};
        flight->hitVfx = PassingEffect("RockThrowHitVfx", &go);
        AddTriggerSphere(go, kRockRadius, engine::kVecZero);
        WireToPlayer(go, *go.AddComponent<game::DamageObject>());
    });
}

// The object travels at the height it was spawned at while its sphere is carried 1 unit above it.
// With a radius of 0.6 the sphere covers heights 0.4 to 1.6 over that point.
engine::Prefab RingRock() {
    return Template("RockStomp", [](GameObject& go) {
        Flies(go, kRingRockSpeed, kRingRockLife, game::SelfDestroyType::BASIC);
        AddTriggerSphere(go, kRockRadius, {0.0f, kRockHeight, 0.0f});
        WireToPlayer(go, *go.AddComponent<game::DamageObject>());
    });
}

// Speed, life and collider match RingRock, so a counterable rock keeps pace with the plain ones in
// its ring. Keep the two in step when changing either.
engine::Prefab CounterableRingRock() {
    return Template("RockStompCounter", [](GameObject& go) {
        Flies(go, kRingRockSpeed, kRingRockLife, game::SelfDestroyType::CANCELABLE);
        AddTriggerSphere(go, kRockRadius, {0.0f, kRockHeight, 0.0f});
        auto* counter = go.AddComponent<game::GenderuwoCounterRock>();
        counter->speed = 25.0f;
        counter->damageToBoss = {4.0f, 6.0f};
        counter->counterVfx = Child("CounterVfx", &go, engine::kVecZero, false);
        counter->hitGenderuwoVfx = PassingEffect("HitGenderuwoVfx", &go);
        // The counter component is itself a DamageObject, so it is wired directly; adding a
        // separate one would give the rock two sources of damage.
        WireToPlayer(go, *counter);
    });
}

engine::Prefab HandSlamWave() {
    return Template("ShockwaveHandSlam", [](GameObject& go) {
        // At 10 units a second for 2 seconds the wave covers 20 units, the same reach as the ring
        // rocks. Its box is 4 wide and 1 deep and rises from the object's origin to a height of 1.
        Flies(go, 10.0f, 2.0f, game::SelfDestroyType::BASIC);
        AddTriggerBox(go, {4.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f});
        WireToPlayer(go, *go.AddComponent<game::DamageObject>());
    });
}

// The units differ: reduce is written in percent, so 15 means 15 %, while faster is an amount of
// animation speed, so 0.15 stands beside a base speed of 1. The attack list is taken by value and
// moved into the setting.
game::PhaseSetting Phase(float lowPercent, float highPercent, float reduce, float faster, std::vector<int> attacks) {
    game::PhaseSetting s;
    s.healthPercentageThreshold = {lowPercent, highPercent};
    s.reduceDelayPercentage = reduce;
    s.addAnimSpeed = faster;
    s.attackIndexList = std::move(attacks);
    return s;
}

// The relay sits on the model, beside the animator whose clips name its events. Parts that belong
// to the body hang from the model; the landing area, the jump mark and the arena-wide shock wave
// hang from the root. The root has to be placed before this runs, since one child is positioned in
// world space.
void BuildRelay(game::BossGenderuwoController& boss, GameObject& model) {
    GameObject& root = boss.gameObject();
    auto* relay = model.AddComponent<game::Velkarino::BossGenderuwoAnimationEvent>();
    auto* voice = model.AddComponent<engine::AudioSource>();
    voice->spatialBlend = 1.0f;
    relay->audioSource3D = voice;
    relay->footStepSfxs = {engine::AudioClips::Define("genderuwo_step_1", 0.4f),
                           engine::AudioClips::Define("genderuwo_step_2", 0.4f)};
    relay->hitStompAttack2HandSfx = engine::AudioClips::Define("genderuwo_stomp_hit", 1.2f);
    relay->bossGenderuwoController = &boss;
    relay->rootTransform = &root;
    relay->rockThrowAmount = {1, 3};
    relay->rockStompAmount = 8;
    // Eight rocks spread evenly round a circle stand 45 degrees apart, so a random turn of 0 to 45
    // covers the whole gap between two of them. With another rock amount the upper bound should
    // follow as 360 divided by it.
    relay->rockStompRotationRandom = {0.0f, 45.0f};
    relay->jumpMarkDurationAttackStomp2Hand = {1.0f, 1.5f};
    relay->jumpDurationAttackStomp2Hand = {0.8f, 1.2f};
    relay->jumpSpeedAttackStomp2Hand = 0.4f;

    // The leap lands somewhere around the player's start.
    GameObject* landing = Child("JumpStompArea", &root);
    // A world position, unlike the local ones Child takes. The root already stands at kBossStart
    // here; placing it afterwards would carry this area away from the player's start.
    landing->transform().SetPosition(kPlayerSpawn);
    landing->transform().localScale = {8.0f, 0.0f, 8.0f};
    relay->targetJumpStompArea = landing;
    relay->markJumpAttackStomp2Hand = Child("JumpMark", &root, engine::kVecZero, false);
    relay->shockWaveAllAreaCol =
        DeadlyArea("ShockWaveAllArea", &root, engine::kVecZero, {2.0f * kArenaHalfSize, 2.0f, 2.0f * kArenaHalfSize});
    // With its centre 3 units ahead and a depth of 6, the area reaches from the model's own
    // position to 6 units in front of it, 4 wide and 2 high.
    relay->handSlamDeathArea = DeadlyArea("HandSlamDeathArea", &model, {0.0f, 0.0f, 3.0f}, {4.0f, 2.0f, 6.0f});

    relay->rightHandPoint = Child("RightHandPoint", &model, {1.5f, 3.0f, 1.0f});
    // The rock hangs from the hand point so that it follows the hand, which means rightHandPoint
    // must be assigned before this line reads it.
    relay->rockGrabbedModel = Child("RockGrabbed", relay->rightHandPoint.Get(), engine::kVecZero, false);
    relay->feetPoint = Child("FeetPoint", &model);
    relay->handStompPoint = Child("HandStompPoint", &model, {0.0f, 0.0f, 2.5f});
    relay->rHandGrabRockPoint = Child("RHandGrabRockPoint", &model, {1.5f, 0.0f, 2.0f});
    relay->leftFootPoint = Child("LeftFootPoint", &model, {-0.8f, 0.0f, 0.0f});
    relay->rightFootPoint = Child("RightFootPoint", &model, {0.8f, 0.0f, 0.0f});
    relay->bodyPoint = Child("BodyPoint", &model, {0.0f, 2.5f, 0.0f});

    relay->rockBurstVfxSmall = Effect("RockBurstVfxSmall", &model);
    relay->rockBurstVfxLarge = Effect("RockBurstVfxLarge", &model);
    relay->fullBodyWindVfx = Effect("FullBodyWindVfx", &model);
    relay->jumpGroundWindVfx = Effect("JumpGroundWindVfx", &model);
    relay->stompShockWaveVfx = Effect("StompShockWaveVfx", &model);
    relay->leftHandWindVfx = Effect("LeftHandWindVfx", &model);
    relay->rightHandWindVfx = Effect("RightHandWindVfx", &model);
    relay->shockWaveAllAreaVfx = Effect("ShockWaveAllAreaVfx", &model);
    relay->leftHandChargeVfx = Effect("LeftHandChargeVfx", &model);
    // The two rage effects are plain objects that start hidden, so they are shown by switching
    // them on and not by playing them like the effects above.
    relay->vfxRageAura = Child("VfxRageAura", &model, engine::kVecZero, false);
    relay->vfxRageEye = Child("VfxRageEye", &model, engine::kVecZero, false);

    // These are templates only; no rock or wave stands in the scene until one of them is used to
    // make a copy.
    relay->rockObstacleThrow = ThrownRock();
    relay->rockStompTemplate = RingRock();
    relay->counterableRockStompTemplate = CounterableRingRock();
    relay->shockwaveBulletAttackHandSlam = HandSlamWave();
}

}  // namespace

// Adds a new BaseTrigger on every call, so call it once per object. The trigger needs a collider
// to report contacts, and the callers in this file add theirs first. The damage component may be
// on the same object, as it is for the body, the areas and the rocks. It is captured by reference,
// so WeakCallback's owner must be that same component.
void WireToPlayer(GameObject& go, game::DamageObject& damage) {
    auto* trigger = go.AddComponent<game::BaseTrigger>();
    trigger->tags = {level::kPlayerTag};
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(&damage, [&damage](engine::Collider&) { damage.DamagePlayer(); }));
}

game::BossGenderuwoController* BuildBoss() {
    GameObject* root = engine::CreateObject("Genderuwo");
    // Kept off until the end of the function, so the controller does not wake before its fields,
    // body, model and relay are in place.
    root->SetActive(false);
    root->transform().SetPosition(kBossStart);
    // Turned half round to look down the z axis towards the player's spawn at z = -8.
    root->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    root->AddComponent<engine::AudioSource>();

    auto* boss = root->AddComponent<game::BossGenderuwoController>();
    boss->bossData = Rec<game::BossSo>("boss_genderuwo");
    boss->bossIcon = "icon_boss_genderuwo";
    boss->bossBGM = engine::AudioClips::Define("music_boss_genderuwo", 120.0f);
    boss->bossBGMVolume = 0.8f;
    boss->bossMaxHealth = 100.0f;
    boss->bossAnimSpeed = 1.0f;
    boss->bossIdleDuration = {1.5f, 2.5f};
    boss->bossMovingDuration = {1.0f, 2.0f};
    boss->movementSpeed = 4.0f;
    boss->attackJumpStompLoopAmount = {3.0f, 4.0f};
    // Uses the same constant the ending is registered under, so the boss asks for a scene name the
    // registry knows.
    boss->cutsceneEdDemoScene = kEndingScene;
    // The health bounds fall from phase to phase without overlapping: 100, then 60 to 70, then 25
    // to 35. The last phase also drops attack 0 from its list. Keep them in this descending order
    // when adding one.
    boss->bossPhaseSettings = {Phase(100.0f, 100.0f, 0.0f, 0.0f, {0, 1, 2, 3}),
                               Phase(60.0f, 70.0f, 15.0f, 0.15f, {0, 1, 2, 3}),
                               Phase(25.0f, 35.0f, 15.0f, 0.15f, {1, 2, 3})};

    // Turns the whole root and with it the body, the model and the areas. It starts disabled, so
    // the boss does not turn until the component is enabled.
    auto* turner = root->AddComponent<game::LookatPlayer>();
    turner->transformToLook = root;
    turner->SetEnabled(false);
    boss->lookAtPlayer = turner;

    GameObject* body = Child("Body", root);
    // Stands on the boss's feet: 4 high with its centre at 2, so it covers heights 0 to 4.
    AddTriggerBox(*body, {2.0f, 4.0f, 2.0f}, {0.0f, 2.0f, 0.0f});
    boss->damageObject = body->AddComponent<game::DamageObject>();
    WireToPlayer(*body, *boss->damageObject.Get());
    // WireToPlayer creates this trigger, so it can be read back only after that call. The damage
    // object likewise has to be assigned before the call, which dereferences it.
    boss->baseTrigger = body->GetComponent<game::BaseTrigger>();
    GameObject* corpse = Child("DeathCol", root, engine::kVecZero, false);
    auto* solid = corpse->AddComponent<engine::BoxCollider>();
    // A low, long box, 1 high and 5 deep, in place of the upright one of the living body. It stays
    // switched off with its object, and unlike the body's box it is not made a trigger.
    solid->size = {3.0f, 1.0f, 5.0f};
    solid->center = {0.0f, 0.5f, 0.0f};
    boss->deathCol = corpse;

    GameObject* model = Child("GenderuwoModel", root);
    model->AddComponent<engine::MeshRenderer>()->material = "GenderuwoSkin";
    auto* animator = model->AddComponent<engine::Animator>();
    // Found by name, so RegisterMachine must have run before the boss is built.
    animator->SetController(engine::AnimatorControllers::Find(kMachine));
    boss->animatorController = animator;
    model->AddComponent<game::GenderuwoIdleBehaviour>();
    boss->lookAnimator = model->AddComponent<engine::LookAtAnimator>();
    model->AddComponent<game::SetLookAtPlayer>();
    // Runs after the root has been placed and the model made, because the relay hangs points on
    // both and sets one of them in world space.
    BuildRelay(*boss, *model);

    root->SetActive(true);
    return boss;
}

}  // namespace content::scenes::bossgenderuwo
