#pragma once
// The treasure gallery: on its first frame it clears the front page's new-treasure badge,
// plays the gallery music and lays one spot per treasure on a grid, `maximumRow` spots to a
// column. The back key leads to the main menu; switched off, it gives back the music it
// replaced.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/support/Math.h"
#include "game/core/records/TreasureSo.h"

namespace game {

class TreasureCollectionSetup : public engine::Component {
public:
    static constexpr const char* kTreasureGalleryScene = "SCENE Treasure Gallery";

    const engine::AudioClip* treasureMapBgm = nullptr;  // the gallery music
    std::vector<const TreasureSo*> allTreasureSos;      // every treasure, in gallery order
    engine::Prefab treasureSpotTemplate;                // builds a TreasureSpotPoint
    engine::Ref<engine::GameObject> treasureSpotParent;
    int maximumRow = 1;          // spots per column; below 1 is taken as 1
    engine::Vec2 colRowRange{};  // spacing of columns along x, of rows along z

    void OnFirstFrame() override;
    void OnDeactivated() override;
    // The back key leads to the main menu.
    void Tick() override;

    // Treasure i goes to column i div maximumRow, row i mod maximumRow.
    void GenerateTreasureSpot();
    void GoToMenu();
    // Authoring: removes every spot at once.
    void DeleteAllTreasureSpot();

private:
    engine::GameObject& SpotParent();
};

}  // namespace game
