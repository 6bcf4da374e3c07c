// The front page: choosing a character, the VIP bar and badges, turning the preview, the
// skin shop overlay, and the page's listeners across menu reloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/menu/MenuFixture.h"

namespace {

using game::InventoryManager;
using menu_testing::MenuFixture;

// The page is tested through real menu loads. gm outlives them and keeps the chosen character, the
// experience and the claims, while the page shows that state and has to attach to gm's events on
// load and detach on unload. Experience added through gm reaches the page by event; after a field
// is written directly, the test calls the page's update method itself. A second fixture adds the
// skin shop, a scene laid over the page, whose loading and unloading take time and are followed
// through skinShopState.
class FrontPageTest : public MenuFixture {};

// A task list that answers the badge's question.
class FakeTaskCheck : public engine::Component, public game::TaskCompletionCheck {
public:
    bool finished = false;
    void OnCreate() override { game::ServiceHook<game::TaskCompletionCheck>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::TaskCompletionCheck>::Clear(this); }
    bool CheckTaskProgression() override { return finished; }
};

TEST_F(FrontPageTest, TheFirstUnlockedCharacterIsChosenAtStartAndALockedOneChangesNothing) {
    OpenMenu();
    // No button was pressed: the page makes this choice by itself when it opens.
    EXPECT_EQ(gm->currentSelectedChar, &characters[0]);
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_Borvik");
    EXPECT_EQ(menu.chars[0]->frameBg->sprite, "frame_selected");
    // The frame of the chosen character reaches 5 units past its place on each side; losing the
    // choice sets all offsets back to 0.
    EXPECT_EQ(menu.chars[0]->frameBgRect->offsetMin(), engine::Vec2(-5.0f, -5.0f));
    EXPECT_EQ(menu.chars[0]->frameBgRect->offsetMax(), engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(menu.chars[0]->charNameText->text, "Borvik");
    EXPECT_EQ(menu.chars[1]->charIcon->sprite, "icon_Jev");
    EXPECT_FALSE(menu.chars[0]->lockIcon->activeSelf());
    EXPECT_TRUE(menu.chars[1]->lockIcon->activeSelf());
    EXPECT_EQ(Popup(), "");

    // A locked character: the locked message, and nothing else moves.
    ASSERT_TRUE(Press(menu.chars[1]));
    EXPECT_EQ(Popup(), InventoryManager::kLockedFallback);
    EXPECT_EQ(gm->currentSelectedChar, &characters[0]);
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_Borvik");
    EXPECT_EQ(menu.chars[1]->frameBg->sprite, "frame");

    // Unlocked later (a checkpoint gives Jev): the next first frame of the page sees it.
    gm->UnlockNewChar(&characters[1], true);
    // The button takes its lock state here, so an unlock that comes after the menu opened is not
    // seen until this runs again.
    menu.chars[1]->Initialize();
    // Cleared so that the selection line checked below has to come from this press.
    log.Clear();
    ASSERT_TRUE(Press(menu.chars[1]));
    EXPECT_EQ(gm->currentSelectedChar, &characters[1]);
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_Jev");
    EXPECT_EQ(menu.model->currentSkinMat, "mat_Jev");
    EXPECT_TRUE(log.Contains("SELECT CHARACTER Jev"));
    EXPECT_EQ(menu.chars[1]->frameBg->sprite, "frame_selected");
    EXPECT_EQ(menu.chars[0]->frameBg->sprite, "frame");
    EXPECT_EQ(menu.chars[0]->frameBgRect->offsetMin(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(menu.chars[0]->frameBgRect->offsetMax(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(FrontPageTest, ALockedFirstButtonShowsTheLockedMessageAtStartAndChoosesNobody) {
    // The row is swapped before OpenMenu, which builds the buttons from it.
    std::swap(row[0], row[1]);  // Jev, locked, comes first
    gm->currentSelectedChar = nullptr;
    OpenMenu();
    // The start treats the first button like a press. If that one is locked the page shows the
    // message and does not go on to look for an unlocked character further along.
    EXPECT_EQ(Popup(), InventoryManager::kLockedFallback);
    EXPECT_EQ(gm->currentSelectedChar, nullptr);
    EXPECT_EQ(menu.model->currentSkinMesh, "");
}

// The range and the progress text are compared only when barShown is true, so the cases with the
// max badge leave them at 0 and null.
struct VipCase {
    const char* name;
    std::vector<std::int64_t> thresholds;  // vipXpNeeded per tier
    std::int64_t level;
    std::int64_t xp;
    bool barShown;
    float min, max;
    const char* progress;
};

TEST_F(FrontPageTest, TheVipBarRunsFromTheCurrentTierToTheNextAndGivesWayToTheMaxBadge) {
    const std::vector<std::int64_t> five{100, 200, 300, 400, 500};
    // The bar starts at the threshold of the tier reached, or at 0 on level 0, and ends at the
    // next one: level 4 of {100, 200, 300, 400, 500} runs from 400 to 500. Once the level equals
    // the number of tiers there is no next one and the max badge takes over, which also covers an
    // empty list at level 0.
    const std::vector<VipCase> cases{
        {"level 0 of 5", five, 0, 40, true, 0.0f, 100.0f, "40 / 100 <sprite name=vip>"},
        {"level 4 of 5", five, 4, 450, true, 400.0f, 500.0f, "450 / 500 <sprite name=vip>"},
        {"level 5 of 5", five, 5, 520, false, 0.0f, 0.0f, nullptr},
        {"no tiers", {}, 0, 0, false, 0.0f, 0.0f, nullptr},
        {"thousands grouped", {2500, 12000}, 1, 4321, true, 2500.0f, 12000.0f, "4,321 / 12,000 <sprite name=vip>"},
    };
    OpenMenu();
    // Made once at full size, because gm keeps pointers into it from one case to the next.
    std::vector<game::VIPLevelSo> tierRecords(5);
    for (const VipCase& c : cases) {
        SCOPED_TRACE(c.name);
        gm->vipLevelSos.clear();
        for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
            tierRecords[i].id = "T" + std::to_string(i);
            tierRecords[i].vipXpNeeded = c.thresholds[i];
            gm->vipLevelSos.push_back(&tierRecords[i]);
        }
        gm->vipLevel = c.level;
        gm->vipXp = c.xp;
        // Level and experience were written directly, so no event refreshed the page and the bar
        // has to be updated by hand.
        menu.page->UpdateVIPBar();
        EXPECT_EQ(menu.vipText->text, "VIP " + std::to_string(c.level));
        EXPECT_EQ(menu.bar->gameObject().activeSelf(), c.barShown);
        EXPECT_EQ(menu.maxBadge->activeSelf(), !c.barShown);
        if (!c.barShown) continue;
        EXPECT_EQ(menu.bar->minValue(), c.min);
        EXPECT_EQ(menu.bar->maxValue(), c.max);
        EXPECT_EQ(menu.bar->value(), static_cast<float>(c.xp));
        EXPECT_EQ(menu.progressText->text, c.progress);
    }
}

TEST_F(FrontPageTest, TheVipBarFollowsExperienceAndTheBadgesShowWhatWaits) {
    OpenMenu();
    EXPECT_FALSE(menu.vipBadge->activeSelf()) << "level 0 has no reward to claim";
    EXPECT_FALSE(menu.treasureBadge->activeSelf());
    // Added through gm, so the page follows by event without a call to UpdateVIPBar. 250 passes
    // the thresholds at 100 and 200, which makes level 2 with 300 as the next goal.
    gm->AddVIPXp(250);  // passes two tiers
    EXPECT_EQ(menu.vipText->text, "VIP 2");
    EXPECT_EQ(menu.progressText->text, "250 / 300 <sprite name=vip>");

    gm->notifNewTreasure = true;
    // The badges are not tied to the fields: each has to be asked to look again after a change.
    menu.page->NotifVIPExcMark();
    menu.page->NotifTreasureExcMark();
    EXPECT_TRUE(menu.vipBadge->activeSelf()) << "tier 2's reward is not claimed";
    EXPECT_TRUE(menu.treasureBadge->activeSelf());
    // tiers[1] is the second tier, the one just reached. Claiming its reward is enough to put the
    // badge out, and this test claims nothing for the first.
    gm->VIPRewardClaims(&tiers[1], false);
    menu.page->NotifVIPExcMark();
    EXPECT_FALSE(menu.vipBadge->activeSelf());
}

TEST_F(FrontPageTest, TheTaskBadgeStaysHiddenWithAnInfoLineUntilATaskListAnswers) {
    gm->SwitchScene(core_testing::kMenuScene);
    Frame();  // the loading screen is up; from here on the menu loads
    std::vector<std::string> warnings;
    // Collects whatever is above Info level while the menu loads, so a missing task list must be
    // reported as information and not as a warning.
    engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        // The test world's loading screen has no tips to show; that is not the menu's.
        if (level != engine::LogLevel::Info && !line.starts_with("LoadingScreenUI:")) warnings.push_back(line);
    });
    ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    Frame();
    engine::Log::SetSink({});
    EXPECT_FALSE(menu.taskBadge->activeSelf());
    EXPECT_TRUE(log.Contains("no task list; the task badge stays hidden"));
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "the menu loads without a warning";

    // The hook is filled as soon as the component is added, so the page can be asked again without
    // a frame in between.
    auto* tasks = engine::CreateObject("Tasks")->AddComponent<FakeTaskCheck>();
    tasks->finished = true;
    menu.page->NotifTaskExcMark();
    EXPECT_TRUE(menu.taskBadge->activeSelf());
    // The page does not remember the answer: each call asks the task list again and can also hide
    // the badge.
    tasks->finished = false;
    menu.page->NotifTaskExcMark();
    EXPECT_FALSE(menu.taskBadge->activeSelf());
}

TEST_F(FrontPageTest, HoldingBothTurnButtonsTurnsLikeTheRightOneAndReleasingStopsAtOnce) {
    OpenMenu();
    engine::Transform& model = menu.model->transform();
    auto yaw = [&] { return model.localEulerAngles().y; };

    // From 0 degrees: left alone for half a second gives 45, both held take that back to 0 and
    // then to -45, read as 315, and left alone again returns to 0.
    menu.turnLeft->RaisePointerDown();
    Frame(30);  // half a second at 90 degrees a second
    EXPECT_NEAR(yaw(), 45.0f, 0.5f);

    menu.turnRight->RaisePointerDown();  // both held: the right one wins
    Frame(30);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f);
    Frame(30);
    EXPECT_NEAR(yaw(), 315.0f, 0.5f);
    // Turning right is -1 about the y axis, even though the left button is still down.
    EXPECT_EQ(menu.page->rotateDirection, engine::Vec3(0.0f, -1.0f, 0.0f));

    menu.turnRight->RaisePointerUp();  // the left one alone again
    Frame(30);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f);
    menu.turnLeft->RaisePointerUp();
    // Read right after the release and compared exactly later, so the model must not glide on by
    // even one frame.
    const float stopped = yaw();
    Frame(30);
    EXPECT_EQ(yaw(), stopped);
    EXPECT_EQ(menu.page->rotateDirection, engine::Vec3(0.0f));
}

TEST_F(FrontPageTest, EachMenuLoadAttachesExactlyOneSkinListenerAndOneVipListener) {
    // Counted before the first visit because gm may have other listeners; the test checks only
    // what the page adds and removes.
    const std::size_t skinBefore = gm->onApplySkinLoad.ListenerCount();
    const std::size_t vipBefore = gm->onVipXpChanges.ListenerCount();
    // Repeated because a listener left behind would add up, giving two more than before on the
    // second visit and three on the third.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        OpenMenu();
        EXPECT_EQ(gm->onApplySkinLoad.ListenerCount(), skinBefore + 1);
        EXPECT_EQ(gm->onVipXpChanges.ListenerCount(), vipBefore + 1);
        EXPECT_EQ(InventoryManager::Instance.Get(), menu.page);
        SwitchAndSettle(core_testing::kLevelScene);
        EXPECT_EQ(gm->onApplySkinLoad.ListenerCount(), skinBefore);
        EXPECT_EQ(gm->onVipXpChanges.ListenerCount(), vipBefore);
        // The page has to give up Instance when it goes, so that the next one can take the place.
        EXPECT_EQ(InventoryManager::Instance.Get(), nullptr);
    }
    OpenMenu();
    // The saved skins applied again: only the live page reselects.
    gm->currentSelectedChar = nullptr;
    // Fires the event after three pages have come and gone. A listener left by one of those would
    // run on a destroyed page.
    gm->onApplySkinLoad.Invoke();
    EXPECT_EQ(gm->currentSelectedChar, &characters[0]);
}

// The shop scene is registered by the tests that need it, not by the fixture, so that one test can
// open a shop that does not exist. shopLoads counts how often the scene was built, which shows a
// repeated load even if only one copy is still there.
class SkinShopTest : public MenuFixture {
protected:
    void RegisterSkinShop() {
        world().registry().Register(game::GameManager::kSkinScene, 5, [this](engine::Scene&) {
            ++shopLoads;
            engine::CreateObject("Skin Shop Root");
        });
    }
    int shopLoads = 0;
};

TEST_F(SkinShopTest, OpeningTwiceLoadsTheShopOnceAndThePageHidesOnlyOnceItIsLoaded) {
    RegisterSkinShop();
    OpenMenu();
    menu.page->OpenSkinShop(true);
    // Comes while the first load is still running and must not start another.
    menu.page->OpenSkinShop(true);
    EXPECT_TRUE(menu.frontPage->activeSelf()) << "not before the overlay is there";
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Open; }, 2.0f));
    EXPECT_FALSE(menu.frontPage->activeSelf());
    menu.page->OpenSkinShop(true);
    // Ten frames give an unwanted second load time to show up in the counts below.
    Frame(10);
    EXPECT_EQ(shopLoads, 1);
    EXPECT_EQ(LoadedCount(game::GameManager::kSkinScene), 1);

    menu.page->OpenSkinShop(false);
    // Closing follows the same rule: a second request during the unload is dropped, and the page
    // comes back once the overlay is gone.
    menu.page->OpenSkinShop(false);
    EXPECT_FALSE(menu.frontPage->activeSelf()) << "not before the overlay is gone";
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Closed; }, 2.0f));
    EXPECT_TRUE(menu.frontPage->activeSelf());
    EXPECT_EQ(LoadedCount(game::GameManager::kSkinScene), 0);

    // And it opens again.
    menu.page->OpenSkinShop(true);
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Open; }, 2.0f));
    // One load for each opening that went through, although OpenSkinShop(true) was called four
    // times.
    EXPECT_EQ(shopLoads, 2);
}

// Closing a shop that is not open unloads nothing: no scene flow runs, nothing is left "on its
// way out", and the shop opens at once after it.
TEST_F(SkinShopTest, ClosingAShopThatIsNotOpenIsIgnoredAndAnOpenRightAfterItGoesAhead) {
    RegisterSkinShop();
    OpenMenu();
    menu.page->OpenSkinShop(false);
    EXPECT_TRUE(log.Contains("InventoryManager: the skin shop is not open"));
    EXPECT_EQ(menu.page->skinShopState(), InventoryManager::SkinShopState::Closed);
    // Called with no frame in between, so a state left over from the ignored close would still be
    // in the way here.
    menu.page->OpenSkinShop(true);
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Open; }, 2.0f));
    EXPECT_EQ(shopLoads, 1);
    EXPECT_FALSE(menu.frontPage->activeSelf());
    // Closed alone could also mean that an unload had run and finished; the absence of this line
    // shows that none did.
    EXPECT_FALSE(log.Contains(std::string("Scene: ") + game::GameManager::kSkinScene + " Has Unloaded"));
    EXPECT_FALSE(log.Contains("the request is ignored"));
}

TEST_F(SkinShopTest, AShopLeftOpenGoesWithTheMenuAndTheNextPageOpensItAnew) {
    RegisterSkinShop();
    OpenMenu();
    menu.page->OpenSkinShop(true);
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Open; }, 2.0f));
    // The menu leaves with the shop still open, so the overlay has to be unloaded along with it.
    SwitchAndSettle(core_testing::kLevelScene);
    EXPECT_EQ(LoadedCount(game::GameManager::kSkinScene), 0) << "its buttons would work over the level";
    OpenMenu();
    EXPECT_TRUE(menu.frontPage->activeSelf());
    // The state belongs to the page, not to gm: the new page begins with the shop closed and
    // itself shown, whatever the last one left.
    EXPECT_EQ(menu.page->skinShopState(), InventoryManager::SkinShopState::Closed);
    menu.page->OpenSkinShop(true);
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Open; }, 2.0f));
    EXPECT_EQ(shopLoads, 2);
    menu.page->OpenSkinShop(false);
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(game::GameManager::kSkinScene) == 0; }, 2.0f));
    // The scene count can reach 0 before the page has reacted, so the page gets one more frame to
    // show itself again.
    Frame();
    EXPECT_TRUE(menu.frontPage->activeSelf());
}

TEST_F(SkinShopTest, AShopThatFailsToLoadLeavesThePageShownAndCanBeTriedAgain) {
    OpenMenu();  // no "SCENE Skin" is built
    menu.page->OpenSkinShop(true);
    // The failed load has to bring the state back to Closed; left halfway, it would make the page
    // ignore the next request.
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Closed; }, 2.0f));
    EXPECT_TRUE(menu.frontPage->activeSelf());
    // From here on the scene can be loaded, and the same page opens it without the menu being
    // reloaded.
    RegisterSkinShop();
    menu.page->OpenSkinShop(true);
    ASSERT_TRUE(RunUntil([&] { return menu.page->skinShopState() == InventoryManager::SkinShopState::Open; }, 2.0f));
    EXPECT_FALSE(menu.frontPage->activeSelf());
}

}  // namespace
