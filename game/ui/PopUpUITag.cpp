#include "game/ui/PopUpUITag.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace game {

void PopUpUITag::OnCreate() { animator = gameObject().GetComponent<UiStateAnimator>(); }

void PopUpUITag::ClosePopUp() {
    if (UiStateAnimator* a = animator.Get()) {
        a->Play(kPopUpOut);
    } else {
        engine::Log::Warning("PopUpUITag '" + gameObject().name + "': no animator to close with");
    }
}

void PopUpUITag::DisableObject() { gameObject().SetActive(false); }

}  // namespace game
