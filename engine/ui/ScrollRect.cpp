/*
 * Measures the content's box in the viewport's local space and turns its overhang into a
 * normalized position, or moves the content to reach a wanted one. Reading and setting use the
 * same box and the same slack, so each undoes the other.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Bounds {
    Vec2 min, max;
};

// The content's corners seen from the viewport.
Bounds ContentInView(const RectTransform& content, const RectTransform& view) {
    // Starts inside out, so the first corner replaces both ends. Taking all four corners also
    // covers content rotated against the viewport.
    Bounds b{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : content.GetWorldCorners()) {
        const Vec3 local = view.transform().InverseTransformPoint(corner);
        b.min = glm::min(b.min, Vec2(local));
        b.max = glm::max(b.max, Vec2(local));
    }
    return b;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::NormalizedPosition(int axis) const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return 0.0f;
    const Bounds b = ContentInView(*c, *view);
    const Rect v = view->rect();
    const float slack = (b.max[axis] - b.min[axis]) - v.size()[axis];
    // Content that fits has nowhere to scroll; dividing by its slack would give nonsense.
    if (slack <= 1e-4f) return 0.0f;
    // A viewport from -50 to 50 over content from -150 to 150 has slack 200, and (-50 + 150) / 200
    // gives 0.5.
    return (v.min()[axis] - b.min[axis]) / slack;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return;
    const Bounds b = ContentInView(*c, *view);
    const Rect v = view->rect();
    const float slack = (b.max[axis] - b.min[axis]) - v.size()[axis];
    if (slack <= 1e-4f) return;
    const float wantedMin = v.min()[axis] - value * slack;
    Vec3 shift(0.0f);
    shift[axis] = wantedMin - b.min[axis];
    const Transform& vt = view->transform();
    // Subtracting the transformed origin removes the viewport's translation and leaves a pure
    // displacement, still rotated and scaled, that can be added to a world position.
    const Vec3 worldShift = vt.TransformPoint(shift) - vt.TransformPoint(Vec3(0.0f));
    c->transform().SetPosition(c->transform().position() + worldShift);
}

}  // namespace engine
