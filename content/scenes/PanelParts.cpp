/*
 * Adds click listeners that switch an object on or off, and builds on them to make panels that
 * start hidden.
 */
#include "content/scenes/PanelParts.h"

#include "content/scenes/menu/MenuWidgets.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"

namespace content::scenes {

void ShowOnClick(engine::Button* button, engine::GameObject* target, bool show) {
    button->onClick.AddSceneListener(engine::WeakCallback(target, [target, show] { target->SetActive(show); }));
}

engine::GameObject* AddPanel(const std::string& name, engine::GameObject* parent, const std::string& openName,
                             const std::string& closeName) {
    engine::GameObject* panel = engine::CreateObject(name, parent);
    panel->SetActive(false);
    // The open button is a child of `parent`, not of the panel, so it stays usable while the panel
    // is off.
    ShowOnClick(menu::AddButton(openName, parent), panel, true);
    engine::Button* close = menu::AddButton(closeName, panel);
    menu::AddLabel(closeName + "Text", &close->gameObject(), "common.close");
    ShowOnClick(close, panel, false);
    return panel;
}

}  // namespace content::scenes
