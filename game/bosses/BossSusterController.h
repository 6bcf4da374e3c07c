#pragma once
// The Suster's fight. So far only what its knife-throw relay reads: the throw's sound (played on
// the boss's own source) and, from the base, the player it aims at.
#include "engine/audio/AudioClip.h"
#include "game/bosses/BaseBossController.h"

namespace game {

class BossSusterController : public BaseBossController {
public:
    const engine::AudioClip* throwKnifeSfx = nullptr;
};

}  // namespace game
