/*
 * Raises the click event, or returns false when pressing is barred.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!CanBePressed()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
