// "SCENE Level 1": level_1's corridor, its three areas and its goal.
#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "content/scenes/level1/Level1Story.h"
#include "engine/audio/AudioClip.h"
#include "game/level/AreaTag.h"

namespace content::scenes {
namespace {

// Row order is area order: the first row goes with areas[0], and its skill is the one also given
// to the player's actions.
constexpr level::CorridorAreas kLevel1Areas = {{
    {"cp_l1_a1", "char_borvik", level1::kAreaSkill},
    {"cp_l1_a2", "char_jev", nullptr},
    {"cp_l1_a3", "char_lumea", nullptr},
}};

}  // namespace

// The order follows what each step needs: the areas come before whatever is parented to them, the
// canvas before the player and the tutorial, and the player before the start trials.
void BuildLevel1Scene() {
    level1::BuildBeam(level::BuildCorridor());
    const auto areas = level::BuildCorridorAreas();
    // Trials, tutorial and door puzzle hang under area 1's dynamic objects, so they share that
    // parent's active state.
    engine::GameObject* area1 = areas[0]->dynamicObjParent.Get();
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::PlayerActionSettings actions;
    actions.testDamage = level1::kTestDamage;
    actions.skill = Rec<game::SkillSo>(level1::kAreaSkill);
    const level::PlayerRig player = level::BuildCorridorPlayer(canvas, actions);
    level1::BuildTutorial(canvas, area1);
    level1::BuildDoorPuzzle(area1);
    level1::BuildStartTrials(player, area1);
    level1::BuildTreasures(areas);
    level1::BuildHazards(areas);
    level1::BuildSurvivalRounds(canvas, areas);
    level1::BuildPatrols(areas);
    level::BuildCorridorRun("level_1", kLevel1Areas, engine::AudioClips::Define("music_level_1", 150.0f));
}

}  // namespace content::scenes
