/*
 * Copies the pose and field of view of the live virtual camera to this object each time
 * UpdateCamera is called, adding that camera's noise on the way. Being listed in the CameraSystem,
 * from activation to deactivation, is what gets it called.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/support/Time.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    CameraSystem* system = CameraSystem::Find();
    return system != nullptr ? system->LiveVirtualCamera() : nullptr;
}

void CameraBrain::UpdateCamera() {
    VirtualCamera* live = ActiveVirtualCamera();
    if (live == nullptr) return;
    CameraPose pose = live->UpdatePose();
    if (CameraNoise* noise = live->noise()) {
        noise->Advance(Time::deltaTime);
        // The offset is along the camera's own axes, so it is turned by the rotation before noise;
        // this has to come before the next line changes that rotation.
        pose.position += pose.rotation * noise->PositionOffset();
        pose.rotation = pose.rotation * noise->RotationOffset();
    }
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = live->fieldOfView;
}

void CameraBrain::OnActivated() {
    if (registered_) return;
    CameraSystem::Of(World::Current()).AddBrain(*this);
    registered_ = true;
}

void CameraBrain::OnDeactivated() {
    if (!registered_) return;
    registered_ = false;
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveBrain(*this);
}

}  // namespace engine
