/*
 * Keeps two HUD images on the selected character's icon and opens the life refill window.
 * SetCharIcon runs at each activation and, once the first frame has subscribed, at each
 * onChangeCharIcon event. It reads the selection from the GameManager every time, so a caller must
 * change the selection before raising the event.
 */
#include "game/level/GameplayUIHUD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

void GameplayUIHUD::OnFirstFrame() {
    if (GameManager* gm = GameManager::Instance.Get())
        onChangeCharIcon_ = engine::ScopedListener(this, gm, gm->onChangeCharIcon, &GameplayUIHUD::SetCharIcon);
    else
        Log::Error("GameplayUIHUD: no GameManager to follow the character icon");
}

void GameplayUIHUD::OnActivated() { SetCharIcon(); }

// Without a manager or a selected character both images keep their old sprite; an unset image is
// skipped and the other still updated.
void GameplayUIHUD::SetCharIcon() {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || gm->currentSelectedChar == nullptr) {
        Log::Error(std::string("GameplayUIHUD: cannot show the character icon: no ") +
                   (gm == nullptr ? "GameManager" : "selected character"));
        return;
    }
    const std::string& icon = gm->currentSelectedChar->icon;
    if (engine::Image* image = charIcon.Get()) image->sprite = icon;
    if (engine::Image* image = desktopCharIcon.Get()) image->sprite = icon;
}

void GameplayUIHUD::OpenRechargeLifeUI() {
    UIManager* ui = UIManager::Instance.Get();
    engine::GameObject* window = ui != nullptr ? ui->rechargeLifeUI.Get() : nullptr;
    if (window == nullptr) {
        Log::Warning("GameplayUIHUD: there is no life refill window to open");
        return;
    }
    window->SetActive(true);
}

}  // namespace game
