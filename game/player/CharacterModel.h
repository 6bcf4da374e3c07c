#pragma once
// A character paired with the skin it wears; designers fill these in, the game reads none.
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkinSo.h"

namespace game {

struct CharacterModel {
    const PlayableCharacterSo* charSo = nullptr;
    const SkinSo* curCharSkin = nullptr;
};

}  // namespace game
