#pragma once
// What every beaten boss does, a fight's boss and the chase alike: the player is paid the boss
// reward and the boss is recorded as beaten; then the music holds, the HUD goes, and after
// 6 s and a fade the game goes back to the menu.
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace game {

struct BossSo;

// The waits of the way out, in game seconds: from the defeat to the fade-in, and from the
// fade-in to the fade-out and the menu.
inline constexpr float kBossDefeatFadeInDelay = 6.0f;
inline constexpr float kBossDefeatEndDelay = 3.0f;

// Pays the level run's boss reward (the game's default plus the record's extra gems), raises
// the boss-beaten event and records the boss as beaten, saving. `who` names the caller in logs.
void PayAndRecordBossDefeat(const BossSo* bossData, const std::string& who);

// The way out, as a routine of the beaten boss's component in `scene`. `onBossDead` (may be
// null) is raised between the fade-in and the fade-out; then `leave` runs (empty: back to the
// menu). Should the scene be left between the two fades, the cover goes with it.
engine::Routine BossDefeatExit(const engine::Scene* scene, engine::Event<>* onBossDead, std::string who,
                               std::function<void()> leave = {});

// The usual last step of the way out.
void GoToMenuAfterBossDefeat(const std::string& who);

}  // namespace game
