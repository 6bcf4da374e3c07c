/*
 * Puts one treasure into each area's dynamic group, matching row k of the table to area k, so the
 * rows must stay in area order.
 */
#include "content/scenes/level2/Level2Story.h"

#include "content/scenes/level/TreasureSpots.h"

namespace content::scenes::level2 {
namespace {

const level::TreasureSpot kTreasures[level::kAreaCount] = {
    {"treasure_l2_a1", {-2.5f, 0.0f, 15.0f}},
    {"treasure_l2_a2", {2.5f, 0.0f, 45.0f}},
    {"treasure_l2_a3", {-2.5f, 0.0f, 75.0f}},
};

}  // namespace

void BuildTreasures(const std::array<game::AreaTag*, level::kAreaCount>& areas) {
    for (std::size_t k = 0; k < areas.size(); ++k) level::PlaceTreasure(kTreasures[k], areas[k]->dynamicObjParent.Get());
}

}  // namespace content::scenes::level2
