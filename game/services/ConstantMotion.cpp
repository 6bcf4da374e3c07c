/*
 * Applies a small translation or turn per tick; the per-second speeds are scaled by frame time, so
 * the pace does not depend on frame rate.
 */
#include "game/services/ConstantMotion.h"

#include "engine/support/Time.h"
#include "game/services/UtilityCode.h"

namespace game {

void ForwardMovement::Tick() {
    engine::Transform& t = transform();
    t.Translate(t.forward() * (speed * engine::Time::deltaTime));
}

void Rotate::Tick() { transform().Rotate({0.0f, rotateSpeed * engine::Time::deltaTime, 0.0f}); }

void RotatingObject::Tick() {
    engine::GameObject* target = objectToRotate.Get();
    engine::Transform& t = target != nullptr ? target->transform() : transform();
    t.Rotate(rotateDirection * (rotateSpeed * engine::Time::deltaTime));
}

// Not scaled by time: at 50 physics steps a second, a rotateSpeed of 1 turns 50 degrees a second.
void GUISpriteRotate::FixedTick() { transform().Rotate({0.0f, 0.0f, rotateSpeed}); }

void ResetTransform::Tick() { UtilityCode::ResetTransform(transform()); }

}  // namespace game
