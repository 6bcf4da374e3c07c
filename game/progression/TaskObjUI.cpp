/*
 * Draws one current task and passes clicks on its claim button to the TaskManager. Redraw picks
 * the task by the row's sibling position, and Initialize fills the texts, then calls
 * UpdateProgress and SetVisual. The row shares the task object with the manager, so it reads live
 * values, but it changes on screen only when one of these methods runs. A successful claim leads
 * back here, because the manager has the rows redrawn.
 */
#include "game/progression/TaskObjUI.h"

#include <cstdint>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/ui/TextColor.h"
#include "game/core/GameManager.h"
#include "game/core/records/CurrencySo.h"
#include "game/progression/TaskManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizationManager.h"
#include "game/ui/StatTextArgument.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kRequirementPlaceholder = "{0.reqString}";
constexpr const char* kRequirementShown = "<color=yellow>{0:N0}</color>";
const engine::Vec4 kDoneColour{0.0f, 1.0f, 0.0f, 1.0f};

engine::TextColor* ColourOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetComponent<engine::TextColor>() : nullptr;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would keep finding a match.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void TaskObjUI::OnCreate() {
    // The original colours are read before SetVisual can tint anything, so a row can return to
    // them after showing a finished task. Without a bar or a TextColor the white defaults stay.
    if (engine::Image* bar = barSlider.Get()) defaultBarSliderColor = bar->color;
    if (engine::TextColor* colour = ColourOf(rewardText)) defaultRewardTextColor = colour->color;
    if (engine::Button* button = claimRewardTaskBtn.Get())
        claimClicked_ = engine::ScopedListener(this, button, button->onClick, &TaskObjUI::OnClaimRewardBtn);
    else
        engine::Log::Warning("TaskObjUI \"" + gameObject().name + "\": no claim button");
    // The callback returns pointers to the row's own strings, so each refresh reads their latest
    // values. It holds a Ref rather than this, and answers null once the row is gone or the name
    // is unknown.
    BindStatArguments(taskProgressionTextLoc.Get(), [self = engine::Ref<TaskObjUI>(this)](std::string_view member) {
        const TaskObjUI* row = self.Get();
        if (row == nullptr) return static_cast<const std::string*>(nullptr);
        if (member == "progressTask") return &row->progressTask;
        if (member == "targetTask") return &row->targetTask;
        return static_cast<const std::string*>(nullptr);
    });
}

void TaskObjUI::OnActivated() { Redraw(); }

void TaskObjUI::Redraw() {
    const TaskManager* tasks = TaskManager::Instance.Get();
    const engine::Transform* parent = transform().parent();
    // A row without a parent has no siblings to be counted among and shows the first task.
    const int k = parent != nullptr ? transform().GetSiblingIndex() : 0;
    if (tasks == nullptr || k < 0 || k >= static_cast<int>(tasks->currentTaskObjs.size()) ||
        !tasks->currentTaskObjs[static_cast<std::size_t>(k)]) {
        // Fewer tasks than rows: this one has nothing to show or to claim.
        taskObj.reset();
        SetContentsVisible(false);
        return;
    }
    // The children are switched on before Initialize, since SetVisual then decides on
    // finishIndicator. In the opposite order, an indicator that is a direct child would be shown
    // for unfinished tasks too.
    SetContentsVisible(true);
    Initialize(tasks->currentTaskObjs[static_cast<std::size_t>(k)]);
}

void TaskObjUI::SetContentsVisible(bool visible) {
    // Only the children are switched; the row's own object stays as it is, so it can still be
    // activated and redrawn later.
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(visible);
}

std::string TaskObjUI::DescriptionOf(const TaskObj& task) {
    std::optional<std::string> description;
    if (task.taskDescLoc.IsSet())
        if (const engine::Localization* tables = engine::Localization::Current())
            description = tables->GetEntry(task.taskDescLoc.table, task.taskDescLoc.key);
    if (!description || description->empty()) {
        engine::Log::Warning("TaskObjUI: task \"" + task.taskId +
                             "\" has no description in the tables; its own description is shown");
        description = task.TaskDesc();
    }
    // Turns the tables' named placeholder into a numbered one before Format runs: "Beat
    // {0.reqString} bosses" becomes "Beat {0:N0} bosses" with yellow colour tags around the
    // number.
    ReplaceAll(*description, kRequirementPlaceholder, kRequirementShown);
    return engine::Format(*description, task.currentTaskAmountRequirement);
}

void TaskObjUI::Initialize(std::shared_ptr<TaskObj> task) {
    taskObj = std::move(task);
    if (!taskObj) return;
    // Stays empty when the GameManager or the currency is missing, and the reward is then shown as
    // the amount alone.
    std::string sprite;
    if (const GameManager* gm = GameManager::Instance.Get())
        if (const CurrencySo* currency = gm->GetCurrency(taskObj->taskCurrencyReward)) sprite = currency->currencySpriteCode;
    if (engine::Text* reward = rewardText.Get()) reward->text = engine::Format("{0:N0} {1}", taskObj->currentRewardAmount, sprite);
    if (engine::Text* description = taskDescText.Get()) description->text = DescriptionOf(*taskObj);
    UpdateProgress();
    SetVisual();
}

void TaskObjUI::UpdateProgress() {
    if (!taskObj) return;
    const std::int64_t progress = taskObj->taskType == TaskType::COLLECT_SKIN ? TaskManager::OwnedSkinCount()
                                                                             : taskObj->taskAmountProgress;
    const std::int32_t target = taskObj->currentTaskAmountRequirement;
    if (engine::Slider* slider = sliderProgression.Get()) {
        // A requirement of nothing is met by anything.
        slider->SetValue(target > 0 ? static_cast<float>(static_cast<double>(progress) / target) : 1.0f);
    }
    // Both strings are set before RefreshString, which reads them through the callback bound in
    // OnCreate.
    progressTask = std::to_string(progress);
    targetTask = std::to_string(target);
    if (engine::LocalizedText* line = taskProgressionTextLoc.Get()) line->RefreshString();
}

void TaskObjUI::SetVisual() {
    // Follows the flag set by CheckTaskProgression rather than comparing the numbers, so the
    // colours agree with what OnClaimRewardBtn accepts.
    const bool done = taskObj && taskObj->taskCompleted;
    if (engine::Image* bar = barSlider.Get()) bar->color = done ? kDoneColour : defaultBarSliderColor;
    if (engine::TextColor* colour = ColourOf(rewardText)) colour->color = done ? kDoneColour : defaultRewardTextColor;
    if (engine::GameObject* indicator = finishIndicator.Get()) indicator->SetActive(done);
}

void TaskObjUI::OnClaimRewardBtn() {
    TaskManager* tasks = TaskManager::Instance.Get();
    if (taskObj && taskObj->taskCompleted && tasks != nullptr) {
        // By the time this returns true, the redraw may already have put the next task in taskObj,
        // so nothing after it should rely on the claimed one. A refused claim plays no sound.
        if (!tasks->CollectRewardTask(taskObj)) return;
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(collectRewardSfx);
        return;
    }
    const std::string message = LocalizationManager::GetLocString(taskHasNotFinishedLoc, kNotFinishedFallback);
    if (UIManager* ui = UIManager::Instance.Get()) ui->PopupMessage(message);
}

}  // namespace game
