/*
 * Runs a whole Suster fight inside a scene of its own and records what the boss does. The
 * constructor registers the controllers, the clips and the scene; EnterSusterArena switches to
 * that scene, whose builder makes and wires everything, and returns on the boss's first frame.
 * From there Fight steps the time and sets off bombs, while a listener on the model adds each
 * state it enters to the trace. Letters and TimesOf turn the trace into a string or a list of
 * times. The members refer to the newest arena and are filled again each time the scene loads.
 */
#pragma once
// The Suster's arena for tests, on top of the boss fixture's progress, screens and music: four
// beds around the middle, the player to the south, the Suster with its model (an animator whose
// throw clip calls the knife relay at its start) and the relay's knife pool, the ring with two
// copies, the landing burst and the obstacle rings, and a bomb template that the scene binds to
// GettingExplosion. The model's states are traced, with the game time they were entered at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Time.h"
#include "game/bosses/BossFixture.h"
#include "game/bosses/BossSusterController.h"
#include "game/bosses/BossSusterEvent.h"
#include "game/hazards/HOSTILEShooter.h"
#include "game/level/InteractBomb.h"

namespace boss_testing {

inline constexpr const char* kSusterArenaScene = "SCENE Suster Arena";
inline constexpr const char* kSusterModelController = "Suster Test Model";
inline constexpr const char* kSusterCopyController = "Suster Test Copy";
// This name is used both for the model's state and for the phase's animation setting, through
// which the boss picks its throw. The two must stay equal, or the phase would name a state the
// model does not have.
inline constexpr const char* kThrowState = "Throw";

inline void RegisterSusterControllers() {
    using game::BossSusterController;
    engine::AnimatorController model(kSusterModelController, BossSusterController::kIdleState);
    model.AddState(BossSusterController::kIdleState, "SusterIdle", 1.0f, true);
    model.AddState(BossSusterController::kJumpState, "SusterJump", 1.0f, true);
    // The event lies at the very start of the clip, so the knife leaves as the throw state is
    // entered, and the trace time of a throw is also the time of its knife. The faster state below
    // differs only in length, 0.3 against 0.5 seconds, for phases that name it instead.
    model.AddState(kThrowState, "SusterThrow", 0.5f).AddEvent(engine::ClipEvent(0.0f, "ThrowKnife"));
    model.AddState("Throw Fast", "SusterThrowFast", 0.3f).AddEvent(engine::ClipEvent(0.0f, "ThrowKnife"));
    for (const char* s : {BossSusterController::kSpawn8DirState, BossSusterController::kSetupBombState,
                          BossSusterController::kLandBombState, BossSusterController::kHitState,
                          BossSusterController::kDeathState})
        model.AddState(s, s, 1.0f);
    engine::AnimatorControllers::Register(std::move(model));
    engine::AnimatorController copy(kSusterCopyController, BossSusterController::kCopyIdleState);
    copy.AddState(BossSusterController::kCopyIdleState, "CopyIdle", 1.0f, true);
    copy.AddState(BossSusterController::kCopyWalkState, "CopyWalk", 1.0f, true);
    engine::AnimatorControllers::Register(std::move(copy));
}

// One phase with fixed counts: n1 jump-and-throw attacks before an eight-direction one, n2 of
// those before a bomb, one jump and one throw per attack with no wait.
inline game::SusterPhaseSetting SusterPhase(float percent, float n1, float n2) {
    // With n1 and n2 both 2, four jump-and-throw attacks and two eight-direction ones come before
    // the first bomb. Equal ends on each range make these counts certain without scripting the
    // random source.
    game::SusterPhaseSetting s;
    s.healthPercentageThreshold = {percent, percent};
    s.jumpThrowKnifeAttackDoneNeeded = {n1, n1};
    s.attack8DirKnifeDoneNeeded = {n2, n2};
    s.jumpThrowKnifeAmount = {1.0f, 1.0f};
    s.throwKnifeAmount = {1.0f, 1.0f};
    s.throwKnifeDelay = {0.0f, 0.0f};
    s.animationState = kThrowState;
    s.attack8DirDuration = {0.2f, 0.2f};
    s.attack8DirAmount = 2;
    // Here and for the obstacle layers the phase asks for two while the arena holds three of each,
    // so a test can tell the phase's count from simply switching on all there are.
    s.landingAoeKnifeAmount = 2;
    s.circularObstacleLayerAmount = 2;
    return s;
}

class SusterFixture : public BossFixture {
protected:
    // One entry of the trace: the name of the state the model entered and the game time at that
    // moment, not the time since the fight began.
    struct Entered {
        std::string state;
        double time;
    };

    SusterFixture() {
        // The controllers and clips must exist before the scene is built, because the builder
        // looks both up by name. The scene itself is only registered here; its builder runs each
        // time the scene is loaded.
        RegisterSusterControllers();
        for (const char* clip : {"SusterJumpSfx", "SusterEffort", "SusterLandBomb", "SusterLaugh", "SusterHurt",
                                 "SusterDeath", "SusterKnife"})
            engine::AudioClips::Define(clip, 0.5f);
        world().registry().Register(kSusterArenaScene, 6, [this](engine::Scene&) { BuildSusterArena(); });
    }

    // Returns at the fight's first frame, while the switch to the arena still runs.
    void EnterSusterArena(std::function<void(game::BossSusterController&)> configure = {}) {
        // A switch that is still running has to end before another is asked for. The assertions in
        // this function return only from this function, as gtest's fatal checks do, so after a
        // failure the calling test goes on unless it checks for that itself.
        ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f)) << "the switch to the last arena ends";
        // The changes are stored because the builder runs later, during the switch. A call without
        // an argument stores an empty function, so the changes of an earlier entry do not carry
        // over.
        configureSuster_ = std::move(configure);
        // Cleared so that the wait below cannot be satisfied by the boss of the arena being left,
        // which has long had its first frame.
        suster = nullptr;
        gm->SwitchScene(kSusterArenaScene);
        ASSERT_TRUE(RunUntil([&] { return suster != nullptr && suster->hadFirstFrame(); }, 5.0f));
        fightStart = engine::Time::time;
    }

    // The bomb waiting under the bomb spot, if any.
    game::InteractBomb* Bomb() const {
        engine::Transform& spot = bombSpot->transform();
        // Other children of the spot are passed over, and the first one carrying a bomb component
        // is returned. Call it afresh in each frame, since a bomb that has gone off may no longer
        // exist.
        for (int i = 0; i < spot.childCount(); ++i)
            if (auto* bomb = spot.GetChild(i)->gameObject().GetComponent<game::InteractBomb>()) return bomb;
        return nullptr;
    }

    // Steps the fight, the player setting off every bomb as soon as it is placed.
    void Fight(float seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end) {
            // Setting a bomb off moves it to layer 0, but it stays under the spot until its half
            // second has run out. Without the layer test the same bomb would be used again in each
            // of those frames.
            if (game::InteractBomb* bomb = Bomb(); bomb != nullptr && bomb->gameObject().layer != 0) bomb->Interact();
            Frame();
        }
    }

    // The model's states as letters, from the fight's start: J jump, T throw, 8 eight directions,
    // B bomb set-up, L bomb landing, H hit, D death (idle left out).
    std::string Letters() const {
        // One letter is added for each entry in the trace, in order, and states not named here add
        // nothing. A jump, a throw, an idle and an eight-direction attack read as JT8. A state
        // entered twice gives two letters, so repeated jumps can be counted.
        std::string out;
        for (const Entered& e : trace) {
            const std::string& s = e.state;
            if (s == game::BossSusterController::kJumpState) out += 'J';
            else if (s == kThrowState || s == "Throw Fast") out += 'T';
            else if (s == game::BossSusterController::kSpawn8DirState) out += '8';
            else if (s == game::BossSusterController::kSetupBombState) out += 'B';
            else if (s == game::BossSusterController::kLandBombState) out += 'L';
            else if (s == game::BossSusterController::kHitState) out += 'H';
            else if (s == game::BossSusterController::kDeathState) out += 'D';
        }
        return out;
    }

    std::vector<double> TimesOf(const std::string& state) const {
        // The times are game times as recorded; subtract fightStart to get seconds into the fight.
        // The list is empty if the state was never entered.
        std::vector<double> times;
        for (const Entered& e : trace)
            if (e.state == state) times.push_back(e.time);
        return times;
    }

    // Null until an arena is built, and EnterSusterArena uses that to notice the new boss. None of
    // the pointers here own their objects; those belong to the scene and go with it.
    game::BossSusterController* suster = nullptr;
    game::Velkarino::BossSusterEvent* relay = nullptr;
    engine::Animator* model = nullptr;
    engine::GameObject* knifePool = nullptr;
    std::vector<engine::GameObject*> beds;
    engine::GameObject* ring = nullptr;
    engine::GameObject* copies = nullptr;
    std::vector<engine::Animator*> copyAnims;
    engine::GameObject* eightDirParent = nullptr;
    engine::GameObject* bombSpot = nullptr;
    std::vector<game::HOSTILEShooter*> shooters;
    // Runs parallel to the shooters: the count at index i belongs to the shooter at index i.
    std::vector<int> shots;  // per shooter
    std::vector<engine::GameObject*> burstKnives;
    std::vector<engine::GameObject*> obstacleRings;
    std::vector<Entered> trace;
    double fightStart = 0.0;  // the game time of the frame the fight started on
    // Goes up once for each knife made from the template and not for each throw, so fewer knives
    // built than thrown shows that the pool is reusing them.
    int knivesBuilt = 0;

private:
    static const engine::AudioClip* Clip(const char* name) { return engine::AudioClips::Find(name); }

    // The fight starts as the arena loads, before the switch to it ends; the old arena lives
    // on until then, so only the newest one is traced.
    void BuildSusterArena() {
        trace.clear();
        knivesBuilt = 0;
        // Each arena gets its own number, which its listener and knife template keep a copy of.
        // When a newer arena is built the numbers differ, so what the old one still does during
        // the switch is left out of the trace and the knife count.
        const int arena = ++arenasBuilt_;
        engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
        player = engine::CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.0f, 0.0f, -6.0f});
        player->AddComponent<game::PlayerManager>();

        beds.clear();
        for (const engine::Vec3& at : {engine::Vec3{-3, 0, 3}, engine::Vec3{3, 0, 3}, engine::Vec3{-3, 0, -3},
                                       engine::Vec3{3, 0, -3}}) {
            // The size is read before the new bed is added, so the names run from Bed1 to Bed4 in
            // the order of the positions above.
            beds.push_back(engine::CreateObject("Bed" + std::to_string(beds.size() + 1)));
            beds.back()->transform().SetPosition(at);
        }
        eightDirParent = engine::CreateObject("EightDirections");
        // The death ring and the shooters sit below this parent, so none of them can be active in
        // the scene until the attack switches the parent on, whatever their own switches say.
        eightDirParent->SetActive(false);
        ring = engine::CreateObject("DeathWall", eightDirParent);
        ring->SetActive(false);
        copies = engine::CreateObject("SusterCopies");
        copies->transform().SetPosition({0.0f, -4.0f, 0.0f});
        copyAnims.clear();
        for (int i = 0; i < 2; ++i) {
            auto* a = engine::CreateObject("Copy" + std::to_string(i + 1), copies)->AddComponent<engine::Animator>();
            a->SetController(kSusterCopyController);
            copyAnims.push_back(a);
        }
        // Three shooters, each with its own pool of bullets that stay where they are made.
        engine::GameObject* shooterParent = engine::CreateObject("Shooters", eightDirParent);
        shooters.clear();
        shots.assign(3, 0);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* go = engine::CreateObject("Shooter" + std::to_string(i + 1), shooterParent);
            go->SetActive(false);
            auto* shooter = go->AddComponent<game::HOSTILEShooter>();
            // The bullets' parent stands at the top of the scene and not below the shooter, so
            // switching the shooters off does not take the bullets already in the air with them.
            shooter->bulletParent = engine::CreateObject("Bullets" + std::to_string(i + 1));
            shooter->bulletTemplate = engine::Prefab{"Bullet", [](engine::GameObject* parent) {
                                                         engine::GameObject* b = engine::CreateObject("Bullet", parent);
                                                         b->SetActive(false);
                                                         return b;
                                                     }};
            shooter->onShoot.AddSceneListener([this, i] { ++shots[static_cast<std::size_t>(i)]; });
            shooters.push_back(shooter);
        }
        engine::GameObject* jumpTop = engine::CreateObject("BombLeapTop");
        jumpTop->transform().SetPosition({0.0f, 6.0f, 0.0f});
        engine::GameObject* landing = engine::CreateObject("BombLanding");
        bombSpot = engine::CreateObject("BombSpot");
        bombSpot->transform().SetPosition({0.0f, 0.0f, -4.0f});
        engine::GameObject* burst = engine::CreateObject("LandingBurst");
        burstKnives.clear();
        for (int i = 0; i < 3; ++i) {
            burstKnives.push_back(engine::CreateObject("BurstKnife" + std::to_string(i + 1), burst));
            burstKnives.back()->SetActive(false);
        }
        engine::GameObject* rings = engine::CreateObject("ObstacleRings");
        obstacleRings.clear();
        for (int i = 0; i < 3; ++i) {
            obstacleRings.push_back(engine::CreateObject("ObstacleRing" + std::to_string(i + 1), rings));
            obstacleRings.back()->SetActive(false);
        }
        knifePool = engine::CreateObject("KnifePool");

        engine::GameObject* bossObject = engine::CreateObject("Suster");
        // The boss is kept off while it is wired and is switched on only at the very end, so
        // neither it nor its model runs with half of its references missing. Any new reference has
        // to be set before that last line.
        bossObject->SetActive(false);
        bossObject->AddComponent<engine::AudioSource>();
        suster = bossObject->AddComponent<game::BossSusterController>();
        engine::GameObject* modelObject = engine::CreateObject("SusterModel", bossObject);
        model = modelObject->AddComponent<engine::Animator>();
        model->SetController(kSusterModelController);
        // The current number is compared at the time of the event, while the captured one stays
        // that of this arena. The two are equal only as long as no newer arena has been built.
        model->onStateEnter.AddListener([this, arena](const std::string& s) {
            if (arena == arenasBuilt_) trace.push_back({s, engine::Time::time});
        });
        relay = modelObject->AddComponent<game::Velkarino::BossSusterEvent>();
        relay->susterBossController = suster;
        relay->knifeParent = knifePool;
        relay->knifeSpawnPoint = modelObject;

        game::BossSusterController& s = *suster;
        s.bossData = &record;
        s.bossBGM = bgm;
        // With a maximum of 100 one percent is one point, so the first phase's threshold of 50 is
        // simply 50 health.
        s.bossMaxHealth = 100.0f;
        s.idleDurationNeeded = 0.5f;
        s.animatorController = model;
        s.susterEvent = relay;
        s.jumpSfxs = {Clip("SusterJumpSfx")};
        s.effortVoiceSfxs = {Clip("SusterEffort")};
        s.landingBombSfx = Clip("SusterLandBomb");
        s.laughVoice1Sfx = Clip("SusterLaugh");
        s.hurtVoiceSfx = Clip("SusterHurt");
        s.deathVoiceSfx = Clip("SusterDeath");
        s.throwKnifeSfx = Clip("SusterKnife");
        s.bodyTrailVfx = engine::CreateObject("BodyTrail", bossObject)->AddComponent<engine::ParticleEffect>();
        for (engine::GameObject* bed : beds) s.bedSpotPoints.emplace_back(bed);
        s.jumpBedSpeed = 0.25f;
        s.jumpBedHeight = 2.0f;
        s.defaultSizeDeathWall8Dir = 3.0f;
        s.sizeDeathWall8Dir = 1.0f;
        s.speedShrinkDeathWall8Dir = 0.2f;
        s.deathWall8Dir = ring;
        s.attack8DirKnifeParent = eightDirParent;
        s.shooterParent = shooterParent;
        s.attack8DirKnifeSpawnDelay = {0.5f, 0.5f};
        for (game::HOSTILEShooter* shooter : shooters) s.hostileShooters.emplace_back(shooter);
        for (engine::Animator* a : copyAnims) s.susterAnims.emplace_back(a);
        s.susterParent = copies;
        s.targetJumpBomb = jumpTop;
        s.targetLandingBomb = landing;
        s.bombSpot = bombSpot;
        // The leap, the wait at the top and the landing are kept short and add up to half a
        // second, 0.2 + 0.1 + 0.2, so a full round of attacks with its bomb fits into a brief
        // test.
        s.jumpDuration = 0.2f;
        s.delayBeforeLanding = 0.1f;
        s.landingDuration = 0.2f;
        s.landingAoeKnifeParent = burst;
        s.circularObstacleParent = rings;
        for (engine::GameObject* k : burstKnives) s.landingAoeKnife.emplace_back(k);
        for (engine::GameObject* r : obstacleRings) s.circularObstacles.emplace_back(r);
        // The boss member is read when a bomb is made and not when this template is, so the bomb
        // reports to whichever boss the fixture holds at that moment. The weak callback does
        // nothing once that boss is gone, which matters because a bomb may still be waiting to go
        // off when the arena is left.
        s.bombInteract = engine::Prefab{"Bomb", [this](engine::GameObject* parent) {
                                            engine::GameObject* go = engine::CreateObject("Bomb", parent);
                                            go->SetActive(false);
                                            go->layer = 1;  // usable; setting it off moves it to the default layer
                                            auto* bomb = go->AddComponent<game::InteractBomb>();
                                            bomb->delayExplode = 0.5f;
                                            bomb->onExplode.AddSceneListener(engine::WeakCallback(
                                                suster, &game::BossSusterController::GettingExplosion));
                                            return go;
                                        }};
        engine::Prefab knife{"Knife", [this, arena](engine::GameObject* parent) {
                                 if (arena == arenasBuilt_) ++knivesBuilt;
                                 engine::GameObject* go = engine::CreateObject("Knife", parent);
                                 go->SetActive(false);
                                 return go;
                             }};
        // Two phases with the same counts, one down to half health and one down to zero, so a test
        // that sets nothing sees the same order of attacks on both sides of the change.
        s.phaseSettings = {SusterPhase(50.0f, 2.0f, 2.0f), SusterPhase(0.0f, 2.0f, 2.0f)};
        // The test's changes come after the defaults, so a test may replace the whole list of
        // phases. The knife template is filled in only after that, and only where a phase has
        // none, so replaced phases still get a knife to throw while a template set by the test is
        // kept.
        if (configureSuster_) configureSuster_(s);
        for (auto& phase : s.phaseSettings)
            if (!phase.throwKnifeTemplate) phase.throwKnifeTemplate = knife;
        bossObject->SetActive(true);
    }

    std::function<void(game::BossSusterController&)> configureSuster_;
    // Counts up and is never reset, so no two arenas of one test share a number.
    int arenasBuilt_ = 0;
};

}  // namespace boss_testing
