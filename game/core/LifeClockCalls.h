#pragma once
// The three calls the progress state makes on the life clock (TimeManager, which defines
// them). Each does nothing while no clock exists.
namespace game {

// The load step with the offline recharge.
void LifeClockLoad();
// Starts the one-second tick chain.
void LifeClockStart();
// The save step of a save-all run.
void LifeClockSave();

}  // namespace game
