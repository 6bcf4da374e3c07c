// The state machines of the demo game's screens.
#include "content/Content.h"
#include "content/animation/ControllerNames.h"
#include "content/animation/PlayerAnimatorControllers.h"
#include "engine/animation/AnimatorControllers.h"
#include "game/ui/CanvasGroupFader.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/PopUpUITag.h"
#include "game/menu/LevelAreaSelectionUI.h"
#include "game/ui/UIManager.h"

namespace content {
namespace {

using engine::AnimatorController;
using engine::ClipEvent;

constexpr float kPopUpSeconds = 0.25f;
constexpr float kCoverFadeSeconds = 0.5f;
constexpr float kMessageShowSeconds = 0.5f;
constexpr float kAttentionPulseSeconds = 1.0f;

// The panel starts in its opening state. No transition leads to the closing state, so it has to be
// played by name.
void RegisterPopUpPanel() {
    AnimatorController c(animation::kPopUpPanel, game::PopUpUITag::kPopUpIn);
    c.AddState(game::PopUpUITag::kPopUpIn, "PopUpIn", kPopUpSeconds);
    // Event times are fractions of the clip, so 1.0 fires when the 0.25 s are over. An earlier
    // event would switch the panel off in the middle of its closing animation.
    c.AddState(game::PopUpUITag::kPopUpOut, "PopUpOut", kPopUpSeconds)
        .AddEvent(ClipEvent(1.0f, game::PopUpUITag::kDisableObjectEvent));
    engine::AnimatorControllers::Register(std::move(c));
}

void RegisterSceneTransition() {
    AnimatorController c(game::kSceneTransitionController, "Hidden");
    c.AddState("Hidden", "TransitionHidden", 1.0f, true);
    // The fade event fires at the very start of the state and carries the target value, 1 for the
    // fade in and 0 for the fade out. With no transitions here, each state is entered by name.
    c.AddState(game::UIManager::kFadeIn, "TransitionFadeIn", kCoverFadeSeconds)
        .AddEvent(ClipEvent(0.0f, game::CanvasGroupFader::kFadeEvent).WithFloat(1.0f));
    c.AddState(game::UIManager::kFadeOut, "TransitionFadeOut", kCoverFadeSeconds)
        .AddEvent(ClipEvent(0.0f, game::CanvasGroupFader::kFadeEvent).WithFloat(0.0f));
    engine::AnimatorControllers::Register(std::move(c));
}

void RegisterAreaPanel() {
    AnimatorController c(animation::kAreaPanel, "Shown");
    c.AddState("Shown", "AreaPanelShown", 1.0f, true);
    // The length comes from the selection screen's own constant, so code there that uses it stays
    // in step with the clip.
    c.AddState(game::LevelAreaSelectionUI::kPopInState, "AreaPanelPopIn", game::LevelAreaSelectionUI::kPopInSeconds);
    engine::AnimatorControllers::Register(std::move(c));
}

void RegisterGameMessage() {
    AnimatorController c(animation::kGameMessage, "Show");
    c.AddState("Show", "GameMessageShow", kMessageShowSeconds);
    c.AddState("Shown", "GameMessageShown", 1.0f, true);
    // Exit time 1.0 means the whole 0.5 s clip plays before the looping rest state takes over.
    c.AddTransition("Show", "Shown").ExitTime(1.0f);
    engine::AnimatorControllers::Register(std::move(c));
}

void RegisterAttentionPulse() {
    AnimatorController c(animation::kAttentionPulse, "Pulse");
    c.AddState("Pulse", "AttentionPulse", kAttentionPulseSeconds, true);
    engine::AnimatorControllers::Register(std::move(c));
}

}  // namespace

// Registers each controller under its name; objects that refer to one by name need this to have
// run.
void RegisterAnimatorControllers() {
    RegisterPopUpPanel();
    RegisterSceneTransition();
    RegisterAreaPanel();
    RegisterGameMessage();
    RegisterAttentionPulse();
    animation::RegisterPlayerAnimatorControllers();
}

}  // namespace content
