/*
 * The first frame records the model's renderer and material, then applies the see-through look if
 * the record is already banked. Interact undoes that look, releases the burst, hands the model and
 * record to the player's PlayerTreasureCollect and switches this object off last. Without a
 * carrier it stops before the hand-over, so the treasure remains in the level.
 */
#include "game/level/TreasureInteractable.h"

#include "engine/support/Log.h"
#include "game/level/TreasureBanked.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTreasureCollect.h"

namespace game {

using engine::Log;

void TreasureInteractable::OnFirstFrame() {
    engine::GameObject* model = treasureModel.Get();
    treasureMr = model != nullptr ? model->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    // Read before HasCollected below replaces the material; Interact later puts this value back.
    if (engine::MeshRenderer* renderer = treasureMr.Get()) defaultMat = renderer->material;
    if (treasureSo == nullptr) {
        Log::Warning("TreasureInteractable on " + gameObject().name + ": no treasure record");
        return;
    }
    if (IsTreasureBanked(*treasureSo)) {
        Log::Info("TREASURE COLLECTED: " + treasureSo->id);
        HasCollected();
    }
}

void TreasureInteractable::HasCollected() {
    // A model without a renderer keeps its look.
    if (engine::MeshRenderer* renderer = treasureMr.Get()) renderer->material = transparentMat;
    if (engine::GameObject* glow = vfxLoop.Get()) glow->SetActive(false);
    hasCollected = true;
}

void TreasureInteractable::Interact() {
    // The base step and the carrier's call below may destroy this object, so the reference is
    // tested after each before members are touched again.
    const engine::Ref<TreasureInteractable> self = this;
    InteractableObject::Interact();
    if (!self) return;
    if (engine::MeshRenderer* renderer = treasureMr.Get()) renderer->material = defaultMat;
    if (engine::GameObject* burst = vfxBurst.Get()) {
        // Detached, so that switching this object off at the end does not switch off the burst
        // with it.
        burst->transform().SetParent(nullptr);
        burst->SetActive(true);
    }
    const PlayerManager* player = PlayerManager::Instance.Get();
    PlayerTreasureCollect* carrier = player != nullptr ? player->playerTreasure.Get() : nullptr;
    if (carrier == nullptr) {
        // Switching the treasure off now would lose it with nothing to carry it.
        Log::Error("TreasureInteractable on " + gameObject().name + ": no player to carry the treasure; it stays");
        return;
    }
    carrier->OnCollectTreasure(treasureModel.Get(), treasureSo);
    if (self) gameObject().SetActive(false);
}

}  // namespace game
