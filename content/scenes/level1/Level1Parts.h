#pragma once
// The parts "SCENE Level 1" is assembled from, each in its own file.
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerRig.h"

namespace content::scenes::level1 {

// Floor, corridor walls and the overhead beam.
void BuildGeometry();
// The tutorial trigger, its sign and its panel on the level's canvas.
void BuildTutorial(const level::LevelCanvas& canvas);
// The key, the door and the door's use point with its key puzzle.
void BuildDoorPuzzle();
// The kill volume, the treasure chest, the zone that banks treasure and the skill pickup, wired
// to the player's parts.
void BuildStartTrials(const level::PlayerRig& player);

// The areas, their checkpoints, the goal and the level run that streams them; built last.
void BuildLevelRun();

// The survival rounds of areas 2 and 3, their screen under the level's canvas.
void BuildSurvivalRounds(const level::LevelCanvas& canvas);

}  // namespace content::scenes::level1
