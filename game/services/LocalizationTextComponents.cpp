/*
 * Finds the binding and the text element on its object at creation and keeps the element's text,
 * or an empty string without one.
 */
#include "game/services/LocalizationTextComponents.h"

#include "engine/core/GameObject.h"

namespace game {

void CustomLocalizeText::GetComponentLSE() {
    locTextBinding = GetComponent<engine::LocalizedText>();
    textElement = GetComponent<engine::Text>();
}

void CustomLocalizeText::OnCreate() {
    GetComponentLSE();
    defaultText = textElement ? textElement->text : std::string();
}

}  // namespace game
