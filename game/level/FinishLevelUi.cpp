/*
 * Fills the level-complete screen and leads out of it. OnCreate ties the localized texts to the
 * screen's strings once; each OnActivated then writes new values into those strings and refreshes
 * the texts, so the strings must be set before their refresh. The treasure counts come through the
 * LevelTreasureTally hook, the deaths from GameManager.
 */
#include "game/level/FinishLevelUi.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/level/LevelTreasureTally.h"
#include "game/ui/StatTextArgument.h"

namespace game {

using engine::Log;

namespace {

// The screen's strings as named members of a binding's argument, read through a handle so a
// binding that outlives the screen reads them as absent.
void BindStrings(engine::LocalizedText* binding, engine::Ref<FinishLevelUi> screen) {
    // The lambda returns a pointer to the live member, so a refresh reads the current value
    // without binding again. An unknown name gives null.
    BindStatArguments(binding, [screen](std::string_view member) -> const std::string* {
        const FinishLevelUi* s = screen.Get();
        if (s == nullptr) return nullptr;
        if (member == "treasureCollectedString") return &s->treasureCollectedString;
        if (member == "treasureAvailThisLevelString") return &s->treasureAvailThisLevelString;
        if (member == "totalDeathString") return &s->totalDeathString;
        return nullptr;
    });
}

void Refresh(const engine::Ref<engine::LocalizedText>& binding, const char* what) {
    if (engine::LocalizedText* b = binding.Get()) b->RefreshString();
    else Log::Warning(std::string("FinishLevelUi: no localized text for the ") + what);
}

}  // namespace

void FinishLevelUi::OnCreate() {
    BindStrings(treasureCollectedText.Get(), this);
    BindStrings(totalDeathText.Get(), this);
}

void FinishLevelUi::OnFirstFrame() {
    if (engine::Button* b = restartLvBtn.Get())
        onRestartLv_ = engine::ScopedListener(this, b, b->onClick, &FinishLevelUi::OnHomeBtn);
}

void FinishLevelUi::OnActivated() {
    const LevelTreasureTally* tally = ServiceHook<LevelTreasureTally>::Get();
    treasureCollectedString = std::to_string(tally != nullptr ? tally->GetCurrentCollectedTreasure() : 0);
    treasureAvailThisLevelString = std::to_string(tally != nullptr ? tally->TreasureAvailableThisLevel() : 0);
    // Refreshed after both strings are set, so the text does not pair a new count with an old
    // total.
    Refresh(treasureCollectedText, "treasures");
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) Log::Error("FinishLevelUi: no GameManager for the total deaths");
    totalDeathString = std::to_string(gm != nullptr ? gm->totalDeath : 0);
    Refresh(totalDeathText, "total deaths");
}

void FinishLevelUi::OnHomeBtn() {
    GameManager* gm = GameManager::Instance.Get();
    // Comes first, so a press ignored during a scene change leaves time stopped and the screen
    // open.
    if (gm != nullptr && gm->IgnorePressDuringSceneChange("FinishLevelUi: home")) return;
    engine::Time::timeScale = 1.0f;
    if (gm != nullptr) gm->GoToMenu();
    else Log::Error("FinishLevelUi: the way home needs the GameManager");
    gameObject().SetActive(false);
}

}  // namespace game
