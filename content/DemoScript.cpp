#include "content/Content.h"

namespace content {

const std::string& DemoScript() {
    static const std::string script = R"(# Start-up: the base scene's managers load the progress and switch to the main menu.
frames 2
scenes
wait 2
scenes
text Title
# The settings panel opens from the menu; its volumes are written when it closes.
press ButtonSettings
frames 1
text SettingsTitle
slider SfxVolume -6
press ButtonCloseSettings
state
)";
    return script;
}

}  // namespace content
