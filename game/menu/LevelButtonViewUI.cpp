/*
 * Fills a level button from its level record and reports presses to the selection screen found
 * among its parents. The screen is looked up on creation, the texts and icon are set on the first
 * frame, and a press passes on the button's index and record.
 */
#include "game/menu/LevelButtonViewUI.h"

#include "engine/support/Log.h"
#include "game/menu/LevelSelectionUI.h"

namespace game {

void LevelButtonViewUI::OnCreate() {
    BaseButton::OnCreate();
    levelSelectionUI = GetComponentInParent<LevelSelectionUI>();
}

void LevelButtonViewUI::OnFirstFrame() {
    BaseButton::OnFirstFrame();
    SetDataUI();
    Initialize();
}

void LevelButtonViewUI::SetDataUI() {
    // Set before the level check, so a button without a level still gets its picture.
    if (engine::Image* icon = levelIcon.Get()) icon->sprite = levelIconSprite;
    if (levelSo == nullptr) {
        engine::Log::Warning("LevelButtonViewUI \"" + gameObject().name + "\": no level to show");
        return;
    }
    if (engine::Text* name = levelNameText.Get()) name->text = levelSo->Name();
    if (engine::Text* desc = levelDescText.Get()) desc->text = levelSo->LevelDesc();
}

void LevelButtonViewUI::Initialize() {
    if (engine::GameObject* lock = lockedView.Get()) lock->SetActive(false);
}

void LevelButtonViewUI::OnClick() {
    BaseButton::OnClick();
    LevelSelectionUI* screen = levelSelectionUI.Get();
    if (screen == nullptr) {
        engine::Log::Warning("LevelButtonViewUI \"" + gameObject().name + "\": no level selection above it");
        return;
    }
    screen->OnSelectLevel(levelIndex, levelSo);
}

}  // namespace game
