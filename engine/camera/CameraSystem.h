#pragma once
// Keeps the switched-on cameras, virtual cameras and brains of the world, and moves the
// cameras after the frame's late steps, when every follow target has moved.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

class CameraSystem : public WorldSystem {
public:
    // The world's camera system, added when it has none yet.
    static CameraSystem& Of(World& world);
    // Null when the world has none yet (nothing was switched on).
    static CameraSystem* Find();

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // Returns the virtual camera's activation order.
    std::uint64_t AddVirtualCamera(VirtualCamera& camera);
    void RemoveVirtualCamera(VirtualCamera& camera);
    void AddBrain(CameraBrain& brain);
    void RemoveBrain(CameraBrain& brain);

    Camera* MainCamera() const;
    VirtualCamera* LiveVirtualCamera() const;

    void AfterLateTick() override;

private:
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<VirtualCamera>> virtualCameras_;
    std::vector<Ref<CameraBrain>> brains_;
    std::uint64_t nextActivation_ = 1;
};

}  // namespace engine
