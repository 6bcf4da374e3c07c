/*
 * Draws the video offers of one area and handles unlocking and opening them. Initialize copies
 * prices, links and unlock flags from the area's record and the progress state into the screen's
 * fields, and the click handlers then act on those fields, so it has to run before them. Gem
 * payment goes through UnlockWalkthrough, which redraws the screen. Advertisement payment goes
 * through the static PayAdReward, which works from values captured at the request and touches the
 * screen only if it still shows the same area.
 */
#include "game/progression/WalkthroughViewUI.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/records/CurrencySo.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalizationManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The division is done in floating point because both counts are integers: 1 of 3 gives about
// 0.33, where integer division would give 0. The test for a positive need also keeps a zero
// setting from dividing by zero.
void SetFill(const engine::Ref<engine::Image>& bar, std::int32_t watched, std::int32_t needed) {
    // Nothing needed: the bar is full.
    if (engine::Image* image = bar.Get())
        image->SetFillAmount(needed > 0 ? static_cast<float>(static_cast<double>(watched) / needed) : 1.0f);
}

bool Holds(const IdList& list, const std::string& id) { return std::find(list.begin(), list.end(), id) != list.end(); }

const char* KindName(bool basic) { return basic ? "walkthrough" : "treasure walkthrough"; }

}  // namespace

void WalkthroughViewUI::OnActivated() {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("WalkthroughViewUI: no GameManager; the screen is not drawn");
        return;
    }
    Initialize(gm->currentCpSo != nullptr ? gm->currentCpSo : gm->firstCheckpointSo);
}

// Reads the count of whatever area currentCheckpointSo holds, so that field has to be set first.
// Without a GameManager the count is 0.
std::int32_t WalkthroughViewUI::WatchedAds() const {
    const GameManager* gm = GameManager::Instance.Get();
    return gm != nullptr ? gm->CheckProgressWatchAdsWalkthrough(currentCheckpointSo) : 0;
}

void WalkthroughViewUI::Initialize(const CheckpointSo* checkpoint) {
    const GameManager* gm = GameManager::Instance.Get();
    if (checkpoint == nullptr || gm == nullptr) {
        Log::Error(std::string("WalkthroughViewUI: no ") + (gm == nullptr ? "GameManager" : "area") +
                   " to show; the screen offers nothing");
        return;
    }
    // Set before WatchedAds is called, since that method takes its area from this field; in the
    // other order the texts and bars would show the count of the area drawn before.
    currentCheckpointSo = checkpoint;
    const std::int32_t watched = WatchedAds();
    std::string gemSprite;
    if (const CurrencySo* gem = gm->GetCurrency(CurrencyType::GEM)) gemSprite = gem->currencySpriteCode;

    cpName = checkpoint->name;
    SetText(areaCpText, "Area " + cpName);
    SetText(basicWtAreaText, "Area " + cpName);
    SetText(basicWtWatchAdNeededText, engine::Format("Ads {0}/{1}", watched, basicWtWatchAdNeeded));
    basicWtVidLink = checkpoint->linkVideoWalkthrough;
    // The area's own price is added to the game-wide default and does not replace it: 20 for the
    // area and 100 by default make 120. The sum is kept in the field because PayWithGem passes it
    // to the purchase, so the price asked is the price displayed.
    basicWtPrice = checkpoint->basicWtPrice + gm->defaultBasicWtPrice;
    SetText(basicWtGemPriceText, engine::Format("{0:N0} {1}", basicWtPrice, gemSprite));

    hasTreasure = !checkpoint->linkVideoTreasureWalkthrough.empty();
    SetShown(treasureWtItem, hasTreasure);
    if (hasTreasure) {
        treasureWtVidLink = checkpoint->linkVideoTreasureWalkthrough;
        treasureWtPrice = checkpoint->treasureWtPrice + gm->defaultTreasureWtPrice;
        SetText(treasureWtGemPriceText, engine::Format("{0:N0} {1}", treasureWtPrice, gemSprite));
        const engine::SmartArgs args{engine::SmartMembers{{"cpName", cpName}}};
        SetText(treasureWtAreaText,
                LocalizationManager::GetLocString(areaTreasureTextLoc, "Area " + cpName + " Treasure", args));
        SetText(treasureWtWatchAdNeededText, engine::Format("Ads {0}/{1}", watched, treasureWtWatchAdNeeded));
    } else {
        // The fields outlive a change of area, so the link of the area drawn before is dropped
        // here. treasureWtPrice may keep its old value, as PayWithGem refuses a treasure sale
        // while hasTreasure is false.
        treasureWtVidLink.clear();
    }
    ShowWatchedAds(watched);

    // The flags are read afresh from the progress state by area id, and each pair of objects below
    // gets opposite states, so a video shows either its watch button or its unlock group.
    isBasicUnlocked = Holds(gm->unlockedWalkthroughCpId, checkpoint->id);
    isTreasureUnlocked = Holds(gm->unlockedTreasureWalkthroughCpId, checkpoint->id);
    SetShown(basicWtWatchBtn, isBasicUnlocked);
    SetShown(basicWtUnlockGroupBtn, !isBasicUnlocked);
    SetShown(treasureWtWatchBtn, isTreasureUnlocked);
    SetShown(treasureWtUnlockGroupBtn, !isTreasureUnlocked);
}

void WalkthroughViewUI::SetWatchAdsProgress() { ShowWatchedAds(WatchedAds()); }

void WalkthroughViewUI::ShowWatchedAds(std::int32_t watched) {
    SetText(watchAdsAmountText, engine::Format("Iklan ditonton sebanyak: {0}X", watched));
    SetFill(basicWtWatchAdProgressBar, watched, basicWtWatchAdNeeded);
    SetFill(treasureWtWatchAdProgressBar, watched, treasureWtWatchAdNeeded);
}

// Checks neither price nor advertisement count: a caller has to settle the payment first, as
// PayWithGem does. The final Initialize reads the flags back from the progress state, which
// therefore has the last word over the values set here.
void WalkthroughViewUI::UnlockWalkthrough(bool basic) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || currentCheckpointSo == nullptr) {
        Log::Error(std::string("WalkthroughViewUI: no area to unlock the ") + KindName(basic) + " video of");
        return;
    }
    if (basic) {
        gm->UnlockNewWalkthroughCp(currentCheckpointSo, true);
        isBasicUnlocked = true;
    } else {
        gm->UnlockNewWalkthroughTreasureCp(currentCheckpointSo, true);
        isTreasureUnlocked = true;
    }
    Initialize(currentCheckpointSo);
}

void WalkthroughViewUI::PayWithGem(bool basic) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || currentCheckpointSo == nullptr) {
        Log::Error(std::string("WalkthroughViewUI: no area; the ") + KindName(basic) + " video is not sold");
        return;
    }
    // The refusals come before CanBuy, so a missing treasure video or one already unlocked never
    // gets as far as the purchase.
    if (!basic && !hasTreasure) {
        Log::Warning("WalkthroughViewUI: area \"" + currentCheckpointSo->id + "\" has no treasure video to sell");
        return;
    }
    if (basic ? isBasicUnlocked : isTreasureUnlocked) {
        Log::Info(std::string("WalkthroughViewUI: the ") + KindName(basic) + " video is already unlocked");
        return;
    }
    if (gm->CanBuy(CurrencyType::GEM, basic ? basicWtPrice : treasureWtPrice)) UnlockWalkthrough(basic);
}

// One advertisement counts towards both videos, which is why there is no choice between them here
// and both thresholds go into the reward.
void WalkthroughViewUI::PayWithAds() {
    const AdsManager* ads = AdsManager::Instance.Get();
    BaseAdRewarded* placement = ads != nullptr ? ads->adRwdWalkthrough.Get() : nullptr;
    if (placement == nullptr || currentCheckpointSo == nullptr) {
        Log::Warning(std::string("WalkthroughViewUI: no ") +
                     (placement == nullptr ? "walkthrough advertisement placement" : "area to watch for"));
        return;
    }
    AdReward reward;
    reward.checkpoint = currentCheckpointSo;
    reward.basicNeeded = basicWtWatchAdNeeded;
    reward.treasureNeeded = treasureWtWatchAdNeeded;
    reward.screen = this;
    // The reward is captured by value because the callback can run after this call has returned
    // and after the screen has moved to another area or gone. Capturing this instead would tie the
    // payment to the screen's lifetime.
    placement->ShowRewardedAd([reward] { PayAdReward(reward); });
}

void WalkthroughViewUI::PayAdReward(const AdReward& reward) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || reward.checkpoint == nullptr) {
        Log::Error("WalkthroughViewUI: no GameManager to count a walkthrough advertisement");
        return;
    }
    // The count is raised before it is read back, so the advertisement just watched is included.
    // With needs of 3 and 5, a count going from 2 to 3 unlocks the walkthrough video, and one
    // going from 4 to 5 unlocks the treasure video. The tests use >= and not equality, so a count
    // already past a threshold still unlocks.
    gm->ProgressAdsWalkthrough(reward.checkpoint);
    const std::int32_t watched = gm->CheckProgressWatchAdsWalkthrough(reward.checkpoint);
    if (watched >= reward.basicNeeded) gm->UnlockNewWalkthroughCp(reward.checkpoint, true);
    if (watched >= reward.treasureNeeded) gm->UnlockNewWalkthroughTreasureCp(reward.checkpoint, true);
    SaveManager::SaveAll();
    WalkthroughViewUI* screen = reward.screen.Get();
    // If the screen has switched to another area in the meantime it is left alone; drawing the
    // rewarded area would pull the player away from the one on display.
    if (screen != nullptr && screen->currentCheckpointSo == reward.checkpoint) screen->Initialize(reward.checkpoint);
}

void WalkthroughViewUI::OnClickWatch(bool basic) {
    // Relies on the flags of the last Initialize. A locked video leads to the message and returns
    // before its link is looked at.
    if (!(basic ? isBasicUnlocked : isTreasureUnlocked)) {
        const std::string message = LocalizationManager::GetLocString(wtIsNotUnlockedMsgLoc, kNotUnlockedFallback);
        if (UIManager* ui = UIManager::Instance.Get()) ui->PopupMessage(message);
        return;
    }
    const std::string& link = basic ? basicWtVidLink : treasureWtVidLink;
    const std::string area = currentCheckpointSo != nullptr ? currentCheckpointSo->id : std::string("?");
    if (link.empty()) {
        Log::Warning("WalkthroughViewUI: area \"" + area + "\" has no " + KindName(basic) + " link; nothing opens");
        return;
    }
    if (!engine::Application::OpenURL(link))
        Log::Warning("WalkthroughViewUI: the " + std::string(KindName(basic)) + " link of area \"" + area +
                     "\" was not opened");
}

}  // namespace game
