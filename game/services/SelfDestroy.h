#pragma once
// Ends its object a set time after it arms: destroys it, or switches it off. The plain form
// hands the object to the engine's own delayed destroy, which nothing can call back; the
// cancelable form (and any switch-off) is a delayed call of this component, which
// MyCancelInvoke cancels (a countered rock is kept alive that way).
#include "engine/core/Component.h"

namespace game {

enum class SelfDestroyType { BASIC = 0, CANCELABLE = 1 };
// When it arms: at creation, at every switch-on, or at the first frame.
enum class StartType { AWAKE = 0, ON_ENABLE = 1, START = 2 };

class SelfDestroy : public engine::Component {
public:
    SelfDestroyType selfDestroyType = SelfDestroyType::BASIC;
    StartType startType = StartType::AWAKE;
    float destroyDelay = 1.0f;  // seconds of game time
    bool disableInsteadOfDestroy = false;

    // Cancels this component's pending delayed calls; the engine's delayed destroy goes on.
    void MyCancelInvoke();

    void OnCreate() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void Arm();
    void End();
};

}  // namespace game
