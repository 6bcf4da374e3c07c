#pragma once
// One place of the treasure gallery: a banked treasure shows its model and localized name,
// any other shows "???" and nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/records/TreasureSo.h"

namespace game {

class TreasureSpotPoint : public engine::Component {
public:
    static constexpr const char* kUnknownName = "???";

    engine::Ref<engine::GameObject> treasureModelParent;  // holds the shown model
    engine::Ref<engine::Text> treasureNameText;
    const TreasureSo* treasureSo = nullptr;
    bool isTreasureCollected = false;

    void Initialize(const TreasureSo* treasure);

private:
    void ShowName(const std::string& name);
};

}  // namespace game
