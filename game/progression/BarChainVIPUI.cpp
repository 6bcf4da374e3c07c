/*
 * Writes the bar's claim label once, from the object's place among its siblings: index 0 reads
 * "VIP Lv1".
 */
#include "game/progression/BarChainVIPUI.h"

#include "engine/core/Transform.h"
#include "engine/support/Format.h"

namespace game {

void BarChainVIPUI::OnFirstFrame() {
    if (engine::Text* label = buttonClaimText.Get())
        label->text = engine::Format("VIP Lv{0}", transform().GetSiblingIndex() + 1);
}

}  // namespace game
