/*
 * Builds a cutscene object whose timeline drives the hooks of its BaseCutscene. Markers hide the
 * player, HUD and music, bring them back and finally unload the scene, while the skip button calls
 * the same component. The root stays switched off on return.
 */
#include "content/scenes/cutscene/CutsceneTracks.h"

#include "content/scenes/Records.h"
#include "engine/animation/CutscenePlayer.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/ui/Button.h"
#include "game/core/records/CutsceneBaseSO.h"
#include "game/level/CutsceneManager.h"

namespace content::scenes::cutscene {
namespace {

// Music runs opposite to the flag: showing the player resumes it, hiding pauses it.
void ShowEverything(game::BaseCutscene& c, bool show) {
    c.EnablePlayer(show);
    c.EnablePlayerHud(show);
    c.PauseMusic(!show);
}

}  // namespace

game::BaseCutscene* BuildCutscene(const std::string& objectName, const std::string& recordId, const CutsceneTimes& times) {
    engine::GameObject* root = engine::CreateObject(objectName);
    root->SetActive(false);
    root->AddComponent<game::CutsceneManager>();
    auto* timeline = root->AddComponent<engine::CutscenePlayer>();
    timeline->SetDuration(times.duration);
    auto* c = root->AddComponent<game::BaseCutscene>();
    c->cutsceneSo = Rec<game::CutsceneBaseSO>(recordId);

    auto* skip = engine::CreateObject("SkipCutscene", root)->AddComponent<engine::Button>();
    skip->onClick.AddSceneListener(engine::WeakCallback(c, &game::BaseCutscene::OnSkipButton));
    c->skipCanvas = &skip->gameObject();
    // A missing record is logged but not fatal: the cutscene still plays through, just without a
    // skip button.
    if (c->cutsceneSo != nullptr) {
        c->targetTimeSkipCutscene = static_cast<float>(c->cutsceneSo->skipSecond);
        skip->gameObject().SetActive(c->cutsceneSo->skipableCutscene);
    } else {
        engine::Log::Error("cutscene " + objectName + ": no cutscene record \"" + recordId + "\"; it cannot be skipped");
        skip->gameObject().SetActive(false);
    }

    timeline->AddMarker(0.0f, "HideForCutscene", engine::WeakCallback(c, [c] { ShowEverything(*c, false); }));
    // By default this and the unload both fall at 19.5 s, inside the 20 s duration. A restore time
    // later than the unload would come after the scene is gone.
    timeline->AddMarker(times.restoreAt, "RestoreAfterCutscene",
                        engine::WeakCallback(c, [c] { ShowEverything(*c, true); }));
    timeline->AddMarker(times.unloadAt, "UnloadCutsceneScene",
                        engine::WeakCallback(c, &game::BaseCutscene::UnloadCutsceneScene));
    return c;
}

}  // namespace content::scenes::cutscene
