#pragma once
// Looks from the camera toward the player and makes the first thing on that line see-through
// when it is tagged scenery: its material is swapped for a transparent one and given back
// once the line is clear of it. At most one mesh is see-through at a time.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/support/Math.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class CameraBlockerHandler : public engine::Component {
public:
    std::optional<engine::RaycastHit> hit;  // the last ray hit; none when the ray met nothing
    engine::Vec3 rotationOffset{0.0f};      // added to the forward direction to aim the ray
    // The see-through mesh; reads none once it is destroyed.
    engine::Ref<engine::MeshRenderer> currentBlocker;
    std::string blockerOriginalMat;
    std::string transparentMat;
    engine::LayerMask blockerLayerMask;     // designer data; the ray uses the default layers

    void Tick() override;

    // Gives the see-through mesh its own material back.
    void ResetBlockerMat();
};

}  // namespace game
