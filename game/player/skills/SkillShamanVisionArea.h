#pragma once
// The Shaman Vision's reach, on the vision's effect object: each time the effect is switched
// on it reveals every hidden object whose collider overlaps the sphere of `radius` around it.
// Objects that come into the sphere later stay hidden.
#include "engine/core/Component.h"

namespace game {

class SkillShamanVisionArea : public engine::Component {
public:
    float radius = 5.0f;  // units

    void OnActivated() override;
    // Returns how many hidden objects it revealed.
    int RevealUnseen();
};

}  // namespace game
