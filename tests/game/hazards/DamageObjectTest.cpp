// The killing hit of a hazard: who it kills, what the death shows, when the camera shakes, and
// the man-eating plant that closes whatever the hit did.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Prefabs.h"
#include "game/core/records/ObstacleSo.h"
#include "game/hazards/DamageObject.h"
#include "game/hazards/ObstacleVenus.h"
#include "game/hazards/HazardFixture.h"
#include "support/WorldFixture.h"

namespace {

using game::DamageObject;
using game::ObstacleVenus;

// Lets a hazard hit the player through DamagePlayer and checks the marks it leaves: the player's
// health and material, the death text, the death count and the camera shakes. MakeHazard returns
// its hazard switched off, so a test can add parts or a record before activation, which is when a
// record's values replace the component's own. The plain hazard and the plant go through the same
// cases, and the plant is also checked for closing. The last fixture is a world without a player.
class DamageObjectTest : public hazard_testing::HazardFixture {
protected:
    template <class T>
    T* MakeHazard(const char* name) {
        engine::GameObject* go = engine::CreateObject(name);
        go->SetActive(false);
        T* hazard = go->AddComponent<T>();
        hazard->soDeathMsg = "Eaten";
        hazard->camShakeFrequency = 2.0f;
        hazard->camShakeAmplitude = 3.0f;
        hazard->camShakeDuration = 0.5f;
        hazard->deathMat = "mat chewed";
        return hazard;
    }
    ObstacleVenus* MakeVenus() {
        ObstacleVenus* venus = MakeHazard<ObstacleVenus>("Venus");
        venus->venusOpen = engine::CreateObject("Open", &venus->gameObject());
        venus->venusBite = engine::CreateObject("Bite", &venus->gameObject());
        // The plant starts open with its bite hidden; a hit swaps the two.
        venus->venusBite->SetActive(false);
        venus->gameObject().SetActive(true);
        return venus;
    }
};

TEST_F(DamageObjectTest, TheHitOverEachPlayerStateWithAPlainHazardAndThePlant) {
    struct Case {
        const char* name;
        // Runs after the level is reloaded, so that the reload can't undo the state it sets.
        std::function<void()> before;
        bool killedByHazard;  // the hazard's hit is the death
        bool shakes;
    };
    // Death and shake are decided apart: god mode and freezing keep the player from dying but the
    // camera still shakes, while a player who is already dead causes neither.
    const std::vector<Case> cases = {
        {"a live player", [] {}, true, true},
        {"already dead", [this] { healthPart->Kill("earlier"); }, false, false},
        {"god mode", [this] { healthPart->godMode = true; }, false, true},
        {"frozen", [this] { hub->FreezePlayer(true); }, false, true},
    };
    for (const bool plant : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (plant ? ", the plant" : ", a plain hazard"));
            ReloadLevel();
            c.before();
            // Taken after the case has set its state, because the "already dead" case adds a death
            // of its own. The checks below then count just what the hit adds.
            const bool wasDead = healthPart->IsDead();
            const auto deaths = gm->TotalDeath();
            const std::size_t texts = deathText->shown.size();
            DamageObject* hazard = nullptr;
            ObstacleVenus* venus = nullptr;
            if (plant) {
                // Both pointers name the same plant. For a plain hazard venus stays null, which
                // selects the checks at the end of the loop.
                hazard = venus = MakeVenus();
            } else {
                hazard = MakeHazard<DamageObject>("Spikes");
                hazard->gameObject().SetActive(true);
            }

            // The call goes through the base pointer, so the plant's closing has to be reached by
            // virtual dispatch.
            hazard->DamagePlayer();

            EXPECT_EQ(healthPart->IsDead(), wasDead || c.killedByHazard);
            if (c.killedByHazard) {
                ASSERT_EQ(deathText->shown.size(), texts + 1);
                EXPECT_EQ(deathText->shown.back(), "Eaten");
                EXPECT_EQ(body->material, "mat chewed");
                EXPECT_EQ(gm->TotalDeath(), deaths + 1);
            } else {
                EXPECT_EQ(deathText->shown.size(), texts) << "no death from the hazard";
                EXPECT_EQ(gm->TotalDeath(), deaths);
            }
            // Shakes are counted from zero and not against an earlier count, so this relies on
            // ReloadLevel leaving a camera with none recorded.
            ASSERT_EQ(camera->shakes.size(), c.shakes ? 1u : 0u);
            if (c.shakes) {
                EXPECT_FLOAT_EQ(camera->shakes[0].intensity, 2.0f) << "the frequency gain is the intensity";
                EXPECT_FLOAT_EQ(camera->shakes[0].amplitude, 3.0f);
                EXPECT_FLOAT_EQ(camera->shakes[0].duration, 0.5f);
            }
            if (venus != nullptr) {
                EXPECT_FALSE(venus->venusOpen->activeSelf());
                EXPECT_TRUE(venus->venusBite->activeSelf());
                EXPECT_FALSE(model->gameObject().activeSelf()) << "the plant hides its victim in every case";
            } else {
                EXPECT_TRUE(model->gameObject().activeSelf());
            }
        }
    }
}

TEST_F(DamageObjectTest, ARecordReplacesTheComponentsValuesAndAnOverrideTextWinsOverBoth) {
    engine::Prefabs::Register({"test vfx bite", [](engine::GameObject* parent) {
                                   return engine::CreateObject("BiteVfx", parent);
                               }});
    game::ObstacleSo record;
    record.id = "obstacle_test";
    record.deathMsg = "Pierced";
    record.deathMat = "mat pierced";
    record.deathVfx = "test vfx bite";
    record.camShakeFrequency = 7.0f;
    record.camShakeAmplitude = 8.0f;
    record.camShakeDuration = 0.9f;

    // The values from MakeHazard ("Eaten", 2, 3 and 0.5) all differ from the record's, so each
    // check below shows which source won.
    DamageObject* spikes = MakeHazard<DamageObject>("Spikes");
    spikes->obstacleSo = &record;
    spikes->gameObject().SetActive(true);
    EXPECT_EQ(spikes->soDeathMsg, "Pierced");
    EXPECT_EQ(spikes->deathMat, "mat pierced");
    EXPECT_EQ(spikes->deathVfx.name, "test vfx bite");
    EXPECT_EQ(spikes->DeathText(), "Pierced");

    // Set after activation and still effective: DeathText chooses its text when it is called, not
    // when the hazard is switched on.
    spikes->hasOverrideDeathMsg = true;
    spikes->overrideDeathMsg = "Skewered";
    EXPECT_EQ(spikes->DeathText(), "Skewered") << "no localized override: the literal";

    spikes->DamagePlayer();
    ASSERT_EQ(deathText->shown.size(), 1u);
    EXPECT_EQ(deathText->shown[0], "Skewered");
    // The override replaces the text alone; material, effect and shake still come from the record.
    EXPECT_EQ(body->material, "mat pierced");
    EXPECT_EQ(healthPart->deathVfx.name, "test vfx bite");
    ASSERT_EQ(camera->shakes.size(), 1u);
    EXPECT_FLOAT_EQ(camera->shakes[0].intensity, 7.0f);
    EXPECT_FLOAT_EQ(camera->shakes[0].amplitude, 8.0f);
    EXPECT_FLOAT_EQ(camera->shakes[0].duration, 0.9f);
}

class DamageObjectWithoutPlayerTest : public testing_support::WorldFixture {};

TEST_F(DamageObjectWithoutPlayerTest, AHazardInASceneWithoutAPlayerSaysSoAndTheClosingPlantStillCloses) {
    DamageObject* spikes = engine::CreateObject("Spikes")->AddComponent<DamageObject>();
    spikes->DamagePlayer();
    EXPECT_TRUE(log.Contains("no player to damage"));

    engine::GameObject* go = engine::CreateObject("Venus");
    ObstacleVenus* venus = go->AddComponent<ObstacleVenus>();
    // venusBite is never assigned here, so closing has to manage with the open part alone, and it
    // has to happen although there is no player to hit.
    venus->venusOpen = engine::CreateObject("Open", go);
    venus->DamagePlayer();
    EXPECT_FALSE(venus->venusOpen->activeSelf());
}

}  // namespace
