#include <cmath>
#include <cstdint>
#include <string>

#include "app/CommandHandlers.h"
#include "app/ScriptWords.h"
#include "engine/core/GameObject.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/level/GameplayUIManager.h"
#include "game/level/PauseUI.h"
#include "game/menu/AreaStart.h"

namespace app::commands {
namespace {

constexpr const char* kUsage = "enter takes menu, or a level id and an area number or boss";

std::string EnterMenu() {
    game::GameManager* gm = game::GameManager::Instance.Get();
    if (gm == nullptr) return "there is no game manager to go to the menu with";
    // As the finish screen's home button does.
    engine::Time::timeScale = 1.0f;
    gm->GoToMenu();
    return {};
}

}  // namespace

std::string Enter(const CommandLine& line, CommandContext&) {
    const auto& w = line.words;
    if (w.size() == 2 && w[1] == "menu") return EnterMenu();
    if (w.size() != 3) return kUsage;
    const game::LevelSO* level = game::RecordDatabase::Main().Find<game::LevelSO>(w[1]);
    if (level == nullptr) return "no level \"" + w[1] + "\"";
    // The last checkpoint of a level belongs to its boss area.
    const auto areas = static_cast<std::int64_t>(level->CheckpointSoList.size()) - 1;
    std::string sceneName = level->sceneName;
    game::LevelType type = game::LevelType::LEVEL;
    std::int32_t area = 0;
    if (w[2] == "boss") {
        sceneName = level->levelBossArea.bossSceneName;
        type = game::LevelType::BOSS;
    } else {
        double n = 0;
        if (!ParseNumber(w[2], n) || n != std::floor(n)) return kUsage;
        if (n < 0 || n >= static_cast<double>(areas))
            return areas < 1
                       ? w[1] + " has no areas"
                       : w[1] + " has no area " + w[2] + " (its areas are 0 to " + std::to_string(areas - 1) + ")";
        area = static_cast<std::int32_t>(n);
    }
    std::string why;
    if (!game::StartLevelArea(level, area, sceneName, type, {}, &why)) return why;
    // From a pause or the finish screen the fade would wait on stopped time. The pause panel is
    // closed, as the continue button would, so the pause ends with it.
    game::GameManager* gm = game::GameManager::Instance.Get();
    const game::GameplayUIManager* ui = game::GameplayUIManager::Instance.Get();
    engine::GameObject* panel = ui != nullptr && ui->pauseUi ? &ui->pauseUi->gameObject() : nullptr;
    if (panel != nullptr && panel->activeSelf()) panel->SetActive(false);
    if (gm != nullptr && gm->isPaused) gm->PauseGame(false);
    engine::Time::timeScale = 1.0f;
    return {};
}

}  // namespace app::commands
