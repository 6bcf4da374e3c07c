/*
 * Settles which character is being played, asks the GameManager for that character's skin and puts
 * it on the model, once, at the first frame. A missing piece ends the work with a warning and
 * leaves the model as it was.
 */
#include "game/player/PlayerCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerModelController.h"

namespace game {

void PlayerCutscene::OnFirstFrame() {
    auto warn = [this](const char* what) {
        engine::Log::Warning("PlayerCutscene on " + gameObject().name + ": " + what);
    };
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        warn("no GameManager, the model keeps its skin");
        return;
    }
    const PlayableCharacterSo* character = gm->allowChangeCharacter ? gm->currentSelectedChar : characterSo;
    if (character == nullptr) {
        warn("no character to dress the model as");
        return;
    }
    // A cutscene without a character of its own leaves the player's choice alone.
    if (!gm->allowChangeCharacter) gm->currentSelectedChar = characterSo;
    // Looked up after the selection is stored, so a cutscene without a model still changes the
    // selected character.
    PlayerModelController* model = modelController.Get();
    if (model == nullptr) {
        warn("no model to dress");
        return;
    }
    model->ChangeSkin(gm->GetCharacterSkin(character->playableCharacterType));
}

}  // namespace game
