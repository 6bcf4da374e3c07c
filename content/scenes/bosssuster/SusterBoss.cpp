/*
 * Assembles the Suster boss as one object tree: the controller on the root, and a model child that
 * carries the animator, the event relay and the hand. BuildSuster does the work in one pass,
 * taking its phase list from Phases and letting WireArena hand over the beds, shooters, knives and
 * rings that the caller has already built. Controller and relay point at each other, so either can
 * reach the other during an attack. The finished boss is returned still switched off, and nothing
 * here turns it on.
 */
#include <string>

#include "content/scenes/Records.h"
#include "content/scenes/bosssuster/BossSusterLayout.h"
#include "content/scenes/bosssuster/BossSusterParts.h"
#include "content/scenes/level/HazardParts.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/bosses/BossSusterEvent.h"
#include "game/core/records/BossSo.h"

namespace content::scenes::bosssuster {
namespace {

// Both phases have equal range ends, so the fight's timings are fixed: from full health one
// jump-and-throw and one eight-direction attack come before each bomb; from half health the
// boss makes two bed jumps per attack, throws more and faster knives, and fires every shooter.
std::vector<game::SusterPhaseSetting> Phases() {
    // The vector gets its full size at once because `first` and `second` are references into it.
    // Growing it later with push_back could move the elements and leave both references dangling.
    std::vector<game::SusterPhaseSetting> phases(2);
    game::SusterPhaseSetting& first = phases[0];
    first.healthPercentageThreshold = {50.0f, 50.0f};
    first.jumpThrowKnifeAttackDoneNeeded = {1.0f, 1.0f};
    first.attack8DirKnifeDoneNeeded = {1.0f, 1.0f};
    first.jumpThrowKnifeAmount = {1.0f, 1.0f};
    first.throwKnifeAmount = {2.0f, 2.0f};
    first.throwKnifeDelay = {1.0f, 1.0f};
    first.animationState = kThrowState;
    first.throwKnifeTemplate = level::BulletTemplate("SusterKnife", kKnife);
    first.attack8DirDuration = {3.0f, 3.0f};
    first.attack8DirAmount = 4;
    first.landingAoeKnifeAmount = 6;
    first.circularObstacleLayerAmount = 1;

    game::SusterPhaseSetting& second = phases[1];
    // Copies the whole first phase, so only the differences are listed below; the one second knife
    // delay and the three second eight-direction attack carry over unchanged. A value set on
    // `first` after this line would not reach the second phase, and an override placed above it
    // would be lost.
    second = first;
    second.healthPercentageThreshold = {0.0f, 0.0f};
    second.jumpThrowKnifeAmount = {2.0f, 2.0f};
    second.throwKnifeAmount = {3.0f, 3.0f};
    second.animationState = kFastThrowState;
    second.throwKnifeTemplate = level::BulletTemplate("SusterKnifeRed", kFastKnife);
    second.attack8DirAmount = 8;
    second.landingAoeKnifeAmount = 8;
    second.circularObstacleLayerAmount = 2;
    return phases;
}

// Hands the arena's pieces to the controller. The lists are appended to in the arena's own order
// and are not cleared first, so a second call on the same controller would enter each bed, shooter
// and knife twice.
void WireArena(game::BossSusterController& s, const SusterArena& arena) {
    for (engine::GameObject* bed : arena.beds) s.bedSpotPoints.emplace_back(bed);
    s.deathWall8Dir = arena.deathWall;
    s.shooterParent = arena.shooterParent;
    s.attack8DirKnifeParent = arena.eightDirections;
    for (game::HOSTILEShooter* shooter : arena.shooters) s.hostileShooters.emplace_back(shooter);
    for (engine::Animator* copy : arena.copyAnimators) s.susterAnims.emplace_back(copy);
    s.susterParent = arena.copies;
    s.targetJumpBomb = arena.leapTop;
    s.targetLandingBomb = arena.landing;
    s.bombSpot = arena.bombSpot;
    s.landingAoeKnifeParent = arena.burst;
    s.circularObstacleParent = arena.obstacleRings;
    for (engine::GameObject* knife : arena.burstKnives) s.landingAoeKnife.emplace_back(knife);
    for (engine::GameObject* ring : arena.obstacleRingLayers) s.circularObstacles.emplace_back(ring);
}

}  // namespace

game::BossSusterController* BuildSuster(const SusterArena& arena) {
    engine::GameObject* go = engine::CreateObject("Suster");
    // Switched off before any component is added, so the boss does not run half built while the
    // fields below are still being filled.
    go->SetActive(false);
    go->transform().SetPosition(kBeds[0]);
    go->AddComponent<engine::AudioSource>();
    auto* s = go->AddComponent<game::BossSusterController>();
    s->bossData = Rec<game::BossSo>("boss_suster");
    s->bossIcon = "icon_boss_suster";
    s->bossBGM = engine::AudioClips::Define("music_boss_suster", 120.0f);
    s->bossBGMVolume = 0.8f;
    // With a maximum of 100, a percentage threshold equals the health itself: the first phase's 50
    // percent is 50 points.
    s->bossMaxHealth = 100.0f;
    s->idleDurationNeeded = 2.0f;

    engine::GameObject* modelObject = engine::CreateObject("SusterModel", go);
    modelObject->AddComponent<engine::SkinnedMeshRenderer>()->material = "SusterUniform";
    auto* animator = modelObject->AddComponent<engine::Animator>();
    animator->SetController(kSusterController);
    s->animatorController = animator;
    auto* relay = modelObject->AddComponent<game::Velkarino::BossSusterEvent>();
    // One half of the two-way link; `susterEvent` below is the other. Both must be set, as the
    // relay sits on the model and the controller on the root.
    relay->susterBossController = s;
    // Created without a parent, unlike the hand, so thrown knives are not grouped under the boss
    // and do not follow its jumps.
    relay->knifeParent = engine::CreateObject("SusterKnives");
    engine::GameObject* hand = engine::CreateObject("SusterHand", modelObject);
    // Relative to the model, so the spawn point moves and turns with it.
    hand->transform().localPosition = {0.3f, 1.2f, 0.3f};
    relay->knifeSpawnPoint = hand;
    // A real range, unlike the phase pairs, whose two ends are equal.
    relay->spawnKnifeAngleOffset = {-10.0f, 10.0f};
    s->susterEvent = relay;

    s->phaseSettings = Phases();
    s->jumpSfxs = {engine::AudioClips::Define("sfx_suster_jump_1", 0.4f), engine::AudioClips::Define("sfx_suster_jump_2", 0.4f)};
    s->effortVoiceSfxs = {engine::AudioClips::Define("sfx_suster_effort_1", 0.5f), engine::AudioClips::Define("sfx_suster_effort_2", 0.5f)};
    s->landingBombSfx = engine::AudioClips::Define("sfx_suster_land_bomb", 1.0f);
    s->laughVoice1Sfx = engine::AudioClips::Define("sfx_suster_laugh", 1.5f);
    s->hurtVoiceSfx = engine::AudioClips::Define("sfx_suster_hurt", 0.8f);
    s->deathVoiceSfx = engine::AudioClips::Define("sfx_suster_death", 2.0f);
    s->throwKnifeSfx = engine::AudioClips::Define("sfx_suster_throw", 0.3f);
    s->bodyTrailVfx = engine::CreateObject("BodyTrail", go)->AddComponent<engine::ParticleEffect>();
    s->jumpBedSpeed = 0.6f;
    s->jumpBedHeight = 2.5f;
    s->defaultSizeDeathWall8Dir = kRingDefaultScale;
    s->sizeDeathWall8Dir = kRingShrunkScale;
    s->speedShrinkDeathWall8Dir = 1.0f;
    s->attack8DirKnifeSpawnDelay = {0.6f, 0.6f};
    s->jumpDuration = 0.6f;
    s->delayBeforeLanding = 0.5f;
    s->landingDuration = 0.3f;
    WireArena(*s, arena);
    // Comes after WireArena so that BombTemplate receives a controller whose landing points and
    // bomb spot are already set.
    s->bombInteract = BombTemplate(*s);
    return s;
}

}  // namespace content::scenes::bosssuster
