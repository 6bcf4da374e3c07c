#pragma once
// Survival area of shooters placed around an arena: each step switches on the first
// shooterAmount of them and tunes their bullets and pauses.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"
#include "game/hazards/BaseSurvivalArea.h"

namespace game {

class HOSTILEShooter;

struct Shotter8DirDifSetting : BaseSurvivalAreaDifSetting {
    int shooterAmount = 0;
    engine::Vec2 shootDelay{1.0f, 1.0f};   // seconds between a shooter's shots
    engine::Vec2 bulletSpeed{5.0f, 5.0f};  // units per second
};

class Shooter8DirSurvivalArea : public BaseSurvivalArea {
public:
    std::vector<engine::Ref<HOSTILEShooter>> shootersGo;  // switched off at first
    engine::Ref<engine::GameObject> obstacleParent;      // holds the area's hazards
    std::vector<Shotter8DirDifSetting> difSetting;
    int shooterAmount = 0;
    engine::Vec2 shootDelay{0.0f, 0.0f};
    engine::Vec2 bulletSpeed{0.0f, 0.0f};

    void LogicGameplay() override;
    void OnChangeDifSetting() override;
    void OnStart() override;
    void OnDone() override;
    void ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting) override;

    // Switches on and tunes shooters 0 to shooterAmount - 1; never switches one off.
    void ActivateNewShooter();
};

}  // namespace game
