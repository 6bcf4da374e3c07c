// "SCENE Level 1": the first area of level_1.
#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/level/CameraRig.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerActions.h"
#include "content/scenes/level/PlayerRig.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"

namespace content::scenes {

void BuildLevel1Scene() {
    level1::BuildGeometry();
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    const level::PlayerRig player = level::BuildPlayer(level1::kPlayerSpawn, canvas);
    level::PlayerActionSettings actions;
    actions.testDamage = level1::kTestDamage;
    actions.skill = Rec<game::SkillSo>(level1::kAreaSkill);
    level::AddPlayerActions(player, level::BuildPlayerActionHud(canvas), actions);
    level::BuildCameraRig(level1::kPlayerSpawn, level1::kCameraOffset);
    level1::BuildTutorial(canvas);
    level1::BuildDoorPuzzle();
    level1::BuildStartTrials(player);
    level1::BuildSurvivalRounds(canvas);
    level1::BuildLevelRun();
}

}  // namespace content::scenes
