#pragma once
// Hazards against the whole level player, with a stand-in camera that records its shakes.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "game/player/PlayerPartsFixture.h"
#include "game/services/StandInCamera.h"

namespace hazard_testing {

using services_testing::StandInCamera;

class HazardFixture : public player_testing::PlayerPartsFixture {
protected:
    void SetUp() override {
        StartLevel();
        AddCamera();
    }
    // The level built again, as a death's reload does, with plenty of lives left.
    void ReloadLevel() {
        world().LoadScene(player_testing::kPartsLevelScene);
        Frame(2);
        gm->SetLife(50);
        AddCamera();
    }
    void AddCamera() { camera = engine::CreateObject("Main Camera")->AddComponent<StandInCamera>(); }

    StandInCamera* camera = nullptr;
};

}  // namespace hazard_testing
