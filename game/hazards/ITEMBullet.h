#pragma once
// A pooled shot: it flies along its heading at flySpeed; a homing shot turns toward its target
// by at most currentTurnSpeed degrees a physics step. Each activation gives it a full lifetime,
// after which it switches itself off, back into its pool.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"

namespace engine {
class Transform;
}

namespace game {

class ITEMBullet : public engine::Component {
public:
    static constexpr float kSnapDot = 0.999999f;  // nearer than this: the aim is taken directly

    engine::Ref<engine::GameObject> target;  // the player when empty at activation
    engine::Ref<engine::Rigidbody> rb;       // its own body when empty at activation
    engine::Vec3 targetOffset{0.0f};
    float turnSpeed = 1.0f;  // degrees per physics step, for a homing shot
    float flySpeed = 10.0f;  // units per second
    float lifeTime = 3.0f;   // seconds of game time
    engine::Transform* rocketLocalTrans = nullptr;  // its own transform, taken at activation
    float currentTurnSpeed = 0.0f;                  // of this flight

    // The shooter sets this right after taking the bullet from its pool; it holds for the
    // current flight at once and is never cleared.
    bool homing() const { return homing_; }
    void SetHoming(bool value);

    void OnActivated() override;
    void OnDeactivated() override;
    void FixedTick() override;

    // The heading one step turns to from `current`, aiming along `desired`, by at most maxDegrees.
    static engine::Quat TurnToward(const engine::Quat& current, const engine::Quat& desired, float maxDegrees);

private:
    engine::Routine LifetimeRoutine(float seconds);
    engine::RoutineHandle lifetime_;
    bool homing_ = false;
    bool reportedNoBody_ = false;
};

}  // namespace game
