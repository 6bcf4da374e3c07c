#include "content/animation/PlayerAnimatorControllers.h"

#include <string>
#include <tuple>

#include "content/animation/ControllerNames.h"
#include "engine/animation/AnimatorControllers.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/skills/BaseHookSkill.h"
#include "game/player/skills/SKILLGuardianBoulder.h"
#include "game/player/skills/SKILLLeap.h"

namespace content::animation {
namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;

constexpr const char* kIdle = "Idle";
constexpr const char* kWalk = "Walk";
constexpr float kIdleSeconds = 2.0f;
constexpr float kWalkSeconds = 0.8f;
constexpr float kDeathSeconds = 1.5f;
constexpr float kHookPoseSeconds = 0.3f;

// A hook skill's throw: wind-up, pull, and back to standing once the finish has played.
void AddHookStates(AnimatorController& c) {
    c.AddState(game::BaseHookSkill::kStartHookState, "PlayerStartHook", kHookPoseSeconds);
    c.AddState(game::BaseHookSkill::kPullHookState, "PlayerPullHook", kHookPoseSeconds, true);
    c.AddState(game::BaseHookSkill::kFinishHookState, "PlayerFinishHook", kHookPoseSeconds);
    c.AddTransition(game::BaseHookSkill::kFinishHookState, kIdle).ExitTime(1.0f);
}
constexpr float kArmourSeconds = 0.5f;
constexpr float kJumpSeconds = 0.6f;

}  // namespace

void RegisterPlayerAnimatorControllers() {
    AnimatorController c(kPlayerCharacter, kIdle);
    // The relay sets the flag every frame; standing still is where a model starts.
    c.AddParameter(engine::AnimatorParameter::Bool(kIdle, true));
    c.AddState(kIdle, "PlayerIdle", kIdleSeconds, true);
    c.AddState(kWalk, "PlayerWalk", kWalkSeconds, true);
    c.AddTransition(kIdle, kWalk).When(kIdle, AnimatorConditionMode::IfNot);
    c.AddTransition(kWalk, kIdle).When(kIdle, AnimatorConditionMode::If);
    // Played by the skills; back to standing when they end.
    for (const auto& [state, clip, seconds] : {std::tuple{game::SKILLGuardianBoulder::kArmourState, "PlayerGuardianBoulder", kArmourSeconds},
                                               std::tuple{game::SKILLLeap::kJumpState, "PlayerJump", kJumpSeconds}}) {
        c.AddState(state, clip, seconds);
        c.AddTransition(state, kIdle).ExitTime(1.0f);
    }
    // Played at once by the relay and never left: the level reloads after a death.
    for (int i = 1; i <= game::PlayerAnimator::kDeathStates; ++i) {
        const std::string state = game::PlayerAnimator::kDeathStatePrefix + std::to_string(i);
        c.AddState(state, "PlayerDeath" + std::to_string(i), kDeathSeconds);
    }
    AddHookStates(c);
    engine::AnimatorControllers::Register(std::move(c));
}

}  // namespace content::animation
