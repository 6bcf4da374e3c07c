#pragma once
// Small pieces the menu's panels are made of: texts, localized labels, buttons with the
// click sound, and buttons that show or hide a panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content::scenes {

engine::Text* AddText(const std::string& name, engine::GameObject* parent);
// A text that shows a table entry in the selected language.
engine::Text* AddLabel(const std::string& name, engine::GameObject* parent, const char* table, const char* key);
// A button with the click sound.
engine::Button* AddButton(const std::string& name, engine::GameObject* parent);
// Clicking the button switches `target` on (show) or off.
void ShowOnClick(engine::Button* button, engine::GameObject* target, bool show);
// A panel that starts switched off, opened by `openName` under `parent` and closed by its own
// `closeName` button.
engine::GameObject* AddPanel(const std::string& name, engine::GameObject* parent, const std::string& openName,
                             const std::string& closeName);

}  // namespace content::scenes
