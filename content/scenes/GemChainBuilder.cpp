// The gem chain panel of the front page: five steps, each paid by a rewarded advertisement.
#include <string>

#include "content/scenes/PanelParts.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "content/scenes/ProgressionPanels.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "game/progression/ChainRewardAds.h"

namespace content::scenes {
namespace {

// Step numbers run from 1 to this value and end up in object names, from "ChainStep1" to
// "ChainStep5".
constexpr int kSteps = 5;

}  // namespace

// AddPanel returns the panel switched off, with its open and close buttons already wired. What
// remains here is the chain component's settings and its steps.
engine::GameObject* BuildGemChainPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = AddPanel("GemChainPanel", canvas, "ButtonGemChain", "CloseGemChain");
    menu::AddLabel("GemChainTitle", panel, "chain.title");
    auto* chain = panel->AddComponent<game::ChainRewardAds>();
    chain->baseGemReward = 10;
    chain->bossBeatenAmountBonusReward = 5;
    chain->basicRewardSfx = engine::AudioClips::Define("sfx_gem_chain_step", 1.0f);
    chain->specialRewardSfx = engine::AudioClips::Define("sfx_gem_chain_special", 2.0f);
    chain->youGotGemLocMsg = {"UI", "chain.reward"};
    for (int n = 1; n <= kSteps; ++n) {
        const std::string number = std::to_string(n);
        engine::GameObject* go = engine::CreateObject("ChainStep" + number, panel);
        // The button and the step component share one object, and no click listener is attached to
        // it here.
        go->AddComponent<engine::Button>();
        auto* step = go->AddComponent<game::ChainRewardAdButton>();
        step->indexNumberText = menu::AddText("ChainStepNumber" + number, go);
        step->rewardText = menu::AddText("ChainStepReward" + number, go);
        step->currentChainAdIcon = engine::CreateObject("ChainStepCurrent" + number, go);
        // Appended in loop order, so the list follows the numbers: the entry for "ChainStep1"
        // comes before the one for "ChainStep2".
        chain->chainButtonsRewardAd.emplace_back(step);
    }
    return panel;
}

}  // namespace content::scenes
