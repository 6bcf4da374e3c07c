#pragma once
// Small builders the menu's screens share.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseButton.h"

namespace content::scenes::menu {

inline engine::Text* AddText(const std::string& name, engine::GameObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<engine::Text>();
}

inline engine::Image* AddImage(const std::string& name, engine::GameObject* parent, const std::string& sprite = {}) {
    auto* image = engine::CreateObject(name, parent)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

// A text kept in the selected language, from the "UI" table.
inline void AddLabel(const std::string& name, engine::GameObject* parent, const char* key) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::Text>();
    go->AddComponent<engine::LocalizedText>()->SetEntry("UI", key);
}

// A plain button with the click sound; the caller binds what it does.
inline engine::Button* AddButton(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<game::BaseButton>();
    return button;
}

}  // namespace content::scenes::menu
