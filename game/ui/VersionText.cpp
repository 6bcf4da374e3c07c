/*
 * Finds the text element once, on creation, and writes the version there; without one it logs a
 * warning and stops.
 */
#include "game/ui/VersionText.h"

#include "engine/core/GameObject.h"
#include "engine/app/Application.h"
#include "engine/support/Log.h"

namespace game {

void VersionText::OnCreate() {
    versionText = gameObject().GetComponent<engine::Text>();
    if (!versionText) {
        engine::Log::Warning("VersionText: no text element on \"" + gameObject().name + "\"");
        return;
    }
    versionText->text = "V." + engine::Application::version;
}

}  // namespace game
