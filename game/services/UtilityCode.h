#pragma once
// The game's stateless helpers: object pools, random points, angles and ids, turning on
// the ground plane, UI rectangle setters, scroll-view snapping and two small tweens.
//
// An object pool is a parent whose children are copies of one template: an inactive
// child is free, an active one is in use, and an object goes back to its pool by being
// switched off. Copies made by growing a pool are appended after the existing children.
#include <string>

#include "engine/support/Math.h"
#include "engine/core/Prefab.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game::UtilityCode {

// Makes `amount` copies of the template under the parent, each switched off at once.
void PoolGrow(const engine::Prefab& templ, engine::Transform& poolParent, int amount);
// Switches on `amount` free children in order, growing the pool by any shortfall.
// `lastObject` gets the last object switched on, or null when none was.
void PoolSpawn(const engine::Prefab& templ, engine::Transform& poolParent, engine::GameObject*& lastObject,
               int amount);
void PoolSpawn(const engine::Prefab& templ, engine::Transform& poolParent, int amount);

// A uniform point in the box's oriented volume; the box's local scale is its size.
engine::Vec3 RandomPointInBox(const engine::Transform& box);
// A uniform point in the axis-aligned box around centre.
engine::Vec3 RandomPointInBox(const engine::Vec3& centre, const engine::Vec3& size);
// Uniform between range.x and range.y, both ends included.
float GetRandomNumberVector2(const engine::Vec2& range);
// Local Euler angles := (0, a, 0) with a a whole number of degrees from 0 to 359.
void SetRandomRotationY(engine::Transform& transform);

// Turns the source toward the target without tilting it: the point looked at is at the source's height.
void LookAtYOnly(engine::Transform& source, const engine::Transform& target);
void LookAtYOnly(engine::Transform& source, const engine::Vec3& targetPoint);
// Local position and local Euler angles to zero.
void ResetTransform(engine::Transform& transform);

// A linear local-rotation tween to the Euler angles, the shortest way, over rotateSpeed seconds.
engine::TweenHandle RotateInteract(engine::Transform& transform, const engine::Vec3& targetLocalAngles,
                                   float rotateSpeed);
// A linear scale tween to popSize, then one to finalSize.
void PopScale(engine::Transform& transform, const engine::Vec3& popSize, const engine::Vec3& finalSize,
              float popDuration, float finalDuration);

// `size` characters drawn from a-z and 0-9; empty for a size of 0 or less.
std::string GetRandomString(int size);

// Insets from the anchors: left and bottom move the lower-left corner, right and top the upper-right.
void SetRectLeft(engine::RectTransform& rect, float left);
void SetRectRight(engine::RectTransform& rect, float right);
void SetRectTop(engine::RectTransform& rect, float top);
void SetRectBottom(engine::RectTransform& rect, float bottom);
void SetRectAll(engine::RectTransform& rect, float size);
// Fills the parent: centred pivot, anchors at the corners, no offsets.
void StretchAllUI(engine::RectTransform& rect);

// Brings the target item to the viewport's origin by moving the content.
void SnapScrollRectView(engine::ScrollRect& scrollView, engine::RectTransform& content,
                        const engine::RectTransform& target);

}  // namespace game::UtilityCode
