// "SCENE Treasure Gallery": every treasure on a grid of three to a column; banked ones show
// their model and name, the others "???". The back key leads to the menu.
#include <string>

#include "content/scenes/SceneNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "game/core/records/RecordDatabase.h"
#include "game/level/TreasureCollectionSetup.h"
#include "game/level/TreasureSpotPoint.h"

namespace content::scenes {
namespace {

constexpr int kSpotsPerColumn = 3;
constexpr engine::Vec2 kSpotSpacing{2.5f, 2.5f};
constexpr float kGalleryMusicLength = 84.0f;

// Names a spot and its caption after the treasure it shows, so scripts and tests find them:
// "Spot <id>" and "TreasureName <id>".
class GallerySpotNames : public engine::Component {
public:
    void OnFirstFrame() override {
        const game::TreasureSpotPoint* spot = GetComponent<game::TreasureSpotPoint>();
        if (spot == nullptr || spot->treasureSo == nullptr) return;
        const std::string& id = spot->treasureSo->id;
        gameObject().name = "Spot " + id;
        if (engine::Text* caption = spot->treasureNameText.Get()) caption->gameObject().name = "TreasureName " + id;
    }
};

engine::GameObject* BuildSpot(engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject("Spot", parent);
    auto* spot = go->AddComponent<game::TreasureSpotPoint>();
    spot->treasureModelParent = engine::CreateObject("ModelParent", go);
    spot->treasureNameText = engine::CreateObject("TreasureName", go)->AddComponent<engine::Text>();
    go->AddComponent<GallerySpotNames>();
    return go;
}

}  // namespace

void BuildTreasureGalleryScene() {
    engine::GameObject* root = engine::CreateObject("TreasureGallery");
    auto* setup = root->AddComponent<game::TreasureCollectionSetup>();
    setup->treasureMapBgm = engine::AudioClips::Define(kGalleryMusic, kGalleryMusicLength);
    setup->allTreasureSos = game::RecordDatabase::Main().All<game::TreasureSo>();
    setup->treasureSpotTemplate = engine::Prefab{"Spot", BuildSpot};
    setup->treasureSpotParent = engine::CreateObject("TreasureSpots", root);
    setup->maximumRow = kSpotsPerColumn;
    setup->colRowRange = kSpotSpacing;
}

}  // namespace content::scenes
