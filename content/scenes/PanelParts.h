#pragma once
// Panels of the front page that open from a button and close from their own.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace content::scenes {

// Clicking the button switches `target` on (show) or off.
void ShowOnClick(engine::Button* button, engine::GameObject* target, bool show);
// A panel that starts switched off, opened by `openName` under `parent` and closed by its own
// `closeName` button.
engine::GameObject* AddPanel(const std::string& name, engine::GameObject* parent, const std::string& openName,
                             const std::string& closeName);

}  // namespace content::scenes
