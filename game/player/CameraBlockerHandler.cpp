/*
 * Casts a ray each tick and moves the transparent material to the tagged mesh it hits first,
 * restoring the previous mesh before taking a new one.
 */
#include "game/player/CameraBlockerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/PotentialBlockerTag.h"

namespace game {

void CameraBlockerHandler::Tick() {
    const engine::Vec3 origin = transform().position();
    const engine::Vec3 direction = transform().forward() + rotationOffset;
    hit = engine::Physics::Raycast(origin, direction);
    engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    if (collider == nullptr) {
        ResetBlockerMat();
        return;
    }
    engine::GameObject& blocker = collider->gameObject();
    engine::MeshRenderer* renderer = blocker.GetComponent<engine::MeshRenderer>();
    if (blocker.GetComponent<PotentialBlockerTag>() == nullptr || renderer == nullptr) {
        ResetBlockerMat();
        return;
    }
    // Without this return, a mesh still in the way would be restored and swapped again every tick.
    if (currentBlocker.Get() == renderer) return;

    ResetBlockerMat();
    currentBlocker = renderer;
    // The original must be saved before the next line overwrites it, or there would be nothing to
    // give back.
    blockerOriginalMat = renderer->material;
    renderer->material = transparentMat;
}

void CameraBlockerHandler::ResetBlockerMat() {
    if (engine::MeshRenderer* renderer = currentBlocker.Get()) renderer->material = blockerOriginalMat;
    currentBlocker.Reset();
}

}  // namespace game
