#pragma once
// The stats panel's death count, written once before its first frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerStatsUI : public engine::Component {
public:
    engine::Ref<engine::Text> totalDeathText;

    void OnFirstFrame() override { SetStatsUI(); }
    void SetStatsUI();
};

}  // namespace game
