/*
 * Tracks which level is selected, shows that level's area panel and starts the area the player
 * presses. Selecting a level closes the open panels, shows the one at the given index and stores
 * the level; the area handlers then read that stored level to choose a scene. Both area kinds meet
 * in SelectAreaLogic, where one flag keeps a second start from overlapping the first. Buying a
 * level also works on the stored selection.
 */
#include "game/menu/LevelSelectionUI.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/menu/AreaStart.h"
#include "game/menu/LevelAreaSelectionUI.h"
#include "game/menu/LevelButtonViewUI.h"
#include "game/services/UtilityCode.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

namespace {

// Replaces the list's contents, so running the tool twice adds no duplicates. Components on
// inactive objects and disabled components are both left out.
template <class T>
void CollectSwitchedOn(const engine::GameObject& root, std::vector<engine::Ref<T>>& out) {
    out.clear();
    for (T* c : root.GetComponentsInChildren<T>(false))
        if (c->enabled()) out.emplace_back(c);
}

}  // namespace

// Panels saved as active in the scene are closed at start; PopIn skips those already off.
void LevelSelectionUI::OnFirstFrame() { CloseAllPanels(); }

void LevelSelectionUI::CloseAllPanels() {
    for (const auto& panel : levelAreaSelections)
        if (LevelAreaSelectionUI* p = panel.Get()) p->PopIn();
}

// Returns null, with a warning naming the caller, both for an index out of range and for an entry
// whose panel is gone. With three panels, indices 0 to 2 can succeed and 3 cannot.
LevelAreaSelectionUI* LevelSelectionUI::Panel(std::int32_t index, const char* what) const {
    if (index >= 0 && index < static_cast<std::int32_t>(levelAreaSelections.size()))
        if (LevelAreaSelectionUI* panel = levelAreaSelections[static_cast<std::size_t>(index)].Get()) return panel;
    Log::Warning(std::string("LevelSelectionUI: ") + what + " has no area panel " + std::to_string(index));
    return nullptr;
}

// The old panels start closing before the index is checked, so a bad index still closes them but
// leaves the stored selection as it was.
void LevelSelectionUI::OnSelectLevel(std::int32_t index, const LevelSO* level) {
    CloseAllPanels();
    LevelAreaSelectionUI* panel = Panel(index, "OnSelectLevel");
    if (panel == nullptr) return;
    engine::ScrollRect* view = scrollRectLevel.Get();
    engine::RectTransform* content = contentLevelpanel.Get();
    const auto* target = panel->gameObject().GetComponent<engine::RectTransform>();
    // Scrolling needs all three parts; if one is missing the level is still selected, just without
    // the jump.
    if (view != nullptr && content != nullptr && target != nullptr)
        UtilityCode::SnapScrollRectView(*view, *content, *target);
    Log::Info("Select Level");
    panel->gameObject().SetActive(true);
    currentLevelSo = level;
    currentLevelSelected = index;
}

void LevelSelectionUI::OnSelectLevelIndex(std::int32_t index) {
    CloseAllPanels();
    LevelAreaSelectionUI* panel = Panel(index, "OnSelectLevelIndex");
    if (panel == nullptr) return;
    // The panel list and the level list are separate and may differ in length. Panel has already
    // ruled out negative indices, so only the upper end is tested here.
    if (index >= static_cast<std::int32_t>(allLevelSo.size())) {
        Log::Warning("LevelSelectionUI: no level " + std::to_string(index) + " to select");
        return;
    }
    panel->gameObject().SetActive(true);
    currentLevelSo = allLevelSo[static_cast<std::size_t>(index)];
    currentLevelSelected = index;
}

void LevelSelectionUI::UnlockLevel(bool unlock) {
    if (!unlock) return;
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Warning("LevelSelectionUI: no GameManager to unlock a level with");
    } else if (currentLevelSo == nullptr) {
        Log::Warning("LevelSelectionUI: no level selected to unlock; nothing is charged");
    } else if (gm->CheckLevel(currentLevelSo)) {
        Log::Info("LevelSelectionUI: " + currentLevelSo->id + " is already unlocked; nothing is charged");
    } else if (gm->CanBuy(CurrencyType::GEM, currentLevelSo->gemPrice)) {
        gm->UnlockNewLevel(currentLevelSo, true);
        if (UIManager* ui = UIManager::Instance.Get())
            ui->PopupMessage("Level " + currentLevelSo->name + kUnlockedPopupTail);
    }
    Log::Info("Unlock level using money");
}

void LevelSelectionUI::FindAllAreaSelections() { CollectSwitchedOn(gameObject(), levelAreaSelections); }

void LevelSelectionUI::FindAllLevelButtons() { CollectSwitchedOn(gameObject(), levelButtonsViewUI); }

void LevelSelectionUI::OnSelectLevelArea(std::int32_t areaIndex) {
    if (currentLevelSo == nullptr) {
        Log::Warning("LevelSelectionUI: an area was pressed with no level selected");
        return;
    }
    SelectAreaLogic(areaIndex, currentLevelSo->sceneName, LevelType::LEVEL);
}

void LevelSelectionUI::OnSelectBossLevelArea(std::int32_t areaIndex) {
    if (currentLevelSo == nullptr) {
        Log::Warning("LevelSelectionUI: a boss area was pressed with no level selected");
        return;
    }
    SelectAreaLogic(areaIndex, currentLevelSo->levelBossArea.bossSceneName, LevelType::BOSS);
}

void LevelSelectionUI::SelectAreaLogic(std::int32_t areaIndex, const std::string& sceneName, LevelType levelType) {
    if (startingArea_) {
        Log::Info("LevelSelectionUI: an area is already starting; the press is ignored");
        return;
    }
    // Raised before the call, so that a refusal reported during StartLevelArea is not overwritten
    // afterwards.
    startingArea_ = true;
    // The fade outlives the menu: the screen is reached only through its handle.
    auto refused = [self = engine::Ref<LevelSelectionUI>(this)] {
        if (LevelSelectionUI* screen = self.Get()) screen->startingArea_ = false;
    };
    if (!StartLevelArea(currentLevelSo, areaIndex, sceneName, levelType, refused)) {
        startingArea_ = false;
        return;
    }
    // Reached only when the start was accepted. The flag stays up from here, and further presses
    // are ignored unless the refused callback lowers it.
    currentLevelAreaSelected = areaIndex;
}

}  // namespace game
