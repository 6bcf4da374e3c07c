/*
 * Reports its own object to the manager's HUD list on the first frame and withdraws it on
 * destruction, logging a warning when there is no manager.
 */
#include "game/ui/HUDTag.h"

#include "engine/support/Log.h"
#include "game/ui/UIManager.h"

namespace game {

void HUDTag::OnFirstFrame() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui == nullptr) {
        engine::Log::Warning("HUDTag '" + gameObject().name + "': no UIManager to register with");
        return;
    }
    ui->RegisterPlayerHud(&gameObject());
}

void HUDTag::OnDestroyed() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui == nullptr) {
        engine::Log::Warning("HUDTag '" + gameObject().name + "': no UIManager to unregister from");
        return;
    }
    // This also sweeps out entries whose object is already gone.
    ui->UnregisterPlayerHud(&gameObject());
}

}  // namespace game
