#pragma once
// The countdown to the next life ("mm:ss" of the life clock), redrawn every clock second.
// It stops drawing while lives are at the cap (its object stays on and keeps listening)
// and goes away for good when lives are unlimited.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TimerRechargeLifeText : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;             // the text on its own object
    engine::Ref<engine::Image> backgroundTimerText;  // optional

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivated() override;

    void UpdateTimerText();
    void ReachMaxCapLife();
    void IsRechargingLife();
    // Minutes and seconds of the span, "{0:D2}:{1:D2}"; hours are dropped (3725 -> "02:05").
    // A negative count (a countdown read from a damaged save) shows "00:00".
    static std::string GetTimeText(std::int64_t seconds);

private:
    void SetDrawn(bool drawn);

    engine::ScopedListener tick_;
    engine::ScopedListener reachedCap_;
    engine::ScopedListener recharging_;
};

}  // namespace game
