#pragma once
// The rectangle of a UI element, placed against its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle; sizeDelta is how much larger the
// element is than the space between its anchors; the pivot is the point of the element
// (in fractions of its own size) that its position refers to. The position itself is the
// transform's local position: anchoredPosition is that position measured from the anchor
// reference point, so moving the transform (a tween, say) moves the rectangle.
// offsetMin and offsetMax are the lower-left and upper-right corners measured from the
// lower-left and upper-right anchors.
#include <array>

#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

// A rectangle in a transform's local space: its lower-left corner and its size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(const Vec2& value);

    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta * (Vec2(1.0f) - pivot); }
    // Move one corner and keep the other where it is.
    void SetOffsetMin(const Vec2& value);
    void SetOffsetMax(const Vec2& value);

    // The rectangle in this element's local space (origin at the pivot). Under a parent
    // rectangle its size follows the parent's; a root rectangle is sizeDelta large.
    Rect rect() const;
    // The parent's rectangle, or null at a root.
    RectTransform* parentRect() const;

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetWorldCorners() const;

private:
    // The point, in the parent's local space, that anchoredPosition is measured from.
    Vec2 AnchorReference() const;
};

}  // namespace engine
