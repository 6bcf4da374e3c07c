#pragma once
// Tweens: a value goes from where it is to where it is told over a time, with an easing
// (linear unless SetEase names another).
// Each function starts the tween and returns its handle (see TweenHandle.h); the tween
// first moves at the next tween update, so even a zero-length one completes there and
// never inside the call. Tweens count game time unless set to unscaled, go on while
// their target is inactive, and end silently (no completion) once it is destroyed.
// The tween system is added to the current world on first use.
#include <functional>

#include "engine/support/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;
class CanvasGroup;

namespace Tween {

// World position.
TweenHandle Move(Transform& transform, const Vec3& to, float duration);
TweenHandle LocalMove(Transform& transform, const Vec3& to, float duration);
// World / local rotation to Euler angles in degrees, along the shortest way.
TweenHandle Rotate(Transform& transform, const Vec3& toEulerDegrees, float duration);
TweenHandle LocalRotate(Transform& transform, const Vec3& toEulerDegrees, float duration);
// Turns the transform to face a world point (read when the tween starts), along the shortest way.
TweenHandle LookAt(Transform& transform, const Vec3& worldPoint, float duration);
// Local scale.
TweenHandle Scale(Transform& transform, const Vec3& to, float duration);
// World position in `jumps` hops of height `jumpPower` on top of the straight way.
TweenHandle Jump(Transform& transform, const Vec3& to, float jumpPower, int jumps, float duration);

TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration);
// Any alpha field; `owner` is the object that holds it, and the tween ends with it.
TweenHandle Fade(Object& owner, float& alpha, float toAlpha, float duration);

// Calls setter with a float going from `from` to `to`. Bound to nothing, it runs until it ends
// or is killed; with an owner, it also ends when the owner is destroyed.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);
TweenHandle Value(Object& owner, float from, float to, float duration, std::function<void(float)> setter);

// Kills every tween of the object (a transform's tweens belong to its game object); returns how many.
int KillTweensOf(const Object& target, bool complete = false);
int KillTweensOf(const Transform& target, bool complete = false);

}  // namespace Tween
}  // namespace engine
