/*
 * Places one treasure in an area: looks up its record, makes a box on the interactable layer, then
 * adds the component and fills in its names, model and effects. An id without a record still gives
 * a working object, with a bare model and the component's default names. The component is returned
 * so the caller can change what was set.
 */
#include "content/scenes/level/TreasureSpots.h"

#include "content/physics/Layers.h"
#include "content/scenes/Records.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/support/Log.h"
#include "game/core/records/TreasureSo.h"

namespace content::scenes::level {
namespace {

constexpr const char* kSeeThrough = "mat_treasure_banked";

engine::GameObject* Effect(const char* name, engine::GameObject* parent, bool active) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->SetActive(active);
    return go;
}

// The record's model, or a bare holder when it names none, so the carried object still shows.
engine::GameObject* Model(const game::TreasureSo* record, engine::GameObject* parent) {
    // The bare holder covers three cases: no record, no prefab under the record's model name, and
    // a prefab whose build returns null.
    const engine::Prefab* prefab = record != nullptr ? engine::Prefabs::Find(record->treasureModel) : nullptr;
    engine::GameObject* model = prefab != nullptr ? prefab->build(parent) : nullptr;
    if (model == nullptr) model = engine::CreateObject("TreasureModel", parent);
    // Local to the treasure's object, so the model starts at the top of the 1-unit box.
    model->transform().localPosition = {0.0f, 1.0f, 0.0f};
    return model;
}

}  // namespace

game::TreasureInteractable* PlaceTreasure(const TreasureSpot& spot, engine::GameObject* area, bool solid) {
    const game::TreasureSo* record = Rec<game::TreasureSo>(spot.treasure);
    engine::GameObject* go = engine::CreateObject(std::string("Treasure ") + spot.treasure, area);
    go->layer = layers::kInteractable;
    go->transform().SetPosition(spot.foot);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Half the box's height: with the foot at y = 0 the box spans 0 to 1 and stands on the floor
    // instead of sinking halfway into it.
    box->center = {0.0f, 0.5f, 0.0f};
    box->isTrigger = !solid;

    auto* treasure = go->AddComponent<game::TreasureInteractable>();
    treasure->treasureSo = record;
    // Without a record the names keep their defaults; reading them through the null pointer would
    // crash.
    if (record != nullptr) {
        treasure->objName = record->name;
        treasure->objNameLoc = record->nameLoc;
    }
    treasure->treasureModel = Model(record, go);
    treasure->vfxLoop = Effect("TreasureGlow", go, true);
    treasure->vfxBurst = Effect("TreasureBurst", go, false);
    treasure->transparentMat = kSeeThrough;
    return treasure;
}

}  // namespace content::scenes::level
