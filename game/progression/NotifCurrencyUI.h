#pragma once
// The gain pop-up: slides "+<amount><sprite>" in with the balance label, holds it for
// `durationInFrame` seconds of game time, slides both back and hides them. A new gain kills
// the running pop-up and starts again from the beginning; slides under way are left to run.
// The routine belongs to no object (the pop-up's root is switched off at rest), and ends
// quietly once the pop-up is destroyed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/ui/CurrencyNotifier.h"

namespace game {

class NotifCurrencyUI : public engine::Component, public CurrencyNotifier {
public:
    // Shown for the pop-up and hidden at its end.
    engine::Ref<engine::GameObject> newCurrencyNotifRoot;
    engine::RoutineHandle notifCor;
    // Optional: the balance label that slides along and is shown only during the pop-up.
    engine::Ref<engine::GameObject> curCurrencyValueUI;
    engine::Ref<engine::GameObject> newCurrencyNotifTransform;
    engine::Ref<engine::Text> newCurrencyNotifText;
    engine::Vec2 defaultPosCurCurrency{0.0f, 0.0f};
    engine::Vec2 targetPosCurCurrency{0.0f, 0.0f};
    engine::Vec2 defaultPosNewNotifCur{0.0f, 0.0f};
    engine::Vec2 targetPosNewNotifCur{0.0f, 0.0f};
    CurrencyType currencyType = CurrencyType::GEM;
    float moveSpeed = 0.3f;        // seconds of each slide, and of the wait after the slide back
    float durationInFrame = 2.0f;  // seconds the pop-up stays shown

    void OnFirstFrame() override;
    void OnDestroyed() override;

    void NotifGetNewCurrency(std::int64_t amount) override;

private:
    static engine::Routine NotifRoutine(engine::Ref<NotifCurrencyUI> self, std::int64_t amount);
    // The resting positions, read once; a gain that comes before the first frame reads them then.
    void StoreRestingPositions();
    void SlideTo(const engine::Vec2& popUp, const engine::Vec2& balance);
    void ShowParts(bool visible);

    bool restingStored_ = false;
};

}  // namespace game
