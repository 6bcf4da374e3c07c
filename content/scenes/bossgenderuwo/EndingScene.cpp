// "SCENE Cutscene Ending", a stand-in until the ending has tracks of its own: a timeline that,
// once played through, goes back to the menu and unloads its own scene.
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "engine/animation/CutscenePlayer.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "game/core/GameManager.h"
#include "game/level/BaseCutscene.h"
#include "game/level/CutsceneManager.h"

namespace content::scenes::bossgenderuwo {

void BuildEndingScene() {
    engine::GameObject* root = engine::CreateObject("CutsceneEnding");
    root->SetActive(false);
    root->AddComponent<game::CutsceneManager>();
    auto* timeline = root->AddComponent<engine::CutscenePlayer>();
    auto* cutscene = root->AddComponent<game::BaseCutscene>();
    timeline->SetDuration(kEndingSeconds);
    timeline->AddMarker(kEndingSeconds, "BackToMenu", engine::WeakCallback(cutscene, [cutscene] {
                            cutscene->BackToMenu();
                            // The switch closes only the scene it came from; this one goes too.
                            if (game::GameManager* gm = game::GameManager::Instance.Get()) gm->UnloadSceneAsync(kEndingScene);
                        }));
    root->SetActive(true);
}

}  // namespace content::scenes::bossgenderuwo
