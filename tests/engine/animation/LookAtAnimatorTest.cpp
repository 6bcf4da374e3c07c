// The look-at animator is data: what it looks at and how strongly, while it looks at all.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/LookAtAnimator.h"
#include "engine/core/Objects.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class LookAtAnimatorTest : public testing_support::WorldFixture {};

TEST_F(LookAtAnimatorTest, ItLooksOnlyWhileOnWithALiveTargetAndAWeightHeldInRange) {
    auto* boss = CreateObject("Boss")->AddComponent<LookAtAnimator>();
    GameObject* player = CreateObject("Player");
    player->transform().SetPosition({1, 2, 3});

    EXPECT_FALSE(boss->IsLooking()) << "no target yet";
    EXPECT_FALSE(boss->LookPoint().has_value());
    boss->target = player;
    ASSERT_TRUE(boss->LookPoint().has_value());
    EXPECT_EQ(*boss->LookPoint(), Vec3(1, 2, 3));

    // Exact equality is meant: 2 reads as 1 and -1 as 0, the ends of the range themselves. NaN has
    // to read as 0, and it needs its own care, because each comparison with NaN is false and a
    // clamp built on comparisons can let it through.
    struct Case {
        float weight, effective;
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        boss->weight = c.weight;
        EXPECT_EQ(boss->EffectiveWeight(), c.effective) << c.weight;
    }
    boss->weight = 1.0f;
    boss->SetEnabled(false);
    EXPECT_FALSE(boss->IsLooking()) << "switched off";
    boss->SetEnabled(true);
    EXPECT_TRUE(boss->IsLooking());

    // The test does not clear target itself, so the animator has to notice that the object is
    // gone.
    Destroy(player);
    Frame();
    EXPECT_FALSE(boss->IsLooking()) << "a destroyed target reads as none";
    EXPECT_FALSE(boss->LookPoint().has_value());
}

}  // namespace
