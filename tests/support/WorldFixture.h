#pragma once
// A world for one test: fixed 1/60 s frames, captured log lines, a fixed clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/support/Log.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;
    // The world closes before the test's own members go, so components never outlive what they point at.
    void TearDown() override;

    engine::World& world() { return *world_; }
    void Frame(int count = 1);
    void RunFor(float seconds);
    // Steps until pred holds; false when the timeout passes first.
    bool RunUntil(const std::function<bool()>& pred, float timeoutSeconds);

    engine::LogCapture log;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
