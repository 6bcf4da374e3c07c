// The chase's ghosts: each walks after the player with its agent, kills on touch, registers
// with the chase manager and dies into one of the three death states at the finish.
#include <string>

#include "content/scenes/chase/ChaseLayout.h"
#include "content/scenes/chase/GhostControllers.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/bosses/BossChaserTag.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/DamageObject.h"
#include "game/player/BaseTrigger.h"

namespace content::scenes::chase {

// Registers both controllers under the names that BuildGhosts and the chase manager use, so it has
// to run before either. Each local controller is moved into the registry and must not be used
// afterwards.
void BuildGhostControllers() {
    engine::AnimatorController floating(kGhostFloatController, "Float");
    floating.AddState("Float", "GhostFloat", 1.0f, true);
    engine::AnimatorControllers::Register(std::move(floating));
    engine::AnimatorController death(kGhostDeathController, "Dead 1");
    // Counts from 1 to the tag's own constant, so the state names follow it if it changes: k = 2
    // gives "Dead 2" playing "GhostDeath2". "Dead 1" must exist, as it is the default state.
    for (int k = 1; k <= game::BossChaserTag::kDeadStateCount; ++k) {
        const std::string state = "Dead " + std::to_string(k);
        death.AddState(state, "GhostDeath" + std::to_string(k), 1.5f);
    }
    engine::AnimatorControllers::Register(std::move(death));
}

// Builds one complete ghost per start position, numbered from 1, all sharing one shriek clip. The
// farthest starts 13 units behind the spawn, inside the check range of 15, so all three can notice
// the player there.
void BuildGhosts() {
    const engine::AudioClip* shriek = engine::AudioClips::Define(kGhostShriek, 1.2f);
    engine::GameObject* parent = engine::CreateObject("Ghosts");
    int n = 0;
    for (const engine::Vec3& at : kGhostStarts) {
        // Whole before it is switched on: the tag takes its parts at creation.
        engine::GameObject* g = level::Hidden(("ChasingGhost" + std::to_string(++n)).c_str(), parent);
        g->transform().SetPosition(at);
        g->AddComponent<engine::NavAgent>()->SetEnabled(false);  // the chaser switches it on
        g->AddComponent<engine::AudioSource>()->spatialBlend = 1.0f;
        auto* chaser = g->AddComponent<game::ChasingGhost>();
        chaser->checkRange = kGhostCheckRange;
        chaser->outRange = kGhostOutRange;
        chaser->moveSpeed = kGhostSpeed;
        chaser->sfxsOnStartChasing = {shriek};
        auto* touch = g->AddComponent<engine::SphereCollider>();
        // A trigger reports contact without pushing the player. Centred 1 unit up with a radius of
        // 0.6, it covers heights from 0.4 to 1.6.
        touch->isTrigger = true;
        touch->center = kGhostTouchCentre;
        touch->radius = kGhostRadius;
        auto* trigger = g->AddComponent<game::BaseTrigger>();
        // The tag filter keeps walls and other ghosts from causing damage.
        trigger->tags = {level::kPlayerTag};
        auto* damage = g->AddComponent<game::DamageObject>();
        trigger->onTriggerEnter.AddSceneListener(
            engine::WeakCallback(damage, [damage](engine::Collider&) { damage->DamagePlayer(); }));
        g->AddComponent<game::BossChaserTag>();
        engine::GameObject* model = engine::CreateObject("GhostModel", g);
        model->AddComponent<engine::MeshRenderer>()->material = "GhostVeil";
        model->AddComponent<engine::Animator>()->SetController(kGhostFloatController);
        // Must stay last: the model and its animator are added after the tag, and have to be there
        // when the ghost wakes.
        g->SetActive(true);
    }
}

}  // namespace content::scenes::chase
