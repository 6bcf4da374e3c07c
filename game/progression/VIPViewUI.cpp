/*
 * Draws the two VIP groups and carries out a claim, which changes the progress state first, saves
 * it next and redraws last, so the groups are drawn from the state after the claim.
 */
#include "game/progression/VIPViewUI.h"

#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace game {

void VIPViewUI::Initialize() {
    if (GroupBarChainVIPUI* bars = groupBarChainVIPUI.Get()) bars->Initialize();
    if (GroupCardRewardVIPUI* cards = groupCardRewardVIPUI.Get()) cards->Initialize();
}

void VIPViewUI::ClaimRewardVIP() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error("VIPViewUI: no GameManager; nothing is claimed");
        return;
    }
    // At level 0 the skins are skipped, but the save and the redraw still run.
    if (gm->vipLevel > 0)
        for (const SkinSo* skin : vip1RewardSkins) gm->UnlockNewSkin(skin, true);
    gm->ApplyVipReward();
    SaveManager::SaveAll();
    Initialize();
}

}  // namespace game
