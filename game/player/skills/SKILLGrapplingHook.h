#pragma once
// Grappling hook: thrown where the stick aims, it pulls the player to the spot where it caught
// a hookable object, at the player's own height. An empty throw just comes back.
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/support/Math.h"
#include "game/player/skills/BaseHookSkill.h"

namespace game {

class SKILLGrapplingHook : public BaseHookSkill {
public:
    static constexpr float kArriveReach = 0.1f;  // the player, or the empty hook, is home this close

    float pullPlayerSpeed = 10.0f;  // units per second of the player's flight
    engine::Vec3 grappleTarget{0.0f};
    engine::Ref<engine::CharacterController> characterController;  // found at creation

    void OnCreate() override;
    // The hook goes back under skillParent and the character controller comes on again.
    void FinishHook() override;

protected:
    void CatchHooked(HookableTag& hooked) override;
    void Pull() override;
};

}  // namespace game
