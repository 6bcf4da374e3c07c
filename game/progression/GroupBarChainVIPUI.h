#pragma once
// The chain of VIP bars, one per tier in tier order. Only the bar of the tier being worked
// towards shows its "experience / needed" text; none does at the top level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/BarChainVIPUI.h"

namespace game {

class GroupBarChainVIPUI : public engine::Component {
public:
    std::vector<engine::Ref<BarChainVIPUI>> barChainVIPs;

    void Initialize();
};

}  // namespace game
