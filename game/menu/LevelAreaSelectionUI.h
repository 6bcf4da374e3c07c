#pragma once
// The area panel of one level: an area button per checkpoint area, in checkpoint order, and
// a boss button for the level's boss area (its last checkpoint). Closing plays "Pop In" and
// switches the panel off 0.3 s later.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"

namespace game {

class LevelAreaSelectionUI : public engine::Component {
public:
    static constexpr const char* kPopInState = "Pop In";
    static constexpr float kPopInSeconds = 0.3f;

    const LevelSO* levelSo = nullptr;
    std::vector<const CheckpointSo*> checkpointSoList;
    engine::Ref<engine::GameObject> areaParent;
    engine::Ref<engine::GameObject> bossAreaParent;
    // Each builds one button object (with a LevelAreaBtn or a LevelAreaBtnBoss) under the parent given.
    engine::Prefab levelAreaBtnTemplate;
    engine::Prefab levelAreaBtnBossTemplate;
    engine::Ref<engine::Animator> animator;
    std::vector<std::string> cpImages;  // by checkpoint index; the last one is the boss area's

    void OnCreate() override;

    // Closes the panel 0.3 s later; one that is off stays off. A second call replays the
    // animation and leaves the first close's time as it was.
    void PopIn();
    void PopUp() {}
    // Between PopIn and the panel switching off: its buttons no longer start anything.
    bool IsClosing() const;

    // Designer tools that build the panel.
    void SetupCheckpoint();
    void DeleteCurrentArea();
    void SetupButtonCp();

private:
    engine::Routine PopInRoutine();

    engine::RoutineHandle popIn_;
};

}  // namespace game
