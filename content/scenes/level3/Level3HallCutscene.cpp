// "SCENE Cutscene Level 3": the hall's cutscene, 20 s long; it hands the player, the HUD and
// the music back and unloads itself at 19.5 s, and its skip jumps to 18 s.
#include "content/scenes/cutscene/CutsceneTracks.h"
#include "content/scenes/level3/Level3Story.h"

namespace content::scenes::level3 {

void BuildHallCutsceneScene() {
    constexpr cutscene::CutsceneTimes kTimes{20.0f, 19.5f, 19.5f};
    cutscene::BuildCutscene("CutsceneLevel3Hall", "cutscene_l3_hall", kTimes)->gameObject().SetActive(true);
}

}  // namespace content::scenes::level3
