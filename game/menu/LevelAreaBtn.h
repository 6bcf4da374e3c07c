#pragma once
// One area button of an area panel: starts the selected level at the area's checkpoint, and
// shows a walkthrough button when the area has a walkthrough video. Every area is open.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/ui/BaseButton.h"

namespace game {

class LevelAreaSelectionUI;
class LevelSelectionUI;

class LevelAreaBtn : public BaseButton {
public:
    engine::Ref<LevelSelectionUI> _levelSelectionUI;
    engine::Ref<engine::Image> levelAreaIcon;
    engine::Ref<engine::Text> levelAreaNameText;
    engine::Ref<engine::GameObject> lockedIcon;
    const LevelSO* levelSo = nullptr;
    engine::Ref<engine::GameObject> buttonWalkthrough;
    std::int32_t areaIndex = 0;
    const CheckpointSo* checkpointSo = nullptr;
    bool isLocked = true;

    void OnCreate() override;
    void OnFirstFrame() override;
    // Ignored while the button's panel is closing: the selection has moved to another level.
    void OnClick() override;

    virtual void Initialize();
    virtual void SetWalkthroughBtn();
    virtual void UnlockThisLevel();
    virtual void OnClickLevel();

    // Bound to buttonWalkthrough.
    void OnWalkthroughBtn();

protected:
    void ShowOpen();

private:
    engine::Ref<LevelAreaSelectionUI> panel_;
};

}  // namespace game
