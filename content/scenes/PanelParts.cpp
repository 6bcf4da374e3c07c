#include "content/scenes/PanelParts.h"

#include "engine/core/Objects.h"
#include "engine/localization/LocalizedText.h"
#include "game/ui/BaseButton.h"

namespace content::scenes {

engine::Text* AddText(const std::string& name, engine::GameObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<engine::Text>();
}

engine::Text* AddLabel(const std::string& name, engine::GameObject* parent, const char* table, const char* key) {
    engine::Text* text = AddText(name, parent);
    auto* loc = text->gameObject().AddComponent<engine::LocalizedText>();
    loc->table = table;
    loc->key = key;
    return text;
}

engine::Button* AddButton(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<game::BaseButton>();
    return button;
}

void ShowOnClick(engine::Button* button, engine::GameObject* target, bool show) {
    engine::Ref<engine::GameObject> panel = target;
    button->onClick.AddSceneListener([panel, show] {
        if (engine::GameObject* p = panel.Get()) p->SetActive(show);
    });
}

engine::GameObject* AddPanel(const std::string& name, engine::GameObject* parent, const std::string& openName,
                             const std::string& closeName) {
    engine::GameObject* panel = engine::CreateObject(name, parent);
    panel->SetActive(false);
    ShowOnClick(AddButton(openName, parent), panel, true);
    ShowOnClick(AddButton(closeName, panel), panel, false);
    return panel;
}

}  // namespace content::scenes
