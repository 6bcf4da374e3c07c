/*
 * Runs tweens frame by frame in a test world and checks where the tweened value stands and when
 * completion callbacks fire. A Tween call starts a tween and returns a handle, chained setters
 * shape it before the first frame, and Frame then lets the world's TweenSystem advance it. The
 * frame counts rest on 60 frames to the second, so Frame(30) is half a second. Most tests use the
 * fixture's single mover and its completion counter, so a test that starts several tweens resets
 * position or counter in between.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

class TweenTest : public testing_support::WorldFixture {
protected:
    // These initializers run after the base fixture is constructed and in the order declared, so
    // mover has to stay above t, which refers to its transform.
    GameObject* mover = CreateObject("mover");
    Transform& t = mover->transform();
    int completions = 0;

    // The completion lambda holds this, so it counts into the fixture. The handle is returned for
    // a test to add a delay, loops or another time source before any frame has run.
    TweenHandle MoveX(float to, float seconds) {
        return Tween::Move(t, {to, 0.0f, 0.0f}, seconds).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    }
    float x() const { return t.localPosition.x; }
};

TEST_F(TweenTest, LinearMoveAdvancesWithGameTimeAndCompletesOnceAtItsEnd) {
    MoveX(6.0f, 1.0f);
    Frame(30);
    EXPECT_NEAR(x(), 3.0f, kEps);
    // 59 frames in all, one short of the full second, so completion must not have come yet.
    Frame(29);
    EXPECT_EQ(completions, 0);
    Frame(1);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    EXPECT_EQ(completions, 1);
    Frame(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world().GetSystem<TweenSystem>()->ActiveCount(), 0u);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number up to kLastEase; an ease added behind that constant would go
    // untested.
    for (int i = 0; i <= static_cast<int>(kLastEase); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Compared exactly, since a tween that ends on a curve value slightly off 1 would miss its
        // target.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "ease " << i;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "ease " << i << " clamps below";
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "ease " << i << " clamps above";
    }
    // InQuad is the square, 0.5 * 0.5 = 0.25, and OutQuad its mirror image, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "Back overshoots";
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, EaseShapesTheWayAndTheDefaultIsLinear) {
    Tween::Move(t, {4.0f, 0.0f, 0.0f}, 1.0f);
    Frame(30);
    EXPECT_NEAR(x(), 4.0f * 0.5f, kEps);
    // The fade writes into this local over a whole second, and it is killed below after a quarter
    // of that, while the variable still exists.
    float alpha = 0.0f;
    Tween::Fade(*mover, alpha, 1.0f, 1.0f);
    Frame(15);
    EXPECT_NEAR(alpha, 0.25f, kEps) << "a fade that names no curve is linear too";
    Tween::KillTweensOf(*mover);
    // The first move has a quarter of a second left and would write to the same position as the
    // next one.
    Tween::KillTweensOf(t);
    t.localPosition = kVecZero;
    Tween::Move(t, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::InQuad);
    Frame(30);
    EXPECT_NEAR(x(), 4.0f * 0.25f, kEps);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartIsReadWhenTheDelayEnds) {
    MoveX(6.0f, 0.5f).SetDelay(0.5f);
    Frame(15);
    EXPECT_EQ(x(), 0.0f);
    t.localPosition.x = 2.0f;  // moved during the delay: the tween starts from here
    // These 30 frames use up the last 15 of the delay and then half of the move. Half way from 2
    // to 6 is 4; a start read when the tween was created would give 3.
    Frame(30);
    EXPECT_NEAR(x(), 4.0f, kEps);
    EXPECT_EQ(completions, 0);
    Frame(15);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndCompleteOnlyAfterTheLast) {
    MoveX(4.0f, 0.5f).SetLoops(2, LoopType::Restart);
    Frame(15);
    EXPECT_NEAR(x(), 2.0f, kEps);
    // 0.75 s in all, which is half way through the second loop and so at 2 again.
    Frame(30);
    EXPECT_NEAR(x(), 2.0f, kEps) << "second loop restarts from the start";
    EXPECT_EQ(completions, 0);
    Frame(15);
    EXPECT_FLOAT_EQ(x(), 4.0f);
    EXPECT_EQ(completions, 1);

    completions = 0;
    t.localPosition = kVecZero;
    MoveX(4.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Frame(39);  // 0.65 s: 0.15 s into the way back
    // 0.15 s of a 0.5 s way back is 0.3 of it, which leaves x at 4 * 0.7 = 2.8.
    EXPECT_NEAR(x(), 4.0f * (1.0f - 0.3f), 0.01f);
    Frame(21);
    EXPECT_FLOAT_EQ(x(), 0.0f) << "an even yoyo ends where it began";
    EXPECT_EQ(completions, 1);

    completions = 0;
    // A loop count of -1 repeats without end; the 5 seconds below cover ten loops with no
    // completion.
    TweenHandle forever = MoveX(4.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    RunFor(5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneWaits) {
    GameObject* other = CreateObject("other");
    int scaledDone = 0;
    // SetUpdate(true) puts this tween on unscaled time, while the one below stays on game time.
    MoveX(6.0f, 1.0f).SetUpdate(true);
    Tween::Move(other->transform(), {6.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++scaledDone; });
    Time::timeScale = 0.0f;
    Frame(60);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->transform().localPosition.x, 0.0f);
    EXPECT_EQ(scaledDone, 0);
    Time::timeScale = 1.0f;
    // The waiting tween needs its full second now, as nothing was added up for it while the scale
    // was 0.
    Frame(60);
    EXPECT_EQ(scaledDone, 1);
}

TEST_F(TweenTest, KillStopsWithoutCompletionUnlessAskedToComplete) {
    TweenHandle h = MoveX(6.0f, 1.0f);
    Frame(30);
    h.Kill();
    const float stoppedAt = x();
    Frame(60);
    EXPECT_EQ(x(), stoppedAt);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // an ended tween ignores further calls
    EXPECT_EQ(completions, 0);

    TweenHandle done = MoveX(-2.0f, 1.0f);
    // No frame has run since the start, so both the jump and the callback must come from this call
    // itself.
    done.Kill(true);
    EXPECT_FLOAT_EQ(x(), -2.0f) << "a completing kill jumps to the end inside the call";
    EXPECT_EQ(completions, 1);

    // A second move of the same transform does not replace the first, so the kill finds two.
    MoveX(5.0f, 1.0f);
    MoveX(5.0f, 2.0f);
    EXPECT_EQ(Tween::KillTweensOf(t), 2);
    // Long enough for the slower move to have ended; the count stays at the 1 from the completing
    // kill above.
    Frame(120);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    TweenHandle h = MoveX(6.0f, 1.0f);
    GameObject* groupObject = CreateObject("panel");
    auto* group = groupObject->AddComponent<CanvasGroup>();
    int fadeDone = 0;
    Tween::Fade(*group, 0.0f, 1.0f).OnComplete([&] { ++fadeDone; });
    GameObject* holder = CreateObject("holder");
    int valueDone = 0, valueCalls = 0;
    // This tween has no value of its own to write to; the holder only ties its life to an object.
    Tween::Value(*holder, 0.0f, 1.0f, 1.0f, [&](float) { ++valueCalls; }).OnComplete([&] { ++valueDone; });
    Frame(30);
    Destroy(mover);
    Destroy(groupObject);
    Destroy(holder);
    // Read before another frame runs, so the frame that carries out the destruction may not call
    // the setter either.
    const int callsBefore = valueCalls;
    Frame(60);
    EXPECT_EQ(completions + fadeDone + valueDone, 0);
    EXPECT_EQ(valueCalls, callsBefore) << "no writes once the destruction is under way";
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(world().GetSystem<TweenSystem>()->ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroLengthTweenOnAnObjectDestroyedInTheSameFrameNeverCompletes) {
    GameObject* child = CreateObject("child", mover);
    int done = 0;
    // The tween's target is the child, but Destroy is called on the parent alone, so the tween has
    // to notice a destruction coming from further up. With no length, it would otherwise complete
    // in the very next update.
    Tween::Scale(child->transform(), kVecOne * 2.0f, 0.0f).OnComplete([&] { ++done; });
    Destroy(mover);  // the parent goes, and its child with it, at the end of the next frame
    Frame(2);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnTheNextUpdateNotInsideTheCall) {
    MoveX(3.0f, 0.0f);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_FLOAT_EQ(x(), 3.0f);
    EXPECT_EQ(completions, 1);

    // also at time scale 0, for a game-time tween
    Time::timeScale = 0.0f;
    // Game time stands still here, so completion cannot depend on time having passed: a tween
    // without length is already at its end.
    MoveX(1.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(x(), 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, TweenOnInactiveTargetKeepsRunning) {
    // Inactive is not destroyed: the tween goes on writing to the transform and completes as
    // usual.
    mover->SetActive(false);
    MoveX(6.0f, 0.5f);
    Frame(30);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenStartedByACompletionFirstMovesOnTheNextFrame) {
    int second = 0;
    // Both tweens have zero length, so the inner one would complete at once if the running update
    // picked it up. The count of 0 after the first frame shows that it waits for the next.
    Tween::Value(0.0f, 1.0f, 0.0f, [](float) {}).OnComplete([&] {
        Tween::Value(0.0f, 1.0f, 0.0f, [](float) {}).OnComplete([&] { ++second; });
    });
    Frame();
    EXPECT_EQ(second, 0);
    Frame();
    EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndOtherTweensGoOn) {
    Tween::Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([] { throw std::runtime_error("boom"); });
    int setterCalls = 0;
    // The setter throws on its first call. That ends the tween, so its OnComplete must not add to
    // the counter it shares with the move below.
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float) {
        ++setterCalls;
        throw std::runtime_error("bad setter");
    }).OnComplete([this] { ++completions; });
    MoveX(6.0f, 0.5f);
    Frame(60);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(log.Count("bad setter"), 1) << "a throwing setter ends its tween";
    EXPECT_EQ(setterCalls, 1);
    EXPECT_EQ(completions, 1) << "only the move completed";
    EXPECT_FLOAT_EQ(x(), 6.0f);
}

TEST_F(TweenTest, SpeedBasedTweenTakesDistanceOverSpeed) {
    MoveX(6.0f, 3.0f).SetSpeedBased();  // 6 units at 3 per second: 2 s
    Frame(60);
    EXPECT_NEAR(x(), 3.0f, kEps);
    Frame(60);
    EXPECT_EQ(completions, 1);

}

// A speed of zero would make the tween jump to its end (a patrol would teleport): it is refused.
TEST_F(TweenTest, SpeedBasedTweenWithoutASpeedIsRefused) {
    for (const float speed : {0.0f, -2.0f}) {
        SCOPED_TRACE(speed);
        log.Clear();
        t.localPosition = kVecZero;
        // MoveX passes the number on as seconds; SetSpeedBased turns it into a speed, so the
        // refusal can come only at this call.
        const TweenHandle refused = MoveX(6.0f, speed).SetSpeedBased();
        EXPECT_FALSE(refused.IsActive());
        EXPECT_EQ(log.Count("speed-based tween needs a speed above 0; refused"), 1);
        // Calls on a refused handle do nothing: even a completing kill, which jumps a live tween
        // to its end, neither moves t nor runs this callback.
        refused.OnComplete([this] { ++completions; });
        refused.Kill(true);
        Frame(60);
        EXPECT_EQ(x(), 0.0f) << "no move";
        EXPECT_EQ(completions, 0) << "no completion";
    }
}

TEST_F(TweenTest, RotateTakesTheShortestWayAndJumpLandsOnItsTarget) {
    t.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    // From 350 to 10 is 20 degrees through 0, so half way is 0; plain interpolation of the numbers
    // would give 180.
    Tween::LocalRotate(t, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frame(30);
    EXPECT_NEAR(t.localEulerAngles().y, 0.0f, 0.05f) << "through 0, not back through 180";

    GameObject* hopper = CreateObject("hopper");
    // One hop of height 2 within one second, so its top is reached after 30 frames.
    Tween::Jump(hopper->transform(), {4.0f, 0.0f, 0.0f}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frame(30);
    EXPECT_NEAR(hopper->transform().position().y, 2.0f, kEps) << "top of the hop half way";
    Frame(30);
    EXPECT_NEAR(glm::length(hopper->transform().position() - Vec3(4.0f, 0.0f, 0.0f)), 0.0f, kEps);
}

}  // namespace
