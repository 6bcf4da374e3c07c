/*
 * Ties a button to an area by its place among its siblings. OnCreate finds the level selection and
 * the area panel above it, the first frame sets the index and the open look, and a click sends the
 * index to the level selection unless the panel is closing.
 */
#include "game/menu/LevelAreaBtn.h"

#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/menu/LevelAreaSelectionUI.h"
#include "game/menu/LevelSelectionUI.h"

namespace game {

void LevelAreaBtn::OnCreate() {
    BaseButton::OnCreate();
    _levelSelectionUI = GetComponentInParent<LevelSelectionUI>();
    panel_ = GetComponentInParent<LevelAreaSelectionUI>();
}

void LevelAreaBtn::OnFirstFrame() {
    BaseButton::OnFirstFrame();
    Initialize();
}

void LevelAreaBtn::Initialize() {
    // Reordering the siblings changes which area this button starts.
    areaIndex = transform().GetSiblingIndex();
    // Must come before SetWalkthroughBtn, which hides its button while isLocked is true.
    isLocked = false;
    SetWalkthroughBtn();
    ShowOpen();
}

void LevelAreaBtn::SetWalkthroughBtn() {
    engine::GameObject* walkthrough = buttonWalkthrough.Get();
    if (walkthrough == nullptr) return;
    // Needs an unlocked area and a checkpoint record with a video link; the null test has to
    // precede reading the link.
    walkthrough->SetActive(!isLocked && checkpointSo != nullptr && !checkpointSo->linkVideoWalkthrough.empty());
}

void LevelAreaBtn::UnlockThisLevel() {
    isLocked = false;
    ShowOpen();
}

void LevelAreaBtn::ShowOpen() {
    if (engine::Image* icon = levelAreaIcon.Get()) icon->color = {1.0f, 1.0f, 1.0f, 1.0f};
    if (engine::GameObject* lock = lockedIcon.Get()) lock->SetActive(false);
}

void LevelAreaBtn::OnClick() {
    BaseButton::OnClick();
    // A button with no panel above it skips this check and starts normally.
    if (const LevelAreaSelectionUI* panel = panel_.Get(); panel != nullptr && panel->IsClosing()) {
        engine::Log::Info("LevelAreaBtn \"" + gameObject().name + "\": its panel is closing; nothing starts");
        return;
    }
    OnClickLevel();
}

// The closing check sits in OnClick, so a direct call here goes ahead without it.
void LevelAreaBtn::OnClickLevel() {
    if (LevelSelectionUI* screen = _levelSelectionUI.Get()) {
        screen->OnSelectLevelArea(areaIndex);
    } else {
        engine::Log::Warning("LevelAreaBtn \"" + gameObject().name + "\": no level selection above it");
    }
}

void LevelAreaBtn::OnWalkthroughBtn() {
    if (GameManager* gm = GameManager::Instance.Get()) {
        gm->OpenWalkthroughUI(checkpointSo);
    } else {
        engine::Log::Warning("LevelAreaBtn: no GameManager to open the walkthrough with");
    }
}

}  // namespace game
