/*
 * Grants one skill when interacted with and then destroys its own object. If the skill is already
 * unlocked, the object goes on its first frame instead. Recording the unlock and handing the skill
 * to the player are independent steps, so when one receiver is absent the other is still served.
 */
#include "game/player/skills/UnlockSkillInteractableObject.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"

namespace game {

void UnlockSkillInteractableObject::OnFirstFrame() {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || skillSo == nullptr) return;
    const IdList& unlocked = gm->unlockedSkillsId;
    if (std::find(unlocked.begin(), unlocked.end(), skillSo->id) != unlocked.end()) engine::Destroy(&gameObject());
}

void UnlockSkillInteractableObject::Interact() {
    // The base interaction may destroy this object, so a reference taken beforehand tells whether
    // its members may still be touched.
    const engine::Ref<UnlockSkillInteractableObject> self = this;
    InteractableObject::Interact();
    if (!self) return;
    // Returning here skips the Destroy below, so an object without a skill stays in place.
    if (skillSo == nullptr) {
        engine::Log::Warning("UnlockSkillInteractableObject on " + gameObject().name + ": no skill to unlock");
        return;
    }
    if (GameManager* gm = GameManager::Instance.Get()) gm->UnlockNewSkill(skillSo, true);
    else engine::Log::Error("UnlockSkillInteractableObject: no GameManager; the skill is not kept");
    const PlayerManager* hub = PlayerManager::Instance.Get();
    if (PlayerSkill* holder = hub != nullptr ? hub->playerSkill.Get() : nullptr) holder->ActivateSkill(skillSo);
    else engine::Log::Warning("UnlockSkillInteractableObject: no player skill holder to take \"" + skillSo->id + "\"");
    engine::Destroy(&gameObject());
}

}  // namespace game
