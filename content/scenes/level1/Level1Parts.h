#pragma once
// The parts "SCENE Level 1" is assembled from, each in its own file. `area` is the group of the
// area the part stands in, switched with that area by the level run.
#include <array>

#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "game/level/AreaTag.h"

namespace content::scenes::level1 {

// The overhead beam over the start.
void BuildBeam(engine::GameObject* environment);
// The tutorial trigger, its sign and its panel on the level's canvas.
void BuildTutorial(const level::LevelCanvas& canvas, engine::GameObject* area);
// The key, the door and the door's use point with its key puzzle.
void BuildDoorPuzzle(engine::GameObject* area);
// The kill volume, the treasure chest, the zone that banks treasure and the skill pickup, wired
// to the player's parts.
void BuildStartTrials(const level::PlayerRig& player, engine::GameObject* area);
// The hazards and dressing of the later areas, beside the walking line.
void BuildHazards(const std::array<game::AreaTag*, level::kAreaCount>& areas);

// The survival rounds of areas 2 and 3, their screen under the level's canvas.
void BuildSurvivalRounds(const level::LevelCanvas& canvas, const std::array<game::AreaTag*, level::kAreaCount>& areas);
// The patrols of areas 2 and 3, each on one side of the walking line.
void BuildPatrols(const std::array<game::AreaTag*, level::kAreaCount>& areas);

}  // namespace content::scenes::level1
