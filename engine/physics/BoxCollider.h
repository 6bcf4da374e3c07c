#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box around `center` (object space), `size` across, turned and scaled with its object.
class BoxCollider final : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

protected:
    ColliderShape Shape(const Vec3& lossyScale) const override;
};

}  // namespace engine
