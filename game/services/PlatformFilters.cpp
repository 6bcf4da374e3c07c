/*
 * Switches the object off from within its own switch-on step.
 */
#include "game/services/PlatformFilters.h"

#include "engine/core/GameObject.h"

namespace game::Core::Utilities {

void DisableOnMobile::OnActivated() { gameObject().SetActive(false); }

}  // namespace game::Core::Utilities
