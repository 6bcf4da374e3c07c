#pragma once
// A man-eating plant: besides the killing hit it closes on its victim and may hide the player's
// model. It closes whether or not the hit landed; a level reload opens it again.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/hazards/DamageObject.h"

namespace game {

class ObstacleVenus : public DamageObject {
public:
    engine::Ref<engine::GameObject> venusOpen;
    engine::Ref<engine::GameObject> venusBite;
    bool disablePlayerModel = true;

    void DamagePlayer() override;
};

}  // namespace game
