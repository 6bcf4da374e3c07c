/*
 * Computes where a virtual camera stands and looks from its targets, and enrols it with the
 * world's camera system while it is switched on. The nonzero activation order doubles as the mark
 * of being enrolled.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"

namespace engine {

CameraPose VirtualCamera::ComputePose() const {
    CameraPose pose{transform().position(), transform().rotation()};
    if (GameObject* target = follow.Get()) pose.position = target->transform().position() + offset;
    if (GameObject* target = lookAt.Get()) {
        const Vec3 toTarget = target->transform().position() - pose.position;
        // With the target on the camera there is no direction to turn to, so its own rotation
        // stays. The distance is taken after follow and offset have moved the pose.
        if (glm::length(toTarget) > 1e-5f) pose.rotation = LookRotation(toTarget);
    }
    return pose;
}

CameraPose VirtualCamera::UpdatePose() {
    const CameraPose pose = ComputePose();
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    return pose;
}

CameraNoise* VirtualCamera::noise() const {
    CameraNoise* n = GetComponent<CameraNoise>();
    return n != nullptr && n->isActiveAndEnabled() ? n : nullptr;
}

bool VirtualCamera::IsLive() const {
    CameraSystem* system = CameraSystem::Find();
    return system != nullptr && system->LiveVirtualCamera() == this;
}

void VirtualCamera::OnActivated() {
    if (activationOrder_ != 0) return;
    activationOrder_ = CameraSystem::Of(World::Current()).AddVirtualCamera(*this);
}

void VirtualCamera::OnDeactivated() {
    if (activationOrder_ == 0) return;
    activationOrder_ = 0;
    // Find, not Of, so that switching off does not create a system just to leave it.
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveVirtualCamera(*this);
}

}  // namespace engine
