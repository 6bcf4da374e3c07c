#pragma once
// A flying head that watches a sphere of checkRange around itself; the first time it finds
// the player there it raises onSpottingPlayer and from then on flies at them in a straight
// line, facing them, for good.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/records/HostileSo.h"
#include "game/player/PlayerManager.h"

namespace game {

class HOSTILEKuyang : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    engine::Event<> onSpottingPlayer;        // once for each player collider of the spotting check
    const HostileSo* hostileData = nullptr;  // replaces checkRange and moveSpeed at the first frame
    engine::Ref<PlayerManager> player;       // the scene's hub when left empty
    float checkRange = 5.0f;                 // units
    float moveSpeed = 8.0f;                  // units per second
    bool isChasing = false;
    engine::Ref<engine::GameObject> targetPlayer;

    void OnFirstFrame() override;
    void Tick() override;

private:
    void CheckSpotting();
};

}  // namespace game
