/*
 * Starts an area in two stages. StartLevelArea checks that the scene flow is free, records the
 * choice in the GameManager and raises its area-starting flag. SwitchToArea follows from the fade,
 * or at once without a UIManager; it lowers the flag, checks the flow again, and either switches
 * or reports the refusal.
 */
#include "game/menu/AreaStart.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

namespace {

void FadeOut() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->FadeSceneTrans(false, nullptr);
}

bool Refuse(std::string* why, const std::string& reason) {
    Log::Warning("StartLevelArea: " + reason);
    if (why != nullptr) *why = reason;
    return false;
}

// Runs from the fade, which outlives whoever asked for the area.
void SwitchToArea(const std::string& sceneName, const std::function<void()>& onSwitchRefused) {
    GameManager* gm = GameManager::Instance.Get();
    // Lowered on both outcomes, since a flag left up would make each later start refuse.
    if (gm != nullptr) gm->SetAreaStarting(false);
    if (gm == nullptr || gm->IsSwitchingScene()) {
        Log::Warning("StartLevelArea: the switch to \"" + sceneName + "\" could not start");
        // The screen is covered by now, so a refusal has to uncover it here; on success
        // SwitchScene is given FadeOut instead.
        FadeOut();
        if (onSwitchRefused) onSwitchRefused();
        return;
    }
    gm->SwitchScene(sceneName, FadeOut, false);
}

}  // namespace

bool StartLevelArea(const LevelSO* level, std::int32_t areaIndex, const std::string& sceneName, LevelType levelType,
                    std::function<void()> onSwitchRefused, std::string* why) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) return Refuse(why, "no GameManager to start an area with");
    if (gm->IsSwitchingScene()) return Refuse(why, "a scene switch is running");
    // A second start would overwrite the recorded area before the first switch reads it.
    if (gm->IsAreaStarting()) return Refuse(why, "an area is already starting");
    // Tested before anything is recorded, so a refused request leaves the GameManager's current
    // area as it was.
    if (sceneName.empty() || engine::World::Current().registry().Find(sceneName) == nullptr)
        return Refuse(why, "scene \"" + sceneName + "\" is not built; nothing starts");
    gm->currentAreaIndex = areaIndex;
    gm->currentLevelType = levelType;
    gm->currentLevelSo = level;
    gm->SetAreaStarting(true);

    // Holds its own copy of the scene name, because the fade may run it after this function has
    // returned.
    std::function<void()> switchScene = [sceneName, refused = std::move(onSwitchRefused)] {
        SwitchToArea(sceneName, refused);
    };
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->FadeSceneTrans(true, std::move(switchScene));
    } else {
        Log::Info("StartLevelArea: no screen layer; switching without a fade");
        switchScene();
    }
    return true;
}

}  // namespace game
