#pragma once
// One character button of the front page: the character's icon and short name, a lock mark
// while the character is locked, and a frame that the page swaps to show the choice.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/ui/BaseButton.h"

namespace game {

class CharSelectButton : public BaseButton {
public:
    const PlayableCharacterSo* characterSo = nullptr;
    engine::Ref<engine::Image> frameBg;
    engine::Ref<engine::Image> charIcon;
    engine::Ref<engine::Text> charNameText;
    engine::Ref<engine::RectTransform> frameBgRect;
    engine::Ref<engine::GameObject> lockIcon;
    bool isUnlocked = false;

    void OnFirstFrame() override;
    void OnClick() override;

    // Redraws the button from its character and whether the player has it.
    void Initialize();
};

}  // namespace game
