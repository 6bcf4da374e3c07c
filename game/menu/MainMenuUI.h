#pragma once
// Designer data of the main menu's root kept for scenes; nothing reads it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/records/LevelSO.h"

namespace game {

class MainMenuUI : public engine::Component {
public:
    std::vector<const LevelSO*> allLevelSos;
    const engine::AudioClip* menuBgm = nullptr;
    engine::Ref<engine::GameObject> firstTutorialPopup;

    void OnFirstFrame() override {}
};

}  // namespace game
