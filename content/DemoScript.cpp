#include "content/Content.h"

namespace content {

const std::string& DemoScript() {
    static const std::string script = R"(# Start-up: the base scene's managers load the progress and switch to the main menu.
frames 2
scenes
wait 2
scenes
text Title
state
)";
    return script;
}

}  // namespace content
