#pragma once
// The spider's web shot: the first accepted touch sticks its web model onto the player, who
// is slowed for a while, and the shot itself is gone. The model moves to the player before the
// shot is destroyed, so it outlives it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/player/BaseTrigger.h"

namespace game {

class SpiderWebTrigger : public BaseTrigger {
public:
    engine::Ref<engine::GameObject> modelSpiderWeb;         // the web that sticks to the player
    std::vector<const engine::AudioClip*> attachSpiderWebSfxs;  // one plays as it sticks

    void OnContactEnter(engine::Collider& other) override;
};

}  // namespace game
