// The task panel of the front page: one row per current task.
#include <string>

#include "content/scenes/PanelParts.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "content/scenes/ProgressionPanels.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextColor.h"
#include "game/progression/TaskObjUI.h"

namespace content::scenes {
namespace {

constexpr int kRows = 3;

void BuildRow(int n, engine::GameObject* rows) {
    const std::string number = std::to_string(n);
    engine::GameObject* row = engine::CreateObject("TaskRow" + number, rows);
    auto* ui = row->AddComponent<game::TaskObjUI>();
    ui->taskDescText = menu::AddText("TaskDesc" + number, row);
    engine::Text* reward = menu::AddText("TaskReward" + number, row);
    reward->gameObject().AddComponent<engine::TextColor>()->color = {1.0f, 0.85f, 0.2f, 1.0f};
    ui->rewardText = reward;
    // Its entry is written once the row has bound the progress it reads.
    auto* progress = menu::AddText("TaskProgress" + number, row)->gameObject().AddComponent<engine::LocalizedText>();
    progress->table = "UI";
    progress->key = "tasks.progress";
    ui->taskProgressionTextLoc = progress;
    engine::GameObject* bar = engine::CreateObject("TaskBar" + number, row);
    ui->sliderProgression = bar->AddComponent<engine::Slider>();
    auto* fill = engine::CreateObject("TaskBarFill" + number, bar)->AddComponent<engine::Image>();
    fill->color = {0.9f, 0.9f, 0.9f, 1.0f};
    ui->barSlider = fill;
    ui->finishIndicator = engine::CreateObject("TaskDone" + number, row);
    engine::Button* claim = menu::AddButton("TaskClaim" + number, row);
    menu::AddLabel("TaskClaimText" + number, &claim->gameObject(), "tasks.claim");
    ui->claimRewardTaskBtn = claim;
    ui->collectRewardSfx = engine::AudioClips::Define("sfx_task_claim", 1.2f);
    ui->taskHasNotFinishedLoc = {"UI", "tasks.notFinished"};
}

}  // namespace

engine::GameObject* BuildTaskPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = AddPanel("TaskPanel", canvas, "ButtonTasks", "CloseTasks");
    menu::AddLabel("TaskTitle", panel, "tasks.title");
    // The rows are the only children of their holder: a row's place there is its task's slot.
    engine::GameObject* rows = engine::CreateObject("TaskRows", panel);
    for (int n = 1; n <= kRows; ++n) BuildRow(n, rows);
    return panel;
}

}  // namespace content::scenes
