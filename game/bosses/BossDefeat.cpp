/*
 * Settles a beaten boss in two parts: an immediate payment and record, and a timed routine that
 * leads out of the level. The routine holds the music, ends the HUD's boss battle, then runs
 * fade-in, death event, fade-out and the final step, with waits between. Managers are looked up
 * where they are used, and a missing one costs only its own step.
 */
#include "game/bosses/BossDefeat.h"

#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/records/BossSo.h"
#include "game/level/BossUI.h"
#include "game/level/GameplayManager.h"
#include "game/level/GameplayUIManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

void PayAndRecordBossDefeat(const BossSo* bossData, const std::string& who) {
    GameManager* gm = GameManager::Instance.Get();
    GameplayManager* run = GameplayManager::Instance.Get();
    // Paying needs both managers but recording needs only the GameManager, so without a level run
    // the boss is still recorded.
    if (gm == nullptr || run == nullptr) {
        Log::Error(who + ": beaten, but there is no level run to pay the gems");
    } else {
        const FloatRange extra = bossData != nullptr ? bossData->extraGemOnBeatBoss : FloatRange{};
        run->GivePlayerRewardOnGame(gm->defaultRewardGemOnBeatBoss, extra);
    }
    if (gm == nullptr) {
        Log::Error(who + ": beaten, but there is no GameManager to record it");
        return;
    }
    gm->OnBeatBoss();
    gm->BeatNewBoss(bossData, true);
}

// The text is taken by value since the routine outlives the call that starts it. The event is only
// pointed to and must still exist when it is raised, 6 + 3 = 9 game seconds after the start.
engine::Routine BossDefeatExit(const engine::Scene* scene, engine::Event<>* onBossDead, std::string who,
                               std::function<void()> leave) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PauseMusic(true);
    GameplayUIManager* canvas = GameplayUIManager::Instance.Get();
    if (BossUI* hud = canvas != nullptr ? canvas->bossUi.Get() : nullptr) hud->FinishBossBattle();
    co_await engine::WaitSeconds{kBossDefeatFadeInDelay};
    if (UIManager* ui = UIManager::Instance.Get()) ui->FadeInHeldBy(scene);
    else Log::Warning(who + ": no screen fade for the defeat");
    co_await engine::WaitSeconds{kBossDefeatEndDelay};
    if (onBossDead != nullptr) onBossDead->Invoke();
    // Looked up again because the UI manager may have changed during the wait.
    if (UIManager* ui = UIManager::Instance.Get()) ui->FadeSceneTrans(false, nullptr);
    if (leave) leave();
    else GoToMenuAfterBossDefeat(who);
}

void GoToMenuAfterBossDefeat(const std::string& who) {
    if (GameManager* gm = GameManager::Instance.Get()) gm->GoToMenu();
    else Log::Error(who + ": no GameManager to go back to the menu");
}

}  // namespace game
