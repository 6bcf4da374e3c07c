// "SCENE Cutscene Ending": the ending's timeline hides the player, the HUD and the music, hands
// them back and goes to the menu near its end.
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "content/scenes/cutscene/CutsceneTracks.h"
#include "engine/animation/CutscenePlayer.h"
#include "engine/core/WeakCallback.h"
#include "game/level/BaseCutscene.h"

namespace content::scenes::bossgenderuwo {

void BuildEndingScene() {
    constexpr cutscene::CutsceneTimes kTimes{kEndingSeconds, kEndingBackToMenu, kEndingBackToMenu + 0.5f};
    game::BaseCutscene* ending = cutscene::BuildCutscene("CutsceneEnding", "cutscene_ending", kTimes);
    // The switch home takes this scene with the arena it was opened over; should it still be
    // here half a second later, it unloads itself.
    ending->GetComponent<engine::CutscenePlayer>()->AddMarker(
        kEndingBackToMenu, "BackToMenu", engine::WeakCallback(ending, &game::BaseCutscene::BackToMenu));
    ending->gameObject().SetActive(true);
}

}  // namespace content::scenes::bossgenderuwo
