#pragma once
// The level selection screen: a scrolling column of level buttons, each followed by its area
// panel. It remembers the selected level and starts its areas and its boss area behind a fade.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Enums.h"
#include "game/core/records/LevelSO.h"

namespace game {

class LevelAreaSelectionUI;
class LevelButtonViewUI;

class LevelSelectionUI : public engine::Component {
public:
    static constexpr const char* kUnlockedPopupTail = " terbuka!\nLanjutkan petualanganmu!";

    const LevelSO* currentLevelSo = nullptr;
    std::int32_t currentLevelSelected = 0;
    std::int32_t currentLevelAreaSelected = 0;
    std::vector<const LevelSO*> allLevelSo;
    engine::Ref<engine::ScrollRect> scrollRectLevel;
    engine::Ref<engine::RectTransform> contentLevelpanel;
    std::vector<engine::Ref<LevelButtonViewUI>> levelButtonsViewUI;
    std::vector<engine::Ref<LevelAreaSelectionUI>> levelAreaSelections;

    void OnFirstFrame() override;

    void OnSelectLevel(std::int32_t index, const LevelSO* level);
    void OnSelectLevelIndex(std::int32_t index);
    // Buys the selected level with gems; a level already open, or none selected, costs nothing.
    void UnlockLevel(bool unlock);

    // Designer tools: refill the lists with the switched-on components under the screen.
    void FindAllAreaSelections();
    void FindAllLevelButtons();

    void OnSelectLevelArea(std::int32_t areaIndex);
    void OnSelectBossLevelArea(std::int32_t areaIndex);
    // Records the choice and switches to the scene behind a fade. Ignored while an area is
    // already starting, and refused (logged) for a scene that is not built.
    void SelectAreaLogic(std::int32_t areaIndex, const std::string& sceneName, LevelType levelType);

    // An area's start is under way (between the press and the menu's unloading).
    bool isStartingArea() const { return startingArea_; }

private:
    void CloseAllPanels();
    LevelAreaSelectionUI* Panel(std::int32_t index, const char* what) const;

    bool startingArea_ = false;
};

}  // namespace game
