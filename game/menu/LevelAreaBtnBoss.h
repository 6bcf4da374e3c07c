#pragma once
// The boss button of an area panel: starts the level's boss area. Open to every player; once
// the level's goal was reached and enough treasures are banked, it records the boss area as
// unlocked (once, saved).
#include "game/menu/LevelAreaBtn.h"

namespace game {

class LevelAreaBtnBoss : public LevelAreaBtn {
public:
    // Keeps the designer's areaIndex.
    void Initialize() override;
    void UnlockThisLevel() override;
    void OnClickLevel() override;

private:
    // The id the boss lists hold for this level's boss area; empty (logged) when there is none.
    std::string BossId() const;
};

}  // namespace game
