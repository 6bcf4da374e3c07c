#pragma once
// The root of one area of a level. The level run switches the area's two groups on and off
// as the player moves from checkpoint to checkpoint; the area's index is its place in the
// level run's areaTags.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class AreaTag : public engine::Component {
public:
    engine::Ref<engine::GameObject> groundAndDecorParent;  // ground and decoration
    engine::Ref<engine::GameObject> dynamicObjParent;      // hazards, creatures and other live content
};

}  // namespace game
