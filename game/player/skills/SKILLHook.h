#pragma once
// Flesh hook: thrown where the stick aims, it drags the first hookable object it catches back
// to the player. An object carrying a hazard hurts the player when it arrives.
#include "engine/support/Math.h"
#include "game/player/skills/BaseHookSkill.h"

namespace game {

class SKILLHook : public BaseHookSkill {
public:
    static constexpr float kArriveReach = 0.2f;  // the hook is back at its rest point this close

    engine::Vec3 hookedObjRotation{0.0f};  // the hooked object's Euler angles at the hit, given back on arrival

protected:
    void CatchHooked(HookableTag& hooked) override;
    void Pull() override;
    // The hooked object rides the hook back.
    void LateStep() override;
};

}  // namespace game
