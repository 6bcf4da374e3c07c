#pragma once
// A gain pop-up of the global screens, called by the subsystems that pay (the level run's
// gems, the treasure banking's VIP experience). The progression displays implement it.
#include <cstdint>

namespace game {

class CurrencyNotifier {
public:
    virtual ~CurrencyNotifier() = default;
    // Shows the gained amount; a new gain restarts the pop-up.
    virtual void NotifGetNewCurrency(std::int64_t amount) = 0;
};

}  // namespace game
