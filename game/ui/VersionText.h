#pragma once
// Shows "V." and the application's version on the text element of its own object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class VersionText : public engine::Component {
public:
    engine::Ref<engine::Text> versionText;

    void OnCreate() override;
};

}  // namespace game
