#pragma once
// Small components on localized text elements.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Text.h"

namespace game {

// Prepares a text element that its binding localizes by itself: finds both and keeps the
// element's text at creation.
class CustomLocalizeText : public engine::Component {
public:
    engine::Ref<engine::LocalizedText> locTextBinding;
    engine::Ref<engine::Text> textElement;
    std::string stringTable;  // designer notes; the binding holds the entry it shows
    std::string stringKey;
    std::string defaultText;

    void GetComponentLSE();
    void OnCreate() override;
};

// A marker for designers; it does nothing.
class TestLocStringInspector : public engine::Component {};

}  // namespace game
