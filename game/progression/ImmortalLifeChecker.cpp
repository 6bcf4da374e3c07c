/*
 * Reads the unlimited-life flag in a single pass on the first frame and applies it to two lists of
 * scene objects, so a flag that changes later is not picked up here. Opening the refill window is
 * independent of that pass and goes through UIManager.
 */
#include "game/progression/ImmortalLifeChecker.h"

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

void ImmortalLifeChecker::OnFirstFrame() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error("ImmortalLifeChecker: no GameManager; the scene is left as built");
        return;
    }
    const bool unlimited = gm->unlockedUnlimitedLife;
    if (unlimited) {
        for (const auto& ref : disableOnImmortals)
            if (engine::GameObject* go = ref.Get()) engine::Destroy(go);
    }
    // Runs in both cases: with counted lives these objects are switched off even if the scene was
    // built with them on.
    for (const auto& ref : enableOnImmortals)
        if (engine::GameObject* go = ref.Get()) go->SetActive(unlimited);
}

void ImmortalLifeChecker::OpenLifeRechargeUI() {
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->ShowRechargeLifeUI();
    } else {
        engine::Log::Warning("ImmortalLifeChecker: no UIManager to show the life refill window");
    }
}

}  // namespace game
