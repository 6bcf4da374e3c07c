// The hook skills: a throw winds up, flies to its range end or the first hookable object, is
// pulled back, and leaves the player free to move; the flesh hook drags what it caught, the
// grappling hook pulls the player to it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/LineRenderer.h"
#include "engine/support/Time.h"
#include "game/player/HookSkillFixture.h"
#include "game/player/skills/HookChain.h"

namespace {

using game::BasicSkills;
using player_testing::CountingDamager;

// Throws the hooks by holding and releasing the aiming stick, then follows each throw through its
// phases: the wind-up, the flight once isHooking is set, the pull once isPullingHook is set, and
// the end, when IsThrowing turns false. Use has to come before Throw, because the release acts on
// the active skill. Crates report into the hooked and arrived lists, which the tests compare with
// where the crates, the hook and the player end up. Tests that throw in a loop let a few seconds
// pass between rounds, so that the cooldown does not hold back the next throw.
class HookSkillTest : public player_testing::HookSkillFixture {
protected:
    // Game seconds from now until `pred` first holds.
    std::optional<double> SecondsUntil(const std::function<bool()>& pred, float timeout) {
        const double start = engine::Time::time;
        // A timeout gives an empty result instead of a duration, so callers assert on it before
        // reading the value.
        if (!RunUntil(pred, timeout)) return std::nullopt;
        return engine::Time::time - start;
    }
    // Makes one of the two hook skills active with nothing hooked or arrived so far.
    game::BaseHookSkill* TakeAfresh(BasicSkills skill) {
        // The lists gather names over the whole test, so without this a second round would still
        // hold those of the first and its equality checks would fail.
        hooked.clear();
        arrived.clear();
        Use(skill);
        if (skill == BasicSkills::FLESH_HOOK) return hook;
        return grapple;
    }
};

TEST_F(HookSkillTest, AnEmptyThrowWindsUpFliesTenUnitsAtSpeedTwentyAndComesBack) {
    Use(BasicSkills::FLESH_HOOK);
    Throw();
    EXPECT_TRUE(skills->skillIsCooldown) << "the throw starts the cooldown";
    EXPECT_FALSE(movement->enabled()) << "the player stands while the hook is out";
    EXPECT_TRUE(stickButtonFace->activeSelf());
    EXPECT_FALSE(skillStickUi->activeSelf());
    EXPECT_FALSE(hook->hookModel->activeSelf()) << "still winding up";

    const auto windUp = SecondsUntil([&] { return hook->isHooking; }, 1.0f);
    ASSERT_TRUE(windUp);
    // Throw has already run one frame after the release, and the change is noticed only at the end
    // of a frame, so the measured time can be off by a frame or two.
    EXPECT_NEAR(*windUp, 0.3, 2 * testing_support::kFrame);
    EXPECT_TRUE(hook->hookModel->activeSelf());
    EXPECT_TRUE(hook->chainHookModel->activeSelf());
    EXPECT_TRUE(hook->hookTriggerCol->enabled());

    const auto flight = SecondsUntil([&] { return hook->isPullingHook; }, 2.0f);
    ASSERT_TRUE(flight);
    // Ten units at 20 units a second take 0.5 s.
    EXPECT_NEAR(*flight, 0.5, 2 * testing_support::kFrame);
    EXPECT_NEAR(HookAhead(*hook), kRange, 0.2f);
    EXPECT_NEAR(hook->chainHookModel->transform().localScale.z, kRange, 0.4f) << "the chain stretched with the hook";
    EXPECT_TRUE(log.Contains("HOok reach max range, pull now"));
    // The trigger is needed only on the way out; with it off, the returning hook raises no new
    // contacts.
    EXPECT_FALSE(hook->hookTriggerCol->enabled());

    const auto back = SecondsUntil([&] { return !hook->IsThrowing(); }, 2.0f);
    ASSERT_TRUE(back);
    // The way back covers the same 10 units in the same time, so the hook returns at the speed it
    // flew out.
    EXPECT_NEAR(*back, 0.5, 2 * testing_support::kFrame);
    EXPECT_TRUE(movement->enabled());
    EXPECT_FALSE(hook->hookModel->activeSelf());
    EXPECT_NEAR(HookAhead(*hook), 0.0f, 1e-3f) << "the hook is at its rest point";

    // The 3 s cooldown ends: the stick is back in place of its button face.
    RunFor(2.0f);
    // The cooldown began at the throw. Wind-up, flight and return took about 1.3 s of it, so the 2
    // s just run bring the total to about 3.3 s.
    EXPECT_FALSE(skills->skillIsCooldown);
    EXPECT_FALSE(stickButtonFace->activeSelf());
    EXPECT_TRUE(skillStickUi->activeSelf());
}

TEST_F(HookSkillTest, EachHookPlaysItsThrowPullAndFinishStatesOnThePlayer) {
    struct Case {
        BasicSkills skill;
        game::BaseHookSkill* hookSkill;
    };
    for (const Case c : {Case{BasicSkills::FLESH_HOOK, hook}, Case{BasicSkills::GRAPPLING_HOOK, grapple}}) {
        SCOPED_TRACE(static_cast<int>(c.skill));
        Use(c.skill);
        Throw();
        EXPECT_EQ(animator->currentStateName(), "Start Hook");
        EXPECT_FLOAT_EQ(animator->lastFadeSeconds(), 0.1f);
        // No crate is placed, so both hooks turn back at the range end and reach the pull state
        // without a catch.
        ASSERT_TRUE(RunUntil([&] { return c.hookSkill->isPullingHook; }, 2.0f));
        EXPECT_EQ(animator->currentStateName(), "Pull Hook");
        EXPECT_FLOAT_EQ(animator->lastFadeSeconds(), 0.1f);
        ASSERT_TRUE(RunUntil([&] { return !c.hookSkill->IsThrowing(); }, 2.0f));
        EXPECT_EQ(animator->currentStateName(), "Finish Hook");
        EXPECT_FLOAT_EQ(animator->lastFadeSeconds(), 0.05f);
        RunFor(5.0f);  // past the cooldown
    }
}

TEST_F(HookSkillTest, AReleaseOverTheCancelAreaThrowsNothingAndTheNextReleaseThrows) {
    Use(BasicSkills::FLESH_HOOK);
    // Sets the flag by hand, as if the finger were over the cancel area. The release uses it up,
    // which is why the second Throw goes through without another call.
    stickSkill->IsHoveringCancel(true);
    Throw();
    EXPECT_FALSE(stickSkill->isHoveringCancel);
    EXPECT_FALSE(skills->skillIsCooldown);
    EXPECT_TRUE(movement->enabled());
    // Longer than the 0.3 s wind-up, so a throw that had started unnoticed would be on its way out
    // by now.
    RunFor(0.5f);
    EXPECT_FALSE(hook->IsThrowing());

    Throw();
    EXPECT_TRUE(skills->skillIsCooldown);
    EXPECT_TRUE(hook->IsThrowing());
}

TEST_F(HookSkillTest, TheFleshHookDragsTheFirstObjectItTouchesBackAndIgnoresTheOneBehind) {
    Use(BasicSkills::FLESH_HOOK);
    // Its front face is 3.5 units ahead and that of the far crate 5.5, so the hook reaches this
    // one first and has to stop there.
    game::HookableTag* near = Crate("NearCrate", 4.0f);
    Crate("FarCrate", 6.0f);
    // A turn of its own makes the last rotation check meaningful: a crate left with the hook's
    // rotation would not read 90 degrees.
    near->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Throw();
    ASSERT_TRUE(RunUntil([&] { return hook->isPullingHook; }, 2.0f));
    EXPECT_EQ(hooked, (std::vector<std::string>{"NearCrate"}));
    EXPECT_EQ(hook->currentHookedObj.Get(), near);
    EXPECT_LT(HookAhead(*hook), 4.0f) << "caught well before the range end";
    EXPECT_TRUE(log.Contains("Hook hit: NearCrate pull now"));

    // At 20 units a second the hook moves about 2 units in this time, so a crate that had stayed
    // put would be well away from it.
    RunFor(0.1f);
    EXPECT_NEAR(glm::distance(near->transform().position(), hook->hookModel->transform().position()), 0.0f, 1e-3f)
        << "the crate rides the hook";

    ASSERT_TRUE(RunUntil([&] { return !hook->IsThrowing(); }, 2.0f));
    EXPECT_EQ(arrived, (std::vector<std::string>{"NearCrate"}));
    EXPECT_EQ(hooked.size(), 1u) << "the crate behind was never hooked";
    EXPECT_LT(near->transform().position().z - Position().z, 0.6f) << "the crate came within a frame of the rest point";
    EXPECT_NEAR(near->transform().eulerAngles().y, 90.0f, 1e-2f) << "its rotation given back";
    EXPECT_EQ(hook->currentHookedObj.Get(), nullptr);
}

TEST_F(HookSkillTest, AnObjectThatCannotBeHookedReportsTheHitAndTheHookComesBackEmpty) {
    for (const auto skill : {BasicSkills::FLESH_HOOK, BasicSkills::GRAPPLING_HOOK}) {
        SCOPED_TRACE(static_cast<int>(skill));
        game::BaseHookSkill* thrown = TakeAfresh(skill);
        game::HookableTag* post = Crate("Post", 4.0f);
        // The hit is still reported, but nothing may move: the post must not follow the flesh
        // hook, and the player must not follow the grappling hook.
        post->canBeHooked = false;
        const engine::Vec3 start = Position();
        const engine::Vec3 postAt = post->transform().position();
        Throw();
        ASSERT_TRUE(RunUntil([&] { return thrown->isPullingHook; }, 2.0f));
        EXPECT_EQ(hooked, (std::vector<std::string>{"Post"}));
        EXPECT_LT(HookAhead(*thrown), 4.0f) << "bounced off the post";
        ASSERT_TRUE(RunUntil([&] { return !thrown->IsThrowing(); }, 2.0f));
        EXPECT_TRUE(arrived.empty());
        EXPECT_NEAR(glm::distance(post->transform().position(), postAt), 0.0f, 1e-4f);
        EXPECT_LT(Flat(Position(), start), 0.05f) << "the player stayed";
        // Removed at once, so that it does not stand in the line of the next round's throw.
        engine::DestroyImmediate(&post->gameObject());
        RunFor(5.0f);  // past the cooldown
    }
}

// The hook bounces off a post; its trigger then reports a crate beside the way back.
TEST_F(HookSkillTest, AHookThatBouncedCatchesNothingElseOnItsWayBack) {
    for (const auto skill : {BasicSkills::FLESH_HOOK, BasicSkills::GRAPPLING_HOOK}) {
        SCOPED_TRACE(static_cast<int>(skill));
        game::BaseHookSkill* thrown = TakeAfresh(skill);
        game::HookableTag* post = Crate("Post", 4.0f);
        post->canBeHooked = false;
        // At height 3 its underside is at 2.5, while the hook flies at height 1 with a trigger
        // radius of 0.3, so the hook never touches this crate by itself.
        game::HookableTag* crate = Crate("Crate", 2.0f, 3.0f);
        const engine::Vec3 crateAt = crate->transform().position();
        const engine::Vec3 start = Position();
        Throw();
        ASSERT_TRUE(RunUntil([&] { return thrown->isPullingHook; }, 2.0f));
        ASSERT_EQ(hooked, (std::vector<std::string>{"Post"}));
        // Calls the contact handler directly, as if the crate had been touched on the way back.
        // The skill has to refuse the catch itself, even when a contact gets through. Asking for
        // the base type finds the trigger of either hook.
        thrown->hookModel->GetComponent<game::BaseTrigger>()->OnContactStay(*crate->GetComponent<engine::BoxCollider>());
        ASSERT_TRUE(RunUntil([&] { return !thrown->IsThrowing(); }, 3.0f));
        EXPECT_EQ(hooked, (std::vector<std::string>{"Post"}));
        EXPECT_EQ(thrown->currentHookedObj.Get(), nullptr);
        EXPECT_TRUE(arrived.empty());
        EXPECT_NEAR(glm::distance(crate->transform().position(), crateAt), 0.0f, 1e-4f) << "the crate stayed";
        EXPECT_LT(Flat(Position(), start), 0.05f) << "the player stayed";
        engine::DestroyImmediate(&post->gameObject());
        engine::DestroyImmediate(&crate->gameObject());
        RunFor(5.0f);  // past the cooldown
    }
}

TEST_F(HookSkillTest, AHookedHazardHurtsThePlayerOnArrivalUnlessTheCatchWasClearedOnTheWay) {
    struct Case {
        bool clearedOnTheWay;
        int arrivals;
        int hits;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.clearedOnTheWay);
        arrived.clear();
        Use(BasicSkills::FLESH_HOOK);
        game::HookableTag* crate = Crate("SpikedCrate", 4.0f);
        // The damager sits on a child, so the skill has to look below the hooked object to find
        // it.
        auto* spikes = engine::CreateObject("Spikes", &crate->gameObject())->AddComponent<CountingDamager>();
        Throw();
        // Waits for the catch itself, so that there is a reference to clear in the second case.
        ASSERT_TRUE(RunUntil([&] { return hook->currentHookedObj.Get() != nullptr; }, 2.0f));
        // With the catch gone, the throw must still run to its end and free the player, but with
        // no arrival and no damage.
        if (c.clearedOnTheWay) hook->currentHookedObj = nullptr;
        ASSERT_TRUE(RunUntil([&] { return !hook->IsThrowing(); }, 2.0f));
        EXPECT_EQ(static_cast<int>(arrived.size()), c.arrivals);
        EXPECT_EQ(spikes->hits, c.hits);
        EXPECT_TRUE(movement->enabled());
        engine::DestroyImmediate(&crate->gameObject());
        RunFor(5.0f);
    }
}

TEST_F(HookSkillTest, TheGrapplingHookPullsThePlayerAtItsOwnHeightUnderATargetOnALedge) {
    Use(BasicSkills::GRAPPLING_HOOK);
    // A tall post whose top stands on a ledge well above the player; the hook bites its side.
    game::HookableTag* ledge = Crate("LedgePost", 6.0f, 3.0f);
    // Six units tall around a centre 3 units up, the box spans heights 0 to 6, so a hook flying at
    // height 1 strikes its side.
    ledge->GetComponent<engine::BoxCollider>()->size = {1.0f, 6.0f, 1.0f};
    auto* hurt = engine::CreateObject("Thorns", &ledge->gameObject())->AddComponent<CountingDamager>();
    const float startHeight = Position().y;
    Throw();
    ASSERT_TRUE(RunUntil([&] { return grapple->currentHookedObj.Get() != nullptr; }, 2.0f));
    // If the hook stayed in the player's hierarchy, it would be carried along as the player is
    // pulled towards it.
    EXPECT_EQ(grapple->hookModel->transform().parent(), nullptr) << "the hook stays where it bit";
    // The target takes the player's own height and not that of the hook or the post, so the pull
    // is level and ends beside the post.
    EXPECT_NEAR(grapple->grappleTarget.y, startHeight, 1e-4f);

    RunFor(0.1f);
    EXPECT_FALSE(controller->enabled()) << "the body flies without its controller";
    ASSERT_TRUE(RunUntil([&] { return !grapple->IsThrowing(); }, 3.0f));
    EXPECT_EQ(arrived, (std::vector<std::string>{"LedgePost"}));
    EXPECT_EQ(hurt->hits, 1);
    EXPECT_NEAR(Position().y, startHeight, 1e-3f);
    EXPECT_NEAR(Position().z, grapple->grappleTarget.z, 0.1f);
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(movement->enabled());
    // Back under the skill's visuals, so that the next throw moves with the player again.
    EXPECT_EQ(grapple->hookModel->transform().parent(), &grapple->skillParent->transform());
    EXPECT_FALSE(grapple->hookModel->activeSelf());
}

TEST_F(HookSkillTest, SwitchingTheSkillAwayMidThrowFinishesTheThrow) {
    // Switched away while winding up, flying out and pulling back.
    for (const float after : {0.1f, 0.5f, 1.0f}) {
        SCOPED_TRACE(after);
        Use(BasicSkills::FLESH_HOOK);
        Throw();
        // With a 0.3 s wind-up and 0.5 s each way, 0.1 s falls in the wind-up, 0.5 s in the flight
        // out, and 1.0 s in the pull, which lasts from about 0.8 s to 1.3 s.
        RunFor(after);
        ASSERT_TRUE(hook->IsThrowing());
        skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::BOINK)]);
        // No frame has run since the switch, so the throw has to be wound up completely within
        // ActivateSkill.
        EXPECT_FALSE(hook->IsThrowing());
        EXPECT_TRUE(movement->enabled()) << "the player can move again";
        EXPECT_FALSE(hook->hookModel->activeSelf());
        EXPECT_FALSE(hook->hookTriggerCol->enabled());
        RunFor(1.0f);
        EXPECT_FALSE(hook->isHooking) << "a stopped wind-up never throws";
        EXPECT_TRUE(movement->enabled());
        // Brings the time since the throw to at least 4.1 s, past the 3 s cooldown, so that the
        // next round can throw.
        RunFor(3.0f);
    }
}

TEST_F(HookSkillTest, AReleaseDuringAThrowOrByADeadPlayerIsIgnored) {
    Use(BasicSkills::FLESH_HOOK);
    Throw();
    RunFor(0.5f);
    // About 0.2 s of the flight is over, so the hook is near 4 units out and still moving away
    // while the second Throw runs its four frames.
    const float ahead = HookAhead(*hook);
    // With the flag cleared, only the running throw can turn the release away, and a flag that
    // stays false shows that no new throw began.
    skills->skillIsCooldown = false;  // as if the cooldown were shorter than the throw
    Throw();
    EXPECT_FALSE(skills->skillIsCooldown) << "no second throw";
    EXPECT_GT(HookAhead(*hook), ahead) << "the first throw flies on";
    ASSERT_TRUE(RunUntil([&] { return !hook->IsThrowing(); }, 2.0f));
    EXPECT_TRUE(movement->enabled());

    RunFor(3.0f);
    // Sets only the flag, without a kill, so nothing but the check for a dead player can stop this
    // throw.
    healthPart->isDead = true;
    Throw();
    EXPECT_FALSE(hook->IsThrowing());
    EXPECT_FALSE(skills->skillIsCooldown);
}

TEST_F(HookSkillTest, AThrowWhoseWindUpCannotStartLeavesThePlayerFreeToMove) {
    Use(BasicSkills::FLESH_HOOK);
    player->SetActive(false);  // routines are refused on a switched-off object
    // Called on the skill itself, past the stick and the holder. Without a wind-up no later phase
    // comes to release the player, so a movement lock left behind here would stay for good.
    hook->PerformSkill();
    EXPECT_FALSE(hook->IsThrowing());
    EXPECT_TRUE(movement->enabled());
}

TEST_F(HookSkillTest, TheChainLineRunsFromTheRestPointToTheFlyingHook) {
    engine::GameObject* chainObject = engine::CreateObject("ChainLine", player);
    auto* line = chainObject->AddComponent<engine::LineRenderer>();
    auto* chain = chainObject->AddComponent<game::HookChain>();
    chain->point1 = hook->defaultHookPos;
    chain->point2 = hook->hookModel;
    // No frame has run yet, so the line must get its two points as soon as the chain component is
    // added.
    EXPECT_EQ(line->positionCount(), 2);
    Use(BasicSkills::FLESH_HOOK);
    Throw();
    RunFor(0.6f);
    EXPECT_EQ(line->GetPosition(0), hook->defaultHookPos->transform().position());
    // Compared exactly, so the line has to be updated after the hook has moved in the same frame;
    // an end read earlier would trail by one frame of flight.
    EXPECT_EQ(line->GetPosition(1), hook->hookModel->transform().position());
    // At 0.6 s the hook is about 0.3 s into its flight and some 6 units ahead, so 2 units leave
    // ample room.
    EXPECT_GT(line->GetPosition(1).z - line->GetPosition(0).z, 2.0f);
}

}  // namespace
