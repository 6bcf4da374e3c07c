/*
 * Turns one accepted touch into a slowed player: it plays a random attach sound, hands the web
 * model to the player's movement and destroys the shot. Without a player movement the shot is
 * still used up.
 */
#include "game/hazards/SpiderWebTrigger.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/services/AudioManager.h"

namespace game {

void SpiderWebTrigger::OnContactEnter(engine::Collider& other) {
    if (!CanTrigger() || !CheckTag(other.gameObject().tag)) return;
    // If the base handler destroys this trigger, the reference tests false afterwards and no
    // member is touched.
    const engine::Ref<SpiderWebTrigger> self = this;
    BaseTrigger::OnContactEnter(other);
    if (!self) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayRandomSound(attachSpiderWebSfxs);
    PlayerManager* hub = PlayerManager::Instance.Get();
    PlayerMovement* movement = hub != nullptr ? hub->playerMovement.Get() : nullptr;
    if (movement != nullptr) {
        movement->GettingSlowed(modelSpiderWeb.Get());
        // Scaled after the hand-over, so the size is relative to the web's new parent.
        if (engine::GameObject* web = modelSpiderWeb.Get()) web->transform().localScale = engine::kVecOne;
    } else {
        engine::Log::Warning("SpiderWebTrigger on \"" + gameObject().name + "\": no player movement to slow");
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
