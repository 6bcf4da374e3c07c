/*
 * Builds a level's area buttons from its checkpoint list and runs the timed closing of the panel.
 * The building steps share checkpointSoList, so SetupCheckpoint has to fill it before
 * SetupButtonCp reads it. SetupButtonCp only adds buttons, so DeleteCurrentArea must run first
 * when a panel is rebuilt. Closing is separate: PopIn starts a routine whose handle IsClosing
 * later checks.
 */
#include "game/menu/LevelAreaSelectionUI.h"

#include <cstddef>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LevelAreaBtn.h"
#include "game/services/UtilityCode.h"

namespace game {

using engine::Log;

namespace {

// Builds one button from the template under the parent and fills it for the checkpoint.
LevelAreaBtn* MakeAreaButton(const engine::Prefab& templ, engine::GameObject* parent, const CheckpointSo* checkpoint,
                             const LevelSO* level, const std::string* picture) {
    engine::GameObject* go = engine::Instantiate(templ, parent);
    // The search covers children too, so the button component may sit below the template's root
    // object.
    LevelAreaBtn* button = go != nullptr ? go->GetComponentInChildren<LevelAreaBtn>(true) : nullptr;
    if (button == nullptr) {
        Log::Warning("LevelAreaSelectionUI: the template \"" + templ.name + "\" made no area button");
        return nullptr;
    }
    button->checkpointSo = checkpoint;
    button->levelSo = level;
    // A null checkpoint still yields a button, with an empty name; a null picture leaves the
    // template's own sprite in place.
    if (engine::Text* name = button->levelAreaNameText.Get()) name->text = checkpoint != nullptr ? checkpoint->name : "";
    if (engine::Image* icon = button->levelAreaIcon.Get(); icon != nullptr && picture != nullptr) icon->sprite = *picture;
    return button;
}

}  // namespace

void LevelAreaSelectionUI::OnCreate() { animator = GetComponent<engine::Animator>(); }

void LevelAreaSelectionUI::PopIn() {
    if (!gameObject().activeInHierarchy()) return;
    // An earlier close keeps its own time; the latest one is watched, as it ends last.
    popIn_ = engine::StartRoutine(gameObject(), PopInRoutine());
}

engine::Routine LevelAreaSelectionUI::PopInRoutine() {
    if (engine::Animator* a = animator.Get()) a->Play(kPopInState);
    co_await engine::WaitSeconds{kPopInSeconds};
    // Runs only after the wait, so the object stays active while the animation plays.
    gameObject().SetActive(false);
}

bool LevelAreaSelectionUI::IsClosing() const {
    return popIn_ && gameObject().activeInHierarchy() && engine::IsRoutineRunning(popIn_);
}

void LevelAreaSelectionUI::SetupCheckpoint() {
    // Cleared before the check, so a panel without a level ends with an empty list rather than the
    // previous level's checkpoints.
    checkpointSoList.clear();
    if (levelSo == nullptr) {
        Log::Warning("LevelAreaSelectionUI \"" + gameObject().name + "\": no level to take checkpoints from");
        return;
    }
    checkpointSoList = levelSo->CheckpointSoList;
}

void LevelAreaSelectionUI::DeleteCurrentArea() {
    for (const engine::Ref<engine::GameObject>& parent : {areaParent, bossAreaParent}) {
        engine::GameObject* go = parent.Get();
        if (go == nullptr) continue;
        // Copied first: each destruction takes its child out of the list.
        const std::vector<engine::Transform*> children = go->transform().children();
        for (engine::Transform* child : children) engine::DestroyImmediate(&child->gameObject());
    }
}

void LevelAreaSelectionUI::SetupButtonCp() {
    const auto n = static_cast<std::int64_t>(checkpointSoList.size());
    if (n == 0) {
        Log::Warning("LevelAreaSelectionUI \"" + gameObject().name + "\": no checkpoints; no buttons made");
        return;
    }
    engine::GameObject* areas = areaParent.Get();
    engine::GameObject* boss = bossAreaParent.Get();
    if (areas == nullptr || boss == nullptr) {
        Log::Warning("LevelAreaSelectionUI \"" + gameObject().name + "\": no parent for the area buttons");
        return;
    }
    // Gives null, with a warning, for an index that has no picture, so a short cpImages costs a
    // button its icon but not its creation.
    auto picture = [this](std::int64_t i) -> const std::string* {
        if (i >= 0 && i < static_cast<std::int64_t>(cpImages.size())) return &cpImages[static_cast<std::size_t>(i)];
        Log::Warning("LevelAreaSelectionUI \"" + gameObject().name + "\": no picture for area " + std::to_string(i));
        return nullptr;
    };
    // Stops before the last checkpoint, which belongs to the boss. Four checkpoints give area
    // buttons for 0, 1 and 2 and a boss button for 3; a single checkpoint gives the boss button
    // alone.
    for (std::int64_t i = 0; i + 1 < n; ++i)
        MakeAreaButton(levelAreaBtnTemplate, areas, checkpointSoList[static_cast<std::size_t>(i)], levelSo, picture(i));
    // The boss takes the last picture whatever the checkpoint count; with no pictures, picture(0)
    // logs the lack and returns null.
    const std::string* bossPicture = cpImages.empty() ? picture(0) : &cpImages.back();
    if (LevelAreaBtn* button =
            MakeAreaButton(levelAreaBtnBossTemplate, boss, checkpointSoList.back(), levelSo, bossPicture)) {
        if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>()) UtilityCode::StretchAllUI(*rect);
    }
    Log::Info("AREA INDEX: " + std::to_string(n - 1));
}

}  // namespace game
