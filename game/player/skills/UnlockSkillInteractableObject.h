#pragma once
// A skill pickup in a level: using it unlocks its skill for good and makes it the player's
// active skill at once. A pickup whose skill is already unlocked is gone from the start.
#include "game/core/records/SkillSo.h"
#include "game/player/InteractableObject.h"

namespace game {

class UnlockSkillInteractableObject : public InteractableObject {
public:
    const SkillSo* skillSo = nullptr;

    // Replaces the base step: the shown name stays as set.
    void OnFirstFrame() override;
    void Interact() override;
};

}  // namespace game
