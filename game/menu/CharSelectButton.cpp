/*
 * Draws a character's icon, short name and lock mark, and passes a click on to the
 * InventoryManager. Initialize works out isUnlocked afresh each time, so it can be repeated: the
 * button calls it on its first frame, and so does the front page.
 */
#include "game/menu/CharSelectButton.h"

#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/menu/InventoryManager.h"

namespace game {

void CharSelectButton::OnFirstFrame() {
    BaseButton::OnFirstFrame();
    Initialize();
}

void CharSelectButton::OnClick() {
    BaseButton::OnClick();
    InventoryManager* page = InventoryManager::Instance.Get();
    if (page == nullptr) {
        engine::Log::Warning("CharSelectButton \"" + gameObject().name + "\": no front page to choose on");
        return;
    }
    // Locked buttons are passed on too; the page answers those with a message.
    page->OnSelectCharacter(this);
}

void CharSelectButton::Initialize() {
    if (characterSo == nullptr) {
        engine::Log::Warning("CharSelectButton \"" + gameObject().name + "\": no character; shown as locked");
        isUnlocked = false;
    } else {
        if (engine::Image* icon = charIcon.Get()) icon->sprite = characterSo->icon;
        if (engine::Text* label = charNameText.Get()) label->text = characterSo->shortName;
        const GameManager* gm = GameManager::Instance.Get();
        // Without a GameManager the character counts as locked.
        isUnlocked = gm != nullptr && gm->CheckCharacter(characterSo);
    }
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(!isUnlocked);
}

}  // namespace game
