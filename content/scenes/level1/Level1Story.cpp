/*
 * Places one treasure in each area, under that area's dynamic objects: first the chest, which gets
 * its own look and name, then the spots of the table.
 */
#include "content/scenes/level1/Level1Story.h"

#include "content/scenes/level/TreasureSpots.h"
#include "content/scenes/level1/Level1Layout.h"
#include "engine/render/MeshRenderer.h"

namespace content::scenes::level1 {
namespace {

const level::TreasureSpot kLaterTreasures[] = {
    {"treasure_l1_a2", {-2.5f, 0.0f, 40.0f}},
    {"treasure_l1_a3", {2.5f, 0.0f, 76.0f}},
};

}  // namespace

void BuildTreasures(const std::array<game::AreaTag*, level::kAreaCount>& areas) {
    game::TreasureInteractable* chest =
        level::PlaceTreasure({kChestTreasure, kTreasureChest}, areas[0]->dynamicObjParent.Get(), true);
    chest->gameObject().name = "TreasureChest";
    chest->gameObject().AddComponent<engine::MeshRenderer>()->material = "ChestWood";
    chest->objName = "Peti";
    chest->objNameLoc = {};
    // Index 0 is the chest's area, hence k + 1: row 0 goes to areas[1] and row 1 to areas[2].
    // Another row needs another area.
    for (std::size_t k = 0; k < std::size(kLaterTreasures); ++k)
        level::PlaceTreasure(kLaterTreasures[k], areas[k + 1]->dynamicObjParent.Get());
}

}  // namespace content::scenes::level1
