#pragma once
// Where a death's message is shown: the in-level canvas implements this and registers itself
// with ServiceHook<DeathTextDisplay>. Without one the death goes on without its message.
#include <string>

namespace game {

class DeathTextDisplay {
public:
    virtual ~DeathTextDisplay() = default;
    virtual void ShowDeathText(const std::string& text) = 0;
};

}  // namespace game
