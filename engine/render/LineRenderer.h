#pragma once
// A line through a list of points (ropes, hooks, aiming lines), as named data: the points and
// the renderer's material and `enabled` switch.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/support/Math.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    // The points are in world space unless this is cleared (then in the object's own space).
    bool useWorldSpace = true;
    float width = 0.1f;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last ones; a negative count reads as 0.
    void SetPositionCount(int count);
    // An index outside the line is logged and changes nothing.
    void SetPosition(int index, const Vec3& position);
    // The point at index, or the origin (logged) outside the line.
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }

private:
    bool InRange(int index, const char* operation) const;
    std::vector<Vec3> positions_;
};

}  // namespace engine
