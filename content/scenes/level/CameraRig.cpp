/*
 * Builds the camera rig from a spawn point and an offset. The target holds the offset position,
 * and the probe and virtual camera share one rotation toward the player.
 */
#include "content/scenes/level/CameraRig.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Objects.h"
#include "game/player/CameraBlockerHandler.h"
#include "game/player/CameraController.h"

namespace content::scenes::level {

CameraRig BuildCameraRig(const engine::Vec3& playerSpawn, const engine::Vec3& offset) {
    CameraRig rig;
    // The reverse of the offset points from camera to player: (0, 8, -8) gives (0, -8, 8), 45
    // degrees down and north. A zero offset would give no direction.
    const engine::Quat towardPlayer = engine::LookRotation(-offset);

    rig.target = engine::CreateObject("CameraTarget");
    rig.target->transform().SetPosition(playerSpawn + offset);
    rig.target->AddComponent<game::CameraController>()->posOffset = offset;

    engine::GameObject* probe = engine::CreateObject("BlockerProbe", rig.target);
    probe->transform().localRotation = towardPlayer;
    probe->AddComponent<game::CameraBlockerHandler>()->transparentMat = kSeeThroughMaterial;

    rig.virtualCamera = engine::CreateObject("VirtualCamera");
    // Starting on the target spares the camera a catch-up move at the start.
    rig.virtualCamera->transform().SetPosition(rig.target->transform().position());
    rig.virtualCamera->transform().SetRotation(towardPlayer);
    rig.virtualCamera->AddComponent<engine::VirtualCamera>()->follow = rig.target;
    // Still until a shake sets the gains.
    auto* noise = rig.virtualCamera->AddComponent<engine::CameraNoise>();
    noise->amplitudeGain = 0.0f;
    noise->frequencyGain = 0.0f;
    return rig;
}

}  // namespace content::scenes::level
