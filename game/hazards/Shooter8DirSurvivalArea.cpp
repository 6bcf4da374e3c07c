/*
 * Turns difficulty steps into live shooters. A step's amount, delay and bullet speed are copied
 * into the area's own fields, and ActivateNewShooter then applies those fields to the front of the
 * shooter list. Since the fields persist between steps, the start of gameplay can run the same
 * activation again. Finishing switches off the hazards' parent rather than the single shooters.
 */
#include "game/hazards/Shooter8DirSurvivalArea.h"

#include <algorithm>
#include <string>

#include "engine/support/Log.h"
#include "game/hazards/HOSTILEShooter.h"

namespace game {


void Shooter8DirSurvivalArea::OnStart() {
    BaseSurvivalArea::OnStart();
    difSettingLength = static_cast<int>(difSetting.size());
    ApplyCurrentStep(difSetting);
}

void Shooter8DirSurvivalArea::LogicGameplay() {
    BaseSurvivalArea::LogicGameplay();
    ActivateNewShooter();
}

void Shooter8DirSurvivalArea::OnChangeDifSetting() {
    BaseSurvivalArea::OnChangeDifSetting();
    ApplyCurrentStep(difSetting);
}


void Shooter8DirSurvivalArea::ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting) {
    BaseSurvivalArea::ChangeDifSetting(setting);
    SetNextStepFlag(difSetting);
    // The base signature carries only the general setting, so the cast recovers the shooter
    // numbers; a setting of another type leaves the previous ones in force.
    if (const auto* step = dynamic_cast<const Shotter8DirDifSetting*>(&setting)) {
        shooterAmount = step->shooterAmount;
        shootDelay = step->shootDelay;
        bulletSpeed = step->bulletSpeed;
    }
    ActivateNewShooter();
}

void Shooter8DirSurvivalArea::OnDone() {
    BaseSurvivalArea::OnDone();
    if (engine::GameObject* hazards = obstacleParent.Get()) hazards->SetActive(false);
}

void Shooter8DirSurvivalArea::ActivateNewShooter() {
    const int available = static_cast<int>(shootersGo.size());
    if (shooterAmount > available) {
        engine::Log::Error("Shooter8DirSurvivalArea on \"" + gameObject().name + "\": shooterAmount " +
                           std::to_string(shooterAmount) + " is above its " + std::to_string(available) +
                           " shooters; all of them come on");
    }
    // With 8 shooters, an amount of 10 is logged and cut to 8; zero or less runs no pass at all.
    const int count = std::min(shooterAmount, available);
    for (int i = 0; i < count; ++i) {
        HOSTILEShooter* shooter = shootersGo[static_cast<std::size_t>(i)].Get();
        // An empty slot still uses up its place: an amount of 3 with one of the first three slots
        // empty brings on two shooters.
        if (shooter == nullptr) continue;
        shooter->gameObject().SetActive(true);
        shooter->bulletSpeed = bulletSpeed;
        shooter->shootDelay = shootDelay;
    }
}

}  // namespace game
