/*
 * Fills the scene registry with the game's scenes. Animator controllers, layers and treasure
 * models are registered first, then each scene is entered as a name, a build index and a callback
 * that builds it. The boss scenes other than the chase are left to functions that receive the
 * registry themselves.
 */
#include "content/Content.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/level3/Level3Story.h"
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "content/scenes/bosssimanis/BossSiManisScene.h"
#include "content/scenes/bosssuster/BossSusterScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "game/core/GameManager.h"
#include "game/level/TreasureCollectionSetup.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& registry) {
    RegisterAnimatorControllers();
    RegisterLayers();
    // Walks the treasure records in the database, so a treasure that is not there at this point
    // gets no model template.
    scenes::RegisterTreasureModels();
    // The builders take no arguments while the registry passes a Scene, so each lambda drops it
    // and calls the builder.
    registry.Register(kBaseScene, scenes::kBaseIndex, [](engine::Scene&) { scenes::BuildBaseScene(); });
    registry.Register(game::GameManager::kInventoryScene, scenes::kInventoryIndex,
                      [](engine::Scene&) { scenes::BuildInventoryScene(); });
    registry.Register(game::GameManager::kSkinDatabaseScene, scenes::kSkinDatabaseIndex,
                      [](engine::Scene&) { scenes::BuildSkinDatabaseScene(); });
    registry.Register(scenes::kLevel1Scene, scenes::kLevel1Index, [](engine::Scene&) { scenes::BuildLevel1Scene(); });
    // The index comes from its constant, not from the position in this list: level 2 has 6 and
    // level 3 has 13.
    registry.Register(scenes::kLevel2Scene, scenes::kLevel2Index, [](engine::Scene&) { scenes::BuildLevel2Scene(); });
    registry.Register(scenes::kLevel3Scene, scenes::kLevel3Index, [](engine::Scene&) { scenes::BuildLevel3Scene(); });
    registry.Register(scenes::level3::kHallCutsceneScene, scenes::level3::kHallCutsceneIndex,
                      [](engine::Scene&) { scenes::level3::BuildHallCutsceneScene(); });
    registry.Register(scenes::kLevel4Scene, scenes::kLevel4Index, [](engine::Scene&) { scenes::BuildLevel4Scene(); });
    registry.Register(game::GameManager::kSkinScene, scenes::kSkinShopIndex,
                      [](engine::Scene&) { scenes::BuildSkinShopScene(); });
    registry.Register(game::GameManager::kWalkthroughScene, scenes::kWalkthroughIndex,
                      [](engine::Scene&) { scenes::BuildWalkthroughScene(); });
    registry.Register(game::TreasureCollectionSetup::kTreasureGalleryScene, scenes::kTreasureGalleryIndex,
                      [](engine::Scene&) { scenes::BuildTreasureGalleryScene(); });
    registry.Register(scenes::kBossChaseScene, scenes::kBossChaseIndex, [](engine::Scene&) { scenes::BuildBossChaseScene(); });
    scenes::bossgenderuwo::RegisterScenes(registry);
    scenes::RegisterBossSusterScene(registry);
    scenes::RegisterBossSiManisScene(registry);
}

}  // namespace content
