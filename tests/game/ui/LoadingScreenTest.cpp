// The loading screen: progress of a real switch, the tip choice and the tip cycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneOperation.h"
#include "engine/localization/Localization.h"
#include "engine/support/Format.h"
#include "engine/support/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ProgressFixture.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/LoadingScreenUI.h"
#include "game/ui/LoadingTextUI.h"
#include "game/ui/UIManager.h"
#include "support/WorldFixture.h"

namespace {

using game::LoadingScreenUI;
using game::UIManager;

// --- progress across a switch ---

class LoadingProgressTest : public core_testing::ProgressFixture {
protected:
    LoadingProgressTest() {
        MakeManagers();
        ui = game::BuildGlobalUi();  // hooks itself in place of the stand-in screens
        screen = ui->loadingScreenUi->GetComponent<LoadingScreenUI>();
        StartAndSettle();
    }

    struct Shown {
        std::string text;
        float bar;
    };
    // Steps through the switch; what the screen showed on each frame it was on.
    std::vector<Shown> Watch() {
        std::vector<Shown> seen;
        // The limit of 600 frames ends the loop if a switch never finishes; the caller's check of
        // IsSwitchingScene then reports it instead of the test hanging.
        for (int i = 0; i < 600 && gm->IsSwitchingScene(); ++i) {
            Frame();
            // Looked at after the frame, so the frame that hides the screen adds nothing and the
            // last entry is what the player saw last.
            if (ui->loadingScreenUi->activeSelf())
                seen.push_back({screen->loadingProgressText->text, screen->loadingSlider->value()});
        }
        return seen;
    }

    UIManager* ui = nullptr;
    LoadingScreenUI* screen = nullptr;
};

TEST_F(LoadingProgressTest, ProgressFollowsBothOperationsOfTheSwitch) {
    gm->SwitchScene(core_testing::kMenuScene);
    ASSERT_TRUE(ui->loadingScreenUi->activeSelf()) << "the switch shows the real loading screen";
    EXPECT_EQ(screens->loadingShows, 0);
    std::vector<Shown> first = Watch();
    EXPECT_FALSE(gm->IsSwitchingScene());
    EXPECT_FALSE(ui->loadingScreenUi->activeSelf());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().text, "50%") << "nothing to unload: the load alone is half the bar";

    gm->SwitchScene(core_testing::kLevelScene);
    std::vector<Shown> second = Watch();
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().text, "100%");
    EXPECT_FLOAT_EQ(second.back().bar, 100.0f);
    bool sawBetween = false;
    float last = 0.0f;
    for (const Shown& s : second) {
        EXPECT_EQ(s.text, engine::Format("{0:F0}%", s.bar));
        EXPECT_GE(s.bar, last) << "the bar never goes back within a switch";
        last = s.bar;
        // Either the exact half or anything strictly between 50 and 100 counts. A bar that jumped
        // from below 50 straight to 100 fails. Comparing with == works because a finished load
        // gives exactly 50 in a float.
        sawBetween = sawBetween || (s.bar > 50.0f && s.bar < 100.0f) || s.bar == 50.0f;
    }
    EXPECT_TRUE(sawBetween) << "the bar stood at the load's half before the unload finished";
}

TEST_F(LoadingProgressTest, EachOperationIsHalfTheBarAndAMissingOneCountsAsNothing) {
    struct Case {
        float load;    // below 0: no operation
        float unload;  // below 0: no operation
        const char* text;
        float bar;
    };
    // Each bar is (load + unload) / 2 * 100, with a missing operation taken as 0. So 1.0 and 0.5
    // give 75, and 0.333 alone gives 16.65, which the text rounds to 17%.
    const Case cases[] = {
        {0.5f, -1.0f, "25%", 25.0f}, {-1.0f, -1.0f, "0%", 0.0f},    {-1.0f, 0.5f, "25%", 25.0f},
        {1.0f, 0.5f, "75%", 75.0f},  {0.333f, -1.0f, "17%", 16.65f}, {1.0f, 1.0f, "100%", 100.0f},
    };
    const auto operation = [](float progress) -> engine::SceneOp {
        if (progress < 0.0f) return nullptr;
        auto op = std::make_shared<engine::SceneOperation>();
        op->progress = progress;
        return op;
    };
    // No switch runs in this test. The screen is turned on by hand so that it updates each frame,
    // and the two operations are written straight into the manager's fields that it reads.
    ui->loadingScreenUi->SetActive(true);
    for (const Case& c : cases) {
        gm->loadSceneAsyncOperationSwitchScene = operation(c.load);
        gm->unloadSceneAsyncOperationSwitchScene = operation(c.unload);
        Frame();
        EXPECT_EQ(screen->loadingProgressText->text, c.text) << c.load << " / " << c.unload;
        EXPECT_NEAR(screen->loadingSlider->value(), c.bar, 1e-3f) << c.load << " / " << c.unload;
    }
}

// --- tips ---

class LoadingTipsTest : public testing_support::WorldFixture {
protected:
    LoadingTipsTest() {
        auto* loc = world().AddSystem(std::make_unique<engine::Localization>());
        // Both languages get the same texts, so the results do not depend on which locale is
        // selected.
        for (const char* code : {"en", "id"}) {
            loc->SetEntry(code, "Tips", "a", "Tip A");
            loc->SetEntry(code, "Tips", "b", "Tip B");
            loc->SetEntry(code, "Tips", "c", "Tip C");
            // A second key with the text of "a": it shows that the choice compares texts and not
            // keys.
            loc->SetEntry(code, "Tips", "a_again", "Tip A");
        }
        ui = game::BuildGlobalUi();
        screen = ui->loadingScreenUi->GetComponent<LoadingScreenUI>();
        screen->locTableAndKeys.locTable = "Tips";
        screen->fadeLoadingTipsDuration = 0.5f;
        screen->changeLoadingTipsDuration = 1.0f;
        // A fixed seed makes the picks the same on every run.
        engine::Random::Seed(7);
    }

    // Number of times the tip text changed while stepping `seconds`.
    int CountTipChanges(float seconds) {
        int changes = 0;
        std::string last = screen->loadingTipsText->text;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (screen->loadingTipsText->text != last) ++changes;
            last = screen->loadingTipsText->text;
        }
        return changes;
    }

    UIManager* ui = nullptr;
    LoadingScreenUI* screen = nullptr;
};

TEST_F(LoadingTipsTest, TheChoiceNeverRepeatsATipAndStopsWhenThereIsNoOther) {
    screen->locTableAndKeys.locKeys = {"a", "b", "c"};
    std::string previous = screen->GetLoadingTips();
    // With three tips, a choice that ignored the previous one would repeat about one time in
    // three, so 60 picks in a row without a repeat do not come from luck.
    for (int i = 0; i < 60; ++i) {
        const std::string next = screen->GetLoadingTips();
        ASSERT_NE(next, previous) << "pick " << i;
        previous = next;
    }

    // Below two distinct texts the choice must end (it used to search forever).
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"one key", {"b"}, "Tip B"},
        {"two keys, one text", {"a", "a_again"}, "Tip A"},
        {"two failing keys", {"missing1", "missing2"}, ""},
        {"no key", {}, ""},
    };
    for (const Case& c : cases) {
        // No case can produce "Tip C", so the first pick always differs from the previous text.
        // The second pick then meets its own result as the previous one and has to return it
        // again.
        screen->currentLoadingTipsString = "Tip C";
        screen->locTableAndKeys.locKeys = c.keys;
        EXPECT_EQ(screen->GetLoadingTips(), c.expected) << c.name << ": first pick";
        EXPECT_EQ(screen->GetLoadingTips(), c.expected) << c.name << ": second pick";
    }
    EXPECT_TRUE(log.Contains("no loading tips"));
}

TEST_F(LoadingTipsTest, SwitchingTheScreenOffAndOnAgainRunsOneTipCycle) {
    screen->locTableAndKeys.locKeys = {"a", "b", "c"};
    // One cycle: 0.5 s fade out, new tip, 0.5 s fade in, 1 s shown: a new tip every 2 s.
    ui->SetLoadingScreenVisible(true);
    EXPECT_EQ(CountTipChanges(4.75f), 3) << "tips at 0.5 s, 2.5 s and 4.5 s";

    // Off during the fade-in of the third tip (its tween runs on unbound), on again before it ends.
    ui->SetLoadingScreenVisible(false);
    Frame();
    ui->SetLoadingScreenVisible(true);
    // The new cycle changes the tip at 0.5, 2.5, 4.5, 6.5 and 8.5 s, and the next change would
    // come at 10.5 s. An old cycle still running would add its own changes to these five.
    EXPECT_EQ(CountTipChanges(9.25f), 5) << "a new cycle starts with a fade-out; the old one must not run beside it";

    // Off for good: the cycle ends at its next wait.
    ui->SetLoadingScreenVisible(false);
    // One more change is allowed for a cycle that is already inside a wait. A cycle that kept
    // running would make three in these 6 s.
    EXPECT_LE(CountTipChanges(6.0f), 1);
}

// The tip fades out and in at an even pace: halfway through each fade it is half seen.
TEST_F(LoadingTipsTest, TheTipIsHalfSeenHalfwayThroughEachFade) {
    screen->locTableAndKeys.locKeys = {"a", "b", "c"};
    engine::CanvasGroup* group = screen->loadingTipsCanvasGroup.Get();
    ASSERT_NE(group, nullptr);
    // Starts fully visible, so that the first fade has the whole way from 1 to 0 to go.
    group->alpha = 1.0f;
    ui->SetLoadingScreenVisible(true);
    RunFor(0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f) << "halfway out";
    RunFor(0.25f);
    EXPECT_NEAR(group->alpha, 0.0f, 0.02f);
    RunFor(0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f) << "halfway in";
    // A little longer than the 0.25 s left, so the fade is surely over and the exact comparison
    // with 1 holds. It is still well inside the 1 s for which the tip is shown.
    RunFor(0.3f);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(LoadingTipsTest, LoadingLabelCyclesItsDotsAndLeavesTheBareText) {
    engine::GameObject* go = engine::CreateObject("MemuatLabel");
    // Kept off until the text is set, so the component first runs with "Memuat" as its bare text.
    go->SetActive(false);
    auto* label = go->AddComponent<engine::Text>();
    label->text = "Memuat";
    go->AddComponent<game::LoadingTextUI>();
    go->SetActive(true);
    std::vector<std::string> seen{label->text};
    // Each step of 0.25 s moves on one stage, and the fourth returns from three dots to none. With
    // the text taken at the start, that makes five entries.
    for (int i = 0; i < 4; ++i) {
        RunFor(0.25f);
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Memuat", "Memuat.", "Memuat..", "Memuat...", "Memuat"}));
    // Half a second is two stages, so the label is showing dots when it is switched off. The bare
    // text must be put back by the switching off itself, as no frame follows.
    RunFor(0.5f);
    go->SetActive(false);
    EXPECT_EQ(label->text, "Memuat");
}

}  // namespace
