/*
 * Plays the closing state and leaves the switch-off to the clip event bound in the table below.
 */
#include "game/ui/PopUpUITag.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace game {

void PopUpUITag::OnCreate() { animator = gameObject().GetComponent<engine::Animator>(); }

// The panel is still active when this returns; without an animator no clip runs, so it stays open.
void PopUpUITag::ClosePopUp() {
    if (engine::Animator* a = animator.Get()) {
        a->Play(kPopUpOut);
    } else {
        engine::Log::Warning("PopUpUITag '" + gameObject().name + "': no animator to close with");
    }
}

void PopUpUITag::DisableObject() { gameObject().SetActive(false); }

const engine::AnimationEventTable& PopUpUITag::AnimationEvents() const {
    static const auto table = engine::AnimationEventTable::Of<PopUpUITag>({
        {kDisableObjectEvent, &PopUpUITag::DisableObject},
    });
    return table;
}

}  // namespace game
