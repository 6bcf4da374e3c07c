// The treasures' models: one template a treasure, under the name its record gives, shown
// lying in a level, carried by the player and standing in the gallery.
#include <string>

#include "content/scenes/SceneNames.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefabs.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/TreasureSo.h"

namespace content::scenes {
namespace {

constexpr std::string_view kModelPrefix = "prefab_";
constexpr const char* kMaterialPrefix = "mat_";

// "prefab_treasure_keris" wears "mat_treasure_keris".
std::string MaterialOf(const std::string& model) {
    const std::string_view rest = std::string_view(model).starts_with(kModelPrefix)
                                      ? std::string_view(model).substr(kModelPrefix.size())
                                      : std::string_view(model);
    return kMaterialPrefix + std::string(rest);
}

}  // namespace

void RegisterTreasureModels() {
    for (const game::TreasureSo* treasure : game::RecordDatabase::Main().All<game::TreasureSo>()) {
        const std::string model = treasure->treasureModel;
        if (model.empty()) continue;
        engine::Prefabs::Register(engine::Prefab{model, [model](engine::GameObject* parent) {
                                                     engine::GameObject* go = engine::CreateObject(model, parent);
                                                     go->AddComponent<engine::MeshRenderer>()->material = MaterialOf(model);
                                                     return go;
                                                 }});
    }
}

}  // namespace content::scenes
