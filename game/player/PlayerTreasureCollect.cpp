/*
 * Carries picked-up treasures in two parallel lists, records and models, and turns them into VIP
 * experience and saved ids at a checkpoint. Pick-up only fills the lists and hangs the model on
 * the player; GameManager's list of collected ids decides at banking time which treasures still
 * pay.
 */
#include "game/player/PlayerTreasureCollect.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/support/Math.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

std::int64_t PlayerTreasureCollect::TreasureVipXp(std::size_t alreadyBanked) {
    // The first new treasure pays 100, the second 400, the third 700, so three new ones banked
    // from an empty list pay 1200 together.
    return 300 * static_cast<std::int64_t>(alreadyBanked) + 100;
}

void PlayerTreasureCollect::OnCollectTreasure(engine::GameObject* treasureModel, const TreasureSo* treasureSo) {
    if (treasureSo == nullptr || treasureSo->id.empty()) {
        Log::Warning("PlayerTreasureCollect: a treasure without its record or id is not taken");
        return;
    }
    currentHoldTreasureSo.push_back(treasureSo);
    // A null model is stored as well, so both lists keep the same length and order.
    currentTreasureModel.emplace_back(treasureModel);
    if (treasureModel == nullptr) return;
    engine::GameObject* grab = treasureGrabPoint.Get();
    if (grab == nullptr) {
        Log::Warning("PlayerTreasureCollect on " + gameObject().name + ": no grab point; the treasure sits on the player");
        grab = &gameObject();
    }
    engine::Transform& model = treasureModel->transform();
    // The parent is set first, so the local values below are relative to the grab point.
    model.SetParent(&grab->transform(), false);
    model.localPosition = engine::kVecZero;
    model.localRotation = engine::QuatIdentity();
    model.localScale = engine::Vec3{kCarriedScale};
}

void PlayerTreasureCollect::OnHitCheckpointWithTreasure() {
    if (currentHoldTreasureSo.empty()) return;
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("PlayerTreasureCollect: no GameManager; the carried treasures stay carried");
        // Returning before the lists are cleared lets a later checkpoint bank the same treasures.
        return;
    }
    for (const TreasureSo* treasure : currentHoldTreasureSo) {
        // A reference to the live list, not a copy: if two carried treasures share an id, the
        // second finds it already listed and pays nothing.
        const IdList& banked = gm->collectedTreasuresId;
        if (std::find(banked.begin(), banked.end(), treasure->id) == banked.end()) {
            // The amount is taken before CollectNewTreasure lists this id, so it counts only the
            // ids before it.
            const std::int64_t amount = TreasureVipXp(banked.size());
            gm->AddVIPXp(amount);
            const UIManager* ui = UIManager::Instance.Get();
            if (CurrencyNotifier* notif = ui != nullptr ? ui->notifCurrencyUIVIpXp.Get() : nullptr)
                notif->NotifGetNewCurrency(amount);
        }
        // A new id is listed before the next record, so that one already counts it; an id
        // banked before adds nothing and saves nothing.
        gm->CollectNewTreasure(treasure->id, true);
    }
    gm->notifNewTreasure = true;
    currentHoldTreasureSo.clear();
    for (const engine::Ref<engine::GameObject>& model : currentTreasureModel)
        if (model) engine::Destroy(model.Get());
    currentTreasureModel.clear();
}

}  // namespace game
