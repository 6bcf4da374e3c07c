// A hazard dragged in by the flesh hook kills the player when it arrives, unless god mode holds.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "game/hazards/DamageObject.h"
#include "game/player/HookSkillFixture.h"

namespace {

class HookedHazardTest : public player_testing::HookSkillFixture {};

TEST_F(HookedHazardTest, AHookedCrateWithSpikesKillsOnArrivalAndGodModeHoldsItOff) {
    // God mode first: the death that follows reloads the level.
    for (const bool godMode : {true, false}) {
        SCOPED_TRACE(godMode);
        healthPart->godMode = godMode;
        Use(game::BasicSkills::FLESH_HOOK);
        game::HookableTag* crate = Crate("SpikedCrate", 4.0f);
        auto* spikes = engine::CreateObject("Spikes", &crate->gameObject())->AddComponent<game::DamageObject>();
        spikes->soDeathMsg = "Spiked";
        Throw();
        ASSERT_TRUE(RunUntil([&] { return !arrived.empty(); }, 3.0f));
        EXPECT_EQ(healthPart->isDead, !godMode);
        EXPECT_EQ(deathText->shown.size(), godMode ? 0u : 1u);
        engine::DestroyImmediate(&crate->gameObject());
        arrived.clear();
        RunFor(4.0f);  // past the cooldown
    }
}

}  // namespace
