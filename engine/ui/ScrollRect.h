#pragma once
// A scroll view: content larger than the viewport, shown through it.
//
// Normalized positions say where the view stands on the content: 0 shows the content's
// left (bottom) edge at the viewport's, 1 its right (top) edge. Content no larger than
// the viewport along an axis has position 0 there and does not move.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // when unset, the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    // The viewport rectangle in use: viewport, else this object's own, else null.
    RectTransform* viewRect() const;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
};

}  // namespace engine
