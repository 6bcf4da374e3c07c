#pragma once
// A cutscene's player model: at its first frame it wears the current skin of the character
// being played. Without the character-change reward the cutscene's own character is played,
// and becomes the selected character.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/records/PlayableCharacterSo.h"

namespace game {

class PlayerModelController;

class PlayerCutscene : public engine::Component {
public:
    const PlayableCharacterSo* characterSo = nullptr;  // the character the cutscene was made for
    engine::Ref<PlayerModelController> modelController;

    void OnFirstFrame() override;
};

}  // namespace game
