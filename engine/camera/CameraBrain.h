#pragma once
// Sits on the main camera and, after the frame's late steps, puts its object at the pose of
// the live virtual camera (with that camera's noise) and takes its field of view. With no live
// virtual camera the camera stays where it is.
#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    // The switched-on virtual camera of highest priority, the newest among equals; null for none.
    VirtualCamera* ActiveVirtualCamera() const;

    // Moves the camera; the camera system calls it after every LateTick.
    void UpdateCamera();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool registered_ = false;
};

}  // namespace engine
