/*
 * Runs each gain as one detached routine: NotifGetNewCurrency stops the previous run and starts
 * NotifRoutine, which moves the parts through SlideTo and switches them through ShowParts. The
 * resting positions have to be stored before the first slide, because the slide back aims at them.
 * The routine holds a Ref to the component and looks it up again after each wait, since the
 * component may be gone by then.
 */
#include "game/progression/NotifCurrencyUI.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/records/CurrencySo.h"

namespace game {
namespace {

// Dereferences the Ref without a test, so the caller has to check it first, as
// StoreRestingPositions does.
engine::Vec2 LocalXY(const engine::Ref<engine::GameObject>& object) {
    const engine::Vec3& p = object->transform().localPosition;
    return {p.x, p.y};
}

void Slide(const engine::Ref<engine::GameObject>& object, const engine::Vec2& to, float seconds) {
    if (engine::GameObject* go = object.Get()) engine::Tween::LocalMove(go->transform(), {to.x, to.y, 0.0f}, seconds);
}

}  // namespace

void NotifCurrencyUI::OnFirstFrame() { StoreRestingPositions(); }

void NotifCurrencyUI::OnDestroyed() {
    // A detached routine has to be stopped by hand when the component goes; the call is skipped
    // when there is no current world.
    if (engine::World::TryCurrent() != nullptr) engine::StopRoutine(notifCor);
}

void NotifCurrencyUI::StoreRestingPositions() {
    // Later gains call this too, perhaps while the objects are still sliding; reading again then
    // would store a position on the way as the resting one.
    if (restingStored_) return;
    restingStored_ = true;
    if (newCurrencyNotifTransform) defaultPosNewNotifCur = LocalXY(newCurrencyNotifTransform);
    if (curCurrencyValueUI) defaultPosCurCurrency = LocalXY(curCurrencyValueUI);
}

void NotifCurrencyUI::NotifGetNewCurrency(std::int64_t amount) {
    StoreRestingPositions();
    engine::StopRoutine(notifCor);
    notifCor = engine::StartDetachedRoutine(NotifRoutine(this, amount));
}

void NotifCurrencyUI::ShowParts(bool visible) {
    if (engine::GameObject* balance = curCurrencyValueUI.Get()) balance->SetActive(visible);
    if (engine::GameObject* root = newCurrencyNotifRoot.Get()) root->SetActive(visible);
    if (!visible) return;
    if (engine::GameObject* popUp = newCurrencyNotifTransform.Get()) popUp->SetActive(true);
}

void NotifCurrencyUI::SlideTo(const engine::Vec2& popUp, const engine::Vec2& balance) {
    Slide(newCurrencyNotifTransform, popUp, moveSpeed);
    Slide(curCurrencyValueUI, balance, moveSpeed);
}

engine::Routine NotifCurrencyUI::NotifRoutine(engine::Ref<NotifCurrencyUI> self, std::int64_t amount) {
    float hold = 0.0f;
    if (NotifCurrencyUI* notif = self.Get()) {
        // The root is shown too: it was hidden at the end of the last pop-up.
        notif->ShowParts(true);
        notif->SlideTo(notif->targetPosNewNotifCur, notif->targetPosCurCurrency);
        std::string sprite;
        if (GameManager* gm = GameManager::Instance.Get()) {
            if (const CurrencySo* record = gm->GetCurrency(notif->currencyType)) sprite = record->currencySpriteCode;
        }
        // An amount of 50 with the sprite code "S" gives "+50S"; without a GameManager or a
        // currency record the sprite stays empty and the text is "+50".
        if (engine::Text* text = notif->newCurrencyNotifText.Get()) text->text = engine::Format("+{0}{1}", amount, sprite);
        hold = notif->durationInFrame;
    } else {
        co_return;
    }
    // The wait starts together with the slide in. With the defaults the parts move for 0.3 of the
    // 2.0 seconds and rest for about 1.7.
    co_await engine::WaitSeconds{hold};

    float back = 0.0f;
    if (NotifCurrencyUI* notif = self.Get()) {
        notif->SlideTo(notif->defaultPosNewNotifCur, notif->defaultPosCurCurrency);
        back = notif->moveSpeed;
    } else {
        co_return;
    }
    // Lets the slide back finish before the parts are hidden; with the defaults the whole run
    // takes 2.0 + 0.3 = 2.3 seconds.
    co_await engine::WaitSeconds{back};

    if (NotifCurrencyUI* notif = self.Get()) notif->ShowParts(false);
}

}  // namespace game
