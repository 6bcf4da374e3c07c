#pragma once
// The treasures the player carries, on a grab point of the model, until a checkpoint or the
// level goal banks them: each treasure not banked before pays VIP experience, and every id
// is saved. A death loses what is carried: the reload makes a new player.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/records/TreasureSo.h"

namespace game {

class PlayerTreasureCollect : public engine::Component {
public:
    static constexpr float kCarriedScale = 0.5f;

    engine::Ref<engine::GameObject> treasureGrabPoint;  // where carried models sit; the player without one
    std::vector<const TreasureSo*> currentHoldTreasureSo;         // in pick-up order
    std::vector<engine::Ref<engine::GameObject>> currentTreasureModel;  // their models, same order

    // Takes the treasure and puts its model on the grab point at half size.
    void OnCollectTreasure(engine::GameObject* treasureModel, const TreasureSo* treasureSo);
    // Banks everything carried; nothing happens when nothing is carried.
    void OnHitCheckpointWithTreasure();

    // What banking one more new treasure pays, with `alreadyBanked` ids banked before it.
    static std::int64_t TreasureVipXp(std::size_t alreadyBanked);
};

}  // namespace game
