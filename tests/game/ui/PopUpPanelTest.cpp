// An animated pop-up panel closes through its animator and switches itself off at the end.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "game/ui/PopUpUITag.h"
#include "support/WorldFixture.h"

namespace {

using game::PopUpUITag;

// The panel's state machine as content makes it: the closing clip ends with DisableObject.
const engine::AnimatorController* PanelController() {
    engine::AnimatorController c("Test Pop Up Panel", PopUpUITag::kPopUpIn);
    c.AddState(PopUpUITag::kPopUpIn, "in", 0.25f);
    c.AddState(PopUpUITag::kPopUpOut, "out", 0.5f)
        .AddEvent(engine::ClipEvent(1.0f, PopUpUITag::kDisableObjectEvent));
    return engine::AnimatorControllers::Register(std::move(c));
}

class PopUpPanelTest : public testing_support::WorldFixture {
protected:
    PopUpPanelTest() {
        panel = engine::CreateObject("ShopPanel");
        panel->SetActive(false);
        panel->AddComponent<engine::Animator>()->SetController(PanelController());
        tag = panel->AddComponent<PopUpUITag>();
    }
    engine::Animator& animator() { return *tag->animator; }

    engine::GameObject* panel = nullptr;
    PopUpUITag* tag = nullptr;
};

TEST_F(PopUpPanelTest, ClosingPlaysPopUpOutAndTheEndOfItsClipSwitchesThePanelOff) {
    panel->SetActive(true);
    ASSERT_NE(tag->animator.Get(), nullptr) << "found on its own object at creation";
    Frame();
    EXPECT_EQ(animator().currentStateName(), PopUpUITag::kPopUpIn);

    tag->ClosePopUp();
    EXPECT_EQ(animator().currentStateName(), PopUpUITag::kPopUpOut);
    const double closed = engine::Time::time;
    ASSERT_TRUE(RunUntil([&] { return !panel->activeSelf(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time - closed, 0.5, 1.5 / 60.0) << "at the end of the closing clip, not before";

    // Opened again, it pops up afresh and can close again.
    panel->SetActive(true);
    EXPECT_EQ(animator().currentStateName(), PopUpUITag::kPopUpIn);
    Frame(30);
    EXPECT_TRUE(panel->activeSelf()) << "the opening clip does not close it";
    tag->ClosePopUp();
    tag->ClosePopUp();  // a double tap starts the clip over
    RunFor(1.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PopUpPanelTest, WithoutAnAnimatorClosingOnlyLogs) {
    engine::GameObject* bare = engine::CreateObject("BarePanel");
    auto* bareTag = bare->AddComponent<PopUpUITag>();
    bareTag->ClosePopUp();
    Frame(60);
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_TRUE(log.Contains("no animator to close with"));
}

}  // namespace
