#pragma once
// The in-level HUD: the selected character's icon on the touch and keyboard HUDs, the
// walkthrough button's attention animation and the lives button.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Image.h"

namespace game {

class GameplayUIHUD : public engine::Component {
public:
    engine::Ref<engine::Image> charIcon;
    engine::Ref<engine::Image> desktopCharIcon;
    // The walkthrough button's attention animation: the level run's reminder enables it.
    engine::Ref<engine::Animator> walkthroughAnim;

    void OnFirstFrame() override;
    void OnActivated() override;

    void SetCharIcon();
    // Opens the life refill window of the global screens.
    void OpenRechargeLifeUI();

private:
    engine::ScopedListener onChangeCharIcon_;
};

}  // namespace game
