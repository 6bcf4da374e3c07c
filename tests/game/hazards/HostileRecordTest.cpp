// A creature that names a tuning record takes the record's ranges and speed at its first frame.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/records/HostileSo.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/CreatureFixture.h"
#include "game/hazards/HOSTILEDeadFollow.h"
#include "game/hazards/HOSTILEKuyang.h"
#include "game/hazards/HOSTILEShooter.h"

namespace {

using HostileRecordTest = hazard_testing::CreatureFixture;

// The creatures are built first and handed the record afterwards, so the test shows when the copy
// happens as well as what is copied.
TEST_F(HostileRecordTest, ANamedRecordReplacesTheCreaturesOwnTuningAtItsFirstFrame) {
    MakePlayer();
    game::HostileSo record;
    // Three different values, so a range written to the wrong field would show: 2.5 to notice, 1.5
    // to move, 7.5 to give up on.
    record.checkRange = 2.5f;
    record.moveSpeed = 1.5f;
    record.outRange = 7.5f;
    auto* shooter = engine::CreateObject("Shooter")->AddComponent<game::HOSTILEShooter>();
    auto* follower = engine::CreateObject("Follower")->AddComponent<game::HOSTILEDeadFollow>();
    auto* kuyang = engine::CreateObject("Kuyang")->AddComponent<game::HOSTILEKuyang>();
    engine::GameObject* ghostObject = engine::CreateObject("Ghost");
    ghostObject->AddComponent<engine::NavAgent>();
    auto* ghost = ghostObject->AddComponent<game::ChasingGhost>();
    // All four share one record by pointer. It lives on the test's stack, so it must stay in scope
    // for as long as frames run.
    shooter->hostileData = follower->hostileData = kuyang->hostileData = ghost->hostileData = &record;
    EXPECT_FLOAT_EQ(shooter->shootRange, 10.0f) << "not before the first frame";
    Frame();
    // The shooter has its own name for the field: the record's checkRange ends up in shootRange,
    // replacing the 10 seen above.
    EXPECT_FLOAT_EQ(shooter->shootRange, 2.5f);
    EXPECT_FLOAT_EQ(follower->checkRange, 2.5f);
    EXPECT_FLOAT_EQ(follower->moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(kuyang->checkRange, 2.5f);
    EXPECT_FLOAT_EQ(kuyang->moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(ghost->checkRange, 2.5f);
    EXPECT_FLOAT_EQ(ghost->moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(ghost->outRange, 7.5f);
}

}  // namespace
