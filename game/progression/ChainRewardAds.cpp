/*
 * Runs the gem chain from its saved position to the payout. Switching the panel on reloads the
 * position, works out the rewards and then draws the row, in that order because the drawing reads
 * both. A press copies the current offer into the advertisement's callback, and the static PayStep
 * settles it with or without the panel. The save entry is shared between panels, while chainIndex
 * is one panel's copy of it.
 */
#include "game/progression/ChainRewardAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/save/SaveFile.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/records/CurrencySo.h"
#include "game/services/AdsManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizationManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;
using engine::SaveFile;

namespace {

bool InRow(std::int32_t index, std::int32_t stepCount) { return index >= 0 && index < stepCount; }

}  // namespace

// With 5 steps, a stored 4 is returned as it is, while 5 or -1 gives 0. An empty row contains no
// index at all, so a stored 0 is accepted there separately to avoid a pointless warning.
std::int32_t ChainRewardAds::StoredChainIndex(std::int32_t stepCount) {
    const auto stored = SaveFile::Load<std::int32_t>(AD_CHAIN_INDEX, 0);
    if (InRow(stored, stepCount) || (stored == 0 && stepCount == 0)) return stored;
    Log::Warning("ChainRewardAds: the saved chain position " + std::to_string(stored) + " is outside the " +
                 std::to_string(stepCount) + " steps; the chain starts at the first step");
    return 0;
}

// The save is written even when the value was replaced, so a position outside the row does not
// survive in the file. As in StoredChainIndex, 0 passes without a warning for an empty row.
void ChainRewardAds::SetChainIndex(std::int32_t value) {
    if (!InRow(value, StepCount()) && value != 0) {
        Log::Warning("ChainRewardAds: chain position " + std::to_string(value) + " is outside the " +
                     std::to_string(StepCount()) + " steps; using the first step");
        value = 0;
    }
    chainIndex = value;
    SaveFile::Save(AD_CHAIN_INDEX, chainIndex);
}

void ChainRewardAds::OnCreate() { SetChainIndex(StoredChainIndex(StepCount())); }

void ChainRewardAds::OnActivated() {
    // Another panel (a reloaded menu) may have moved the saved position since this one was made.
    SetChainIndex(StoredChainIndex(StepCount()));
    SetCurrentGameReward();
    InitButtons();
}

// With the default amounts and 3 beaten bosses, an ordinary step pays 10 + 3 * 5 = 25 and the last
// one 25 * 5 = 125. Without a GameManager the boss count is 0, which gives 10 and 50.
void ChainRewardAds::SetCurrentGameReward() {
    const GameManager* gm = GameManager::Instance.Get();
    const auto bosses = gm != nullptr ? static_cast<std::int64_t>(gm->bossesBeatenId.size()) : 0;
    currentGemReward = baseGemReward + bosses * bossBeatenAmountBonusReward;
    specialGemReward = currentGemReward * kSpecialRewardFactor;
    specialRewardIndex = StepCount() - 1;
}

void ChainRewardAds::InitButtonLogic(ChainRewardAdButton& button, std::int32_t number, std::int64_t reward) {
    if (engine::Text* text = button.indexNumberText.Get()) text->text = std::to_string(number);
    if (engine::Text* text = button.rewardText.Get()) text->text = engine::FormatValue(reward, "N0");
    if (engine::Button* press = button.GetComponent<engine::Button>()) press->interactable = false;
    if (engine::GameObject* icon = button.currentChainAdIcon.Get()) icon->SetActive(false);
}

// Each step is first drawn as closed and then the current one alone is opened, so a redraw after a
// move also closes the step that was just paid.
void ChainRewardAds::InitButtons() {
    const std::int32_t steps = StepCount();
    for (std::int32_t i = 0; i < steps; ++i) {
        ChainRewardAdButton* button = chainButtonsRewardAd[static_cast<std::size_t>(i)].Get();
        if (button == nullptr) continue;
        InitButtonLogic(*button, i + 1, i == steps - 1 ? specialGemReward : currentGemReward);
    }
    if (!InRow(chainIndex, steps)) return;
    ChainRewardAdButton* current = chainButtonsRewardAd[static_cast<std::size_t>(chainIndex)].Get();
    if (current == nullptr) return;
    if (engine::Button* press = current->GetComponent<engine::Button>()) press->interactable = true;
    if (engine::GameObject* icon = current->currentChainAdIcon.Get()) icon->SetActive(true);
}

void ChainRewardAds::RewardWatchAd() {
    const AdsManager* ads = AdsManager::Instance.Get();
    BaseAdRewarded* placement = ads != nullptr ? ads->adRwdChainGem.Get() : nullptr;
    if (placement == nullptr) {
        Log::Warning("ChainRewardAds: no gem chain advertisement placement");
        return;
    }
    const StepReward asked = CurrentStepReward();
    // The callback owns a copy of the offer and captures no this, so it can run after the panel is
    // destroyed; the Ref inside the copy then yields null.
    placement->ShowRewardedAd([asked] { PayStep(asked); });
}

ChainRewardAds::StepReward ChainRewardAds::CurrentStepReward() {
    StepReward reward;
    reward.gemReward = currentGemReward;
    reward.specialGemReward = specialGemReward;
    reward.stepCount = StepCount();
    reward.basicRewardSfx = basicRewardSfx;
    reward.specialRewardSfx = specialRewardSfx;
    reward.message = youGotGemLocMsg;
    reward.panel = this;
    return reward;
}

void ChainRewardAds::PayStep(const StepReward& asked) {
    ChainRewardAds* panel = asked.panel.Get();
    // The panel's rewards as they are now; those of the ask only once it is gone.
    const StepReward reward = panel != nullptr ? panel->CurrentStepReward() : asked;
    // Without a panel the position comes from the save, checked against the number of steps the
    // row had when the advertisement was asked for.
    const std::int32_t index = panel != nullptr ? panel->chainIndex : StoredChainIndex(reward.stepCount);
    // With 5 steps, index 3 pays the ordinary reward and moves to 4, while index 4 pays the
    // special one and returns to 0.
    const bool last = index >= reward.stepCount - 1;
    const std::int64_t gems = last ? reward.specialGemReward : reward.gemReward;
    const std::int32_t next = last ? 0 : index + 1;
    if (panel != nullptr) {
        panel->SetChainIndex(next);
    } else {
        // No range check is needed here: next is either 0 or one more than an index below the last
        // step.
        SaveFile::Save(AD_CHAIN_INDEX, next);
    }

    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("ChainRewardAds: no GameManager to pay the chain's " + std::to_string(gems) + " gems");
    } else {
        gm->AddGem(gems);
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySound(last ? reward.specialRewardSfx : reward.basicRewardSfx);

    const std::string rewardText = engine::FormatValue(gems, "N0");
    std::string sprite;
    if (gm != nullptr)
        if (const CurrencySo* gem = gm->GetCurrency(CurrencyType::GEM)) sprite = gem->currencySpriteCode;
    // The amount is passed by name from a local string, because the panel's own gemChainRewardStr
    // may be gone with the panel.
    const engine::SmartArgs args{engine::SmartMembers{{"gemChainRewardStr", rewardText}}};
    if (UIManager* ui = UIManager::Instance.Get())
        ui->PopupMessage(LocalizationManager::GetLocString(reward.message, "", args) + sprite);

    if (panel == nullptr) return;
    // The redraw comes after SetChainIndex above, so it opens the step the chain has moved to.
    panel->gemChainRewardStr = rewardText;
    panel->InitButtons();
}

}  // namespace game
