/*
 * Draws one VIP tier's rewards and decides from the GameManager's level and claim list whether the
 * claim button or the claimed mark shows. The result is worked out only when Initialize runs, so a
 * card has to be initialized again to follow a new level or claim. Presses are passed on: a claim
 * to the VIP screen, an info request to the UIManager's pop-up.
 */
#include "game/progression/CardRewardVIPUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/progression/VIPViewUI.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void CardRewardVIPUI::Initialize() {
    // The heading counts siblings from 1, while the rest of the card reads vipLevelSo, so the
    // cards' order in the hierarchy has to match the order of the tiers.
    SetText(vipLevelText, engine::Format("VIP Level {0}", transform().GetSiblingIndex() + 1));
    engine::GameObject* claimObject = buttonClaim ? &buttonClaim->gameObject() : nullptr;
    // Cleared before the early return, so a card that cannot be drawn does not keep the claimed
    // state of an earlier call.
    alreadyClaimed = false;
    const GameManager* gm = GameManager::Instance.Get();
    if (vipLevelSo == nullptr || gm == nullptr) {
        engine::Log::Error("CardRewardVIPUI \"" + gameObject().name + "\": no " +
                           (gm == nullptr ? "GameManager" : "VIP tier") + "; the card offers nothing");
        SetShown(claimObject, false);
        SetShown(alreadyClaimedGo.Get(), false);
        return;
    }
    const VIPLevelSo& tier = *vipLevelSo;
    SetText(vipDescNameText, tier.name);
    SetText(rewardMaxLifeText, engine::Format("-Max <sprite=2> +{0}", tier.vipLifeMaxCapacity));
    SetText(rewardRechargeTimeText, engine::Format("-Recharge <sprite=2> -{0}s", tier.vipLifeRechargeTimeNeeded));
    // Appended rather than "-" + text: g++ 12 reports a false overlap for that form at -O2.
    std::string special = "-";
    special += tier.OtherUniqueReward();
    SetText(rewardSpecialText, special);

    // For a tier of level 3, a player at level 2 sees neither object; at level 3 the button shows,
    // and once tier.id is among the claims the mark takes its place.
    const bool reached = gm->vipLevel >= tier.vipLevel;
    const bool listed =
        std::find(gm->vipRewardClaims.begin(), gm->vipRewardClaims.end(), tier.id) != gm->vipRewardClaims.end();
    SetShown(claimObject, reached && !listed);
    alreadyClaimed = reached && listed;
    SetShown(alreadyClaimedGo.Get(), alreadyClaimed);
}

void CardRewardVIPUI::OnClaimReward() {
    if (VIPViewUI* screen = VIPViewUI::Instance.Get()) {
        screen->ClaimRewardVIP();
    } else {
        engine::Log::Warning("CardRewardVIPUI: no VIP screen to claim on");
    }
}

void CardRewardVIPUI::ShowInfo() {
    if (vipLevelSo == nullptr) return;
    if (UIManager* ui = UIManager::Instance.Get()) ui->PopupMessage(vipLevelSo->OtherUniqueRewardDesc());
}

}  // namespace game
