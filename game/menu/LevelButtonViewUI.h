#pragma once
// One level button of the level selection: the level's picture, localized name and
// description. Every level is open, so its lock overlay stays hidden.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/LevelSO.h"
#include "game/ui/BaseButton.h"

namespace game {

class LevelSelectionUI;

class LevelButtonViewUI : public BaseButton {
public:
    const LevelSO* levelSo = nullptr;
    std::int32_t levelIndex = 0;  // its area panel in levelAreaSelections
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Text> levelDescText;
    std::string levelIconSprite;
    engine::Ref<engine::Image> levelIcon;
    engine::Ref<engine::GameObject> lockedView;
    engine::Ref<LevelSelectionUI> levelSelectionUI;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClick() override;

    void SetDataUI();
    void Initialize();
};

}  // namespace game
