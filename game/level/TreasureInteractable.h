#pragma once
// A treasure lying in a level. Used, it bursts and goes into the player's hand until the next
// checkpoint or the goal banks it. One banked on an earlier visit lies there see-through and
// without its glow, and can still be picked up (banking it again pays nothing).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/records/TreasureSo.h"
#include "game/player/InteractableObject.h"

namespace game {

class TreasureInteractable : public InteractableObject {
public:
    const TreasureSo* treasureSo = nullptr;       // required
    engine::Ref<engine::GameObject> vfxLoop;        // glow while the treasure is still to be banked
    engine::Ref<engine::GameObject> vfxBurst;       // burst at pick-up
    engine::Ref<engine::GameObject> treasureModel;  // what the player carries
    std::string transparentMat;                     // look of a treasure banked before
    std::string defaultMat;                         // the model's own, taken on the first frame
    bool hasCollected = false;                      // banked before this visit
    engine::Ref<engine::MeshRenderer> treasureMr;   // found on the first frame

    // Replaces the base step: objName stays as set.
    void OnFirstFrame() override;
    void Interact() override;
    void HasCollected();
};

}  // namespace game
