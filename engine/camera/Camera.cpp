/*
 * Passes the shadow and post-processing switches through to the world's RenderSettings, so all
 * cameras of a world share them, and keeps the camera listed in the CameraSystem between
 * activation and deactivation.
 */
#include "engine/camera/Camera.h"

#include "engine/app/RenderSettings.h"
#include "engine/camera/CameraSystem.h"

namespace engine {

bool Camera::renderShadows() const { return RenderSettings::Current().mainCameraShadows; }
void Camera::SetRenderShadows(bool on) { RenderSettings::Current().mainCameraShadows = on; }
bool Camera::renderPostProcessing() const { return RenderSettings::Current().mainCameraPostProcessing; }
void Camera::SetRenderPostProcessing(bool on) { RenderSettings::Current().mainCameraPostProcessing = on; }

Camera* Camera::main() {
    CameraSystem* system = CameraSystem::Find();
    return system != nullptr ? system->MainCamera() : nullptr;
}

void Camera::OnActivated() {
    if (registered_) return;
    CameraSystem::Of(World::Current()).AddCamera(*this);
    registered_ = true;
}

void Camera::OnDeactivated() {
    if (!registered_) return;
    registered_ = false;
    // Find, unlike Of, does not create a system; without one there is no list to leave.
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveCamera(*this);
}

}  // namespace engine
