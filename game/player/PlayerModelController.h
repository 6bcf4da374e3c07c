#pragma once
// Dresses a character model in a skin: the skin's mesh and material on the full-body renderer.
// Used on the player, on the front page's preview model and on cutscene models.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/records/SkinSo.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class PlayerModelController : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> fullBodySkinMR;
    std::string currentSkinMesh;  // the mesh last applied
    std::optional<std::string> currentSkinMat;  // the material last applied; none at start

    // The skin's mesh, then its material; no skin changes nothing (logged).
    void ChangeSkin(const SkinSo* skinSo);
    void ChangeMesh(const std::string& mesh);
    // Sets the material only when it differs from the current one.
    void ChangeMat(const std::string& mat);
};

}  // namespace game
