#include "content/Content.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "game/core/GameManager.h"
#include "game/level/TreasureCollectionSetup.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& registry) {
    RegisterAnimatorControllers();
    scenes::RegisterTreasureModels();
    registry.Register(kBaseScene, scenes::kBaseIndex, [](engine::Scene&) { scenes::BuildBaseScene(); });
    registry.Register(game::GameManager::kInventoryScene, scenes::kInventoryIndex,
                      [](engine::Scene&) { scenes::BuildInventoryScene(); });
    registry.Register(game::GameManager::kSkinDatabaseScene, scenes::kSkinDatabaseIndex,
                      [](engine::Scene&) { scenes::BuildSkinDatabaseScene(); });
    registry.Register(game::TreasureCollectionSetup::kTreasureGalleryScene, scenes::kTreasureGalleryIndex,
                      [](engine::Scene&) { scenes::BuildTreasureGalleryScene(); });
}

}  // namespace content
