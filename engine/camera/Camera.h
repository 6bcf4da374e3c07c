#pragma once
// The camera the game is seen through. Its shadows and post-processing are the world's render
// settings (the graphics setting writes them there), so they hold across scene changes.
#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    bool renderShadows() const;
    void SetRenderShadows(bool on);
    bool renderPostProcessing() const;
    void SetRenderPostProcessing(bool on);

    // The first switched-on camera tagged "MainCamera", else the first switched-on camera;
    // null when none is on.
    static Camera* main();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool registered_ = false;
};

}  // namespace engine
