/*
 * Puts a skin's mesh and material on the renderer and records both, even when there is no renderer
 * to take them.
 */
#include "game/player/PlayerModelController.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/support/Log.h"

namespace game {

void PlayerModelController::ChangeSkin(const SkinSo* skinSo) {
    if (skinSo == nullptr) {
        engine::Log::Warning("PlayerModelController on " + gameObject().name + ": no skin to wear");
        return;
    }
    ChangeMesh(skinSo->skinModel);
    ChangeMat(skinSo->skinMat);
}

void PlayerModelController::ChangeMesh(const std::string& mesh) {
    currentSkinMesh = mesh;
    if (engine::SkinnedMeshRenderer* renderer = fullBodySkinMR.Get()) renderer->sharedMesh = mesh;
}

void PlayerModelController::ChangeMat(const std::string& mat) {
    // An empty optional equals no string, so the first call gets past this test even with an empty
    // name.
    if (currentSkinMat == mat) return;
    currentSkinMat = mat;
    if (engine::SkinnedMeshRenderer* renderer = fullBodySkinMR.Get()) renderer->material = mat;
}

}  // namespace game
