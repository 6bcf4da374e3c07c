#pragma once
// The VIP reward cards, one per tier in tier order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/CardRewardVIPUI.h"

namespace game {

class GroupCardRewardVIPUI : public engine::Component {
public:
    std::vector<engine::Ref<CardRewardVIPUI>> cardRewardVIPUIs;

    void Initialize() {
        for (const auto& card : cardRewardVIPUIs)
            if (CardRewardVIPUI* c = card.Get()) c->Initialize();
    }
};

}  // namespace game
