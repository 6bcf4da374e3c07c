/*
 * Keeps the world's lists of cameras, brains and virtual cameras, and picks from them the main
 * camera and the live virtual camera. Components add and remove themselves as they are switched on
 * and off; after the late ticks the system has each active brain move its object. The choices are
 * made afresh on every call, so a changed priority or tag counts at once.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <typename T>
void Drop(std::vector<Ref<T>>& list, T& item) {
    // References whose object is gone are swept out along with the item.
    std::erase_if(list, [&](const Ref<T>& ref) { return ref.Get() == &item || ref.Get() == nullptr; });
}

}  // namespace

CameraSystem& CameraSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<CameraSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<CameraSystem>());
}

CameraSystem* CameraSystem::Find() {
    World* world = World::TryCurrent();
    return world != nullptr ? world->GetSystem<CameraSystem>() : nullptr;
}

void CameraSystem::AddCamera(Camera& camera) { cameras_.emplace_back(&camera); }
void CameraSystem::RemoveCamera(Camera& camera) { Drop(cameras_, camera); }
void CameraSystem::AddBrain(CameraBrain& brain) { brains_.emplace_back(&brain); }
void CameraSystem::RemoveBrain(CameraBrain& brain) { Drop(brains_, brain); }

std::uint64_t CameraSystem::AddVirtualCamera(VirtualCamera& camera) {
    virtualCameras_.emplace_back(&camera);
    // The number grows with each activation; LiveVirtualCamera compares it to break ties.
    return nextActivation_++;
}

void CameraSystem::RemoveVirtualCamera(VirtualCamera& camera) { Drop(virtualCameras_, camera); }

Camera* CameraSystem::MainCamera() const {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* c = ref.Get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        // A tagged camera wins wherever it stands in the list, so the first untagged one is only
        // remembered until the loop ends.
        if (c->CompareTag(Camera::kMainCameraTag)) return c;
        if (first == nullptr) first = c;
    }
    return first;
}

VirtualCamera* CameraSystem::LiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : virtualCameras_) {
        VirtualCamera* v = ref.Get();
        if (v == nullptr || !v->isActiveAndEnabled()) continue;
        // With priority 10 at order 1, priority 10 at order 4 and priority 5 at order 6, the
        // second is chosen: order counts only between equal priorities.
        if (best == nullptr || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

void CameraSystem::AfterLateTick() {
    // A brain switched on by another's move waits for the next frame.
    const std::size_t count = brains_.size();
    // The second bound is needed because a brain's move may switch another off, and RemoveBrain
    // then shortens the list during the loop.
    for (std::size_t i = 0; i < count && i < brains_.size(); ++i) {
        CameraBrain* brain = brains_[i].Get();
        if (brain != nullptr && brain->isActiveAndEnabled()) brain->UpdateCamera();
    }
}

}  // namespace engine
