#pragma once
// One row of the task panel: the description with its requirement, the reward with the
// currency's sprite, the progress bar and line, and the claim button. Row k shows current
// task k (k is the row's place among its siblings) and draws itself each time it is
// switched on; a row with no task to show hides its contents.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/localization/LocalizedText.h"
#include "engine/support/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/TaskObj.h"
#include "game/core/records/LocText.h"

namespace game {

class TaskObjUI : public engine::Component {
public:
    static constexpr const char* kNotFinishedFallback = "Task Belom Kelar Mau Main Ambil Hadiahnya Aje";

    engine::Ref<engine::Text> taskDescText;
    engine::Ref<engine::Text> rewardText;  // its colour is the TextColor beside it, when there is one
    engine::Ref<engine::LocalizedText> taskProgressionTextLoc;  // reads progressTask and targetTask
    engine::Ref<engine::Slider> sliderProgression;
    std::shared_ptr<TaskObj> taskObj;
    engine::Ref<engine::GameObject> finishIndicator;
    engine::Ref<engine::Image> barSlider;
    engine::Ref<engine::Button> claimRewardTaskBtn;
    engine::Vec4 defaultBarSliderColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vec4 defaultRewardTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::AudioClip* collectRewardSfx = nullptr;
    std::string progressTask;
    std::string targetTask;
    LocText taskHasNotFinishedLoc;

    void OnCreate() override;
    void OnActivated() override;

    // Shows current task k of the row, or hides the row's contents when there is none.
    void Redraw();
    void Initialize(std::shared_ptr<TaskObj> task);
    void UpdateProgress();
    void SetVisual();
    void OnClaimRewardBtn();

    // The row's description: the table text of the task's description with its requirement put
    // in, else the task's own description (logged); placeholders it cannot fill stay as written.
    static std::string DescriptionOf(const TaskObj& task);

private:
    void SetContentsVisible(bool visible);

    engine::ScopedListener claimClicked_;
};

}  // namespace game
