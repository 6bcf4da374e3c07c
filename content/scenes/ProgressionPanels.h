#pragma once
// The front page's progression panels: the task list, the VIP rewards and the gem chain, each
// behind its own button and switched off until opened.
#include "engine/core/GameObject.h"

namespace content::scenes {

struct ProgressionPanels {
    engine::GameObject* taskViewUI = nullptr;  // the front page redraws it after a claim
    engine::GameObject* vipViewUI = nullptr;
    engine::GameObject* gemChainPanel = nullptr;
};

// "ButtonTasks", "ButtonVip" and "ButtonGemChain" with their panels, under `canvas`.
ProgressionPanels BuildProgressionPanels(engine::GameObject* canvas);

// "TaskPanel": rows 1 to 3 with "TaskDesc<n>", "TaskReward<n>", "TaskProgress<n>", "TaskClaim<n>".
engine::GameObject* BuildTaskPanel(engine::GameObject* canvas);
// "VipPanel": bars "VipBar<n>", cards "VipCard<n>" with "ClaimVip<n>", "ClaimedVip<n>", "VipInfo<n>".
engine::GameObject* BuildVipPanel(engine::GameObject* canvas);
// "GemChainPanel": steps "ChainStep1" to "ChainStep5".
engine::GameObject* BuildGemChainPanel(engine::GameObject* canvas);

}  // namespace content::scenes
