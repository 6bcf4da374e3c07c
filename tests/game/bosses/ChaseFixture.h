/*
 * Builds a chase scene on top of the boss arena's services and HUD, for tests that drive a chase
 * from start to finish. The constructor registers the animator controllers, the clips and the
 * scene's builder; nothing of the level exists until EnterChase switches to that scene. The switch
 * runs BuildChase, which fills the manager, player and explosion pointers and makes the ghosts
 * through MakeGhost. Settings that the builder reads, such as the number of ghosts, must therefore
 * be changed before EnterChase.
 */
#pragma once
// The chase level for tests: the boss arena's services and HUD, and a scene with the chase
// manager, a player with health, and ghosts that register with the manager. Each ghost has
// its agent, audio source, chaser, killing trigger and, on a model child, an animator whose
// death controller holds "Dead 1" to "Dead 3".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/bosses/BossChaserTag.h"
#include "game/bosses/BossFixture.h"
#include "game/bosses/LevelBossSchoolManager.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/DamageObject.h"
#include "game/level/GameplayManager.h"
#include "game/player/BaseTrigger.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"

namespace boss_testing {

inline constexpr const char* kChaseScene = "SCENE Chase Test";
inline constexpr const char* kGhostController = "Test Ghost";
inline constexpr const char* kGhostDeathController = "Test Ghost Death";

class ChaseFixture : public BossFixture {
protected:
    ChaseFixture() {
        engine::AnimatorController floating(kGhostController, "Float");
        floating.AddState("Float", "GhostFloat", 1.0f, true);
        engine::AnimatorControllers::Register(std::move(floating));
        engine::AnimatorController death(kGhostDeathController, "Dead 1");
        // Each state plays a clip of its own name, so reading the state's name tells which death
        // was chosen.
        for (const char* s : {"Dead 1", "Dead 2", "Dead 3"}) death.AddState(s, s, 1.0f);
        engine::AnimatorControllers::Register(std::move(death));
        startBgm = engine::AudioClips::Define("ChaseStartBgm", 60.0f);
        climaxBgm = engine::AudioClips::Define("ChaseClimaxBgm", 60.0f);
        shriek = engine::AudioClips::Define("ghost shriek", 1.0f);
        world().registry().Register(kChaseScene, 6, [this](engine::Scene&) { BuildChase(); });
    }

    void EnterChase() {
        // Null here is what the wait below watches: a pointer left from an earlier entry would
        // pass for a scene already built.
        manager = nullptr;
        // Ghosts are numbered from the list's size, so emptying it makes the first one "Ghost1"
        // again.
        ghosts.clear();
        gm->SwitchScene(kChaseScene);
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(RunUntil([&] { return manager != nullptr && !gm->IsSwitchingScene(); }, 5.0f));
        Frame();
    }

    // Built in the scene objects are being created in; it chases from its first frame.
    game::BossChaserTag* MakeGhost(const engine::Vec3& at, bool withClips = true) {
        engine::GameObject* g = engine::CreateObject("Ghost" + std::to_string(ghosts.size() + 1));
        // Inactive until the parts and their fields are set, so whatever runs on activation finds
        // them in place.
        g->SetActive(false);
        g->transform().SetPosition(at);
        g->AddComponent<engine::NavAgent>();
        g->AddComponent<engine::AudioSource>();
        auto* chaser = g->AddComponent<game::ChasingGhost>();
        // Wide enough for the ghosts made at the start, the farthest of which stands at z = -10.
        chaser->checkRange = 50.0f;
        chaser->outRange = 100.0f;
        if (withClips) chaser->sfxsOnStartChasing = {shriek};
        g->AddComponent<engine::SphereCollider>()->isTrigger = true;
        g->AddComponent<game::BaseTrigger>()->tags = {"Player"};
        g->AddComponent<game::DamageObject>();
        auto* tag = g->AddComponent<game::BossChaserTag>();
        // The animator sits on a child, so the model can outlast parts removed from the ghost
        // itself.
        engine::CreateObject("GhostModel", g)->AddComponent<engine::Animator>()->SetController(kGhostController);
        g->SetActive(true);
        // Kept in order of making. A ghost destroyed by a test keeps its place here, so its
        // pointer must not be used afterwards and the next ghost's number still counts it.
        ghosts.push_back(tag);
        return tag;
    }

    static std::string StateOf(const game::BossChaserTag* ghost) {
        return ghost->GetComponentInChildren<engine::Animator>()->GetCurrentState().name;
    }

    game::LevelBossSchoolManager* manager = nullptr;
    game::PlayerHealth* health = nullptr;
    engine::GameObject* explosion = nullptr;
    std::vector<game::BossChaserTag*> ghosts;
    const engine::AudioClip* startBgm = nullptr;
    const engine::AudioClip* climaxBgm = nullptr;
    const engine::AudioClip* shriek = nullptr;
    // Read while the scene is being built; a change after EnterChase has no effect on that scene.
    int ghostCount = 3;

private:
    void BuildChase() {
        BuildBossHud();
        engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
        player = engine::CreateObject("Player");
        player->SetActive(false);
        player->tag = "Player";
        player->AddComponent<game::PlayerManager>();
        health = player->AddComponent<game::PlayerHealth>();
        player->SetActive(true);

        engine::GameObject* root = engine::CreateObject("ChaseManager");
        // The manager is made and set up before the ghosts, which register with it.
        manager = root->AddComponent<game::LevelBossSchoolManager>();
        manager->animController = engine::AnimatorControllers::Find(kGhostDeathController);
        manager->bgmStartChase = startBgm;
        manager->bgmClimaxChase = climaxBgm;
        manager->bossIcon = "icon_chase";
        manager->bossData = &record;
        explosion = engine::CreateObject("ExplosionVfx", root);
        explosion->SetActive(false);
        manager->explosionVfx = explosion;
        // Three ghosts stand in a line at z = -6, -8 and -10.
        for (int i = 0; i < ghostCount; ++i) MakeGhost({0.0f, 0.0f, -6.0f - 2.0f * static_cast<float>(i)});
    }
};

}  // namespace boss_testing
