#pragma once
// Marks for objects that belong to one kind of device only. The game runs as a phone game, so
// DisableOnMobile switches its object off whenever it is switched on, and DisableOnDesktop
// does nothing.
#include "engine/core/Component.h"

namespace game::Core::Utilities {

class DisableOnMobile : public engine::Component {
public:
    void OnActivated() override;
};

class DisableOnDesktop : public engine::Component {};

}  // namespace game::Core::Utilities
