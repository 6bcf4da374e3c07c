/*
 * Works out a rectangle from its parent's, level by level up to a root, and converts between the
 * stored local position and positions measured from the anchors. Nothing is cached, so each query
 * follows the current anchors, sizes and transforms.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Looks at the direct parent alone: below an object without a rectangle, this element counts as a
// root.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vec2 size = sizeDelta;
    // A parent 200 wide with anchors at 0.25 and 0.75 adds 100, so a sizeDelta of 10 gives a width
    // of 110.
    if (const RectTransform* parent = parentRect()) size += parent->rect().size() * (anchorMax - anchorMin);
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) return Vec2(0.0f);
    const Rect p = parent->rect();
    const Vec2 anchorAtPivot = anchorMin + (anchorMax - anchorMin) * pivot;
    return p.min() + p.size() * anchorAtPivot;
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& local = transform().localPosition;
    return Vec2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vec2& value) {
    const Vec2 at = value + AnchorReference();
    transform().localPosition.x = at.x;
    transform().localPosition.y = at.y;
}

void RectTransform::SetOffsetMin(const Vec2& value) {
    const Vec2 shift = value - offsetMin();
    const Vec2 position = anchoredPosition();
    sizeDelta -= shift;
    // With width 100 and pivot 0.5, a shift of 20 leaves width 80 and moves the pivot by 10, so
    // the right edge stays put.
    SetAnchoredPosition(position + shift * (Vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(const Vec2& value) {
    const Vec2 shift = value - offsetMax();
    const Vec2 position = anchoredPosition();
    sizeDelta += shift;
    SetAnchoredPosition(position + shift * pivot);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

}  // namespace engine
