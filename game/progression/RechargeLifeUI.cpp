/*
 * Fills the refill window from GameManager and guards the two ways to refill. The gem path and the
 * advertisement path both pass RefillNeeded first and both end in the static RefillLife. Redraw
 * leaves the price in curRechageLifePrice, and PayRefillLife uses that stored number rather than
 * asking again, so the two share it together with priceComputed_.
 */
#include "game/progression/RechargeLifeUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/records/CurrencySo.h"
#include "game/services/AdsManager.h"
#include "game/ui/StatTextArgument.h"

namespace game {
namespace {

void BindArgument(engine::Ref<RechargeLifeUI> self, engine::LocalizedText* binding, const char* member,
                  std::string RechargeLifeUI::*field) {
    // The getter keeps a Ref and a pointer to member instead of the string's address. It therefore
    // reads the field as it is at the time of the call, and gives null once the window is gone.
    BindStatArgument(binding, member, [self, field]() -> const std::string* {
        return self ? &(self.Get()->*field) : nullptr;
    });
}

}  // namespace

void RechargeLifeUI::OnActivated() { Redraw(); }

void RechargeLifeUI::Redraw() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error("RechargeLifeUI: no GameManager; the window is not redrawn");
        return;
    }
    // Drawn in order; a missing part stops the rest, as a failed step would.
    auto missing = [](const char* what) {
        engine::Log::Error(std::string("RechargeLifeUI: the window has no ") + what + "; the rest is not redrawn");
    };
    engine::Text* lives = curLifeAmountText.Get();
    if (lives == nullptr) return missing("life count text");
    lives->text = engine::Format("{0:N0}", gm->life);
    // Stored ahead of the parts below that may be missing, so a window without its cap description
    // still has a price to take.
    curRechageLifePrice = gm->GetRefillLifePrice();
    priceComputed_ = true;

    // The field is filled before the refresh, because the bound getter hands the text whatever the
    // field holds at that time.
    maxLifeCap = engine::Format("{0:N0}", gm->GetFinalLifeMaxCapacity());
    engine::LocalizedText* cap = descMaxLifeCapTextLoc.Get();
    if (cap == nullptr) return missing("life cap description");
    BindArgument(this, cap, "maxLifeCap", &RechargeLifeUI::maxLifeCap);
    cap->RefreshString();

    lifeRechargeTime = engine::Format("{0:N0}", gm->GetFinalLifeRechargeTimeNeeded());
    engine::LocalizedText* time = descRechargeTimeNeededTextLoc.Get();
    if (time == nullptr) return missing("recharge time description");
    BindArgument(this, time, "lifeRechargeTime", &RechargeLifeUI::lifeRechargeTime);
    time->RefreshString();

    engine::Text* price = rechargePriceText.Get();
    if (price == nullptr) return missing("price text");
    std::string gemSprite;
    if (const CurrencySo* gem = gm->GetCurrency(CurrencyType::GEM)) gemSprite = gem->currencySpriteCode;
    // A price of 50 with the sprite code "G" reads "Refill 50 G"; without a gem record the text
    // ends after the space.
    price->text = engine::Format("Refill {0:N0} {1}", curRechageLifePrice, gemSprite);
}

bool RechargeLifeUI::RefillNeeded(const char* how) const {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error(std::string("RechargeLifeUI: no GameManager; the refill ") + how + " does nothing");
        return false;
    }
    if (gm->unlockedUnlimitedLife) {
        engine::Log::Info(std::string("RechargeLifeUI: lives are unlimited; the refill ") + how + " does nothing");
        return false;
    }
    // With a cap of 5, 4 lives can be refilled, while 5 are refused, and so are 7, which lie above
    // the cap.
    if (gm->life >= gm->GetFinalLifeMaxCapacity()) {
        engine::Log::Info(std::string("RechargeLifeUI: lives are at the cap; the refill ") + how + " does nothing");
        return false;
    }
    return true;
}

void RechargeLifeUI::PayRefillLife() {
    if (!RefillNeeded("with gems")) return;
    // Needs no null test: RefillNeeded returns true only after it has found the GameManager.
    GameManager* gm = GameManager::Instance.Get();
    // The price shown is the price taken.
    if (!priceComputed_) {
        // Reached when Redraw stopped before the price, for example for want of the life count
        // text. The field would otherwise still hold its initial 0.
        curRechageLifePrice = gm->GetRefillLifePrice();
        priceComputed_ = true;
    }
    if (gm->CanBuy(CurrencyType::GEM, curRechageLifePrice)) RefillLife();
}

void RechargeLifeUI::WatchAdsRefillLife() {
    if (!RefillNeeded("by advertisement")) return;
    AdsManager* ads = AdsManager::Instance.Get();
    // A missing AdsManager and an unset placement both give null here and end in the same warning.
    BaseAdRewarded* placement = ads != nullptr ? ads->adRwdRefillLife.Get() : nullptr;
    if (placement == nullptr) {
        engine::Log::Warning("RechargeLifeUI: no life refill advertisement placement");
        return;
    }
    // The watched advertisement is paid whether or not the window is still there.
    placement->ShowRewardedAd(&RechargeLifeUI::RefillLife);
}

void RechargeLifeUI::RefillLife() {
    // Sets the count instead of adding to it: 2 lives with a cap of 5 become 5. The cap is read at
    // this moment, not when the advertisement was started.
    if (GameManager* gm = GameManager::Instance.Get()) gm->SetLife(gm->GetFinalLifeMaxCapacity());
}

}  // namespace game
