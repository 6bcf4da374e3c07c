// The persistent screen layer: the pop-up, the fade, the HUD registry and the singleton rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/LocalAdService.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextColor.h"
#include "game/core/ServiceHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/CanvasGroupFader.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/HUDTag.h"
#include "game/ui/PopUpMessage.h"
#include "game/ui/UIManager.h"
#include "support/WorldFixture.h"

namespace {

using game::UIManager;
using testing_support::WorldFixture;

// The transition screen's state machine as content registers it: each fade's clip moves the cover.
void RegisterTransitionController() {
    engine::AnimatorController c(game::kSceneTransitionController, "Hidden");
    c.AddState("Hidden", "Hidden", 1.0f, true);
    c.AddState(UIManager::kFadeIn, "FadeIn", 0.5f)
        .AddEvent(engine::ClipEvent(0.0f, game::CanvasGroupFader::kFadeEvent).WithFloat(1.0f));
    c.AddState(UIManager::kFadeOut, "FadeOut", 0.5f)
        .AddEvent(engine::ClipEvent(0.0f, game::CanvasGroupFader::kFadeEvent).WithFloat(0.0f));
    engine::AnimatorControllers::Register(std::move(c));
}

class GlobalUiTest : public WorldFixture {
protected:
    GlobalUiTest() {
        RegisterTransitionController();
        ui = game::BuildGlobalUi();
        Frame();
    }
    engine::GameObject& Dialog() { return ui->popUpMessageCanvas->gameObject(); }
    engine::Button* Okay() { return Dialog().transform().Find("OkayButton")->gameObject().GetComponent<engine::Button>(); }
    engine::Button* No() { return Dialog().transform().Find("NoButton")->gameObject().GetComponent<engine::Button>(); }

    UIManager* ui = nullptr;
};

TEST_F(GlobalUiTest, ANewPopupReplacesTheShownOneAndOneCloseHidesIt) {
    ASSERT_EQ(UIManager::Instance.Get(), ui);
    EXPECT_FALSE(Dialog().activeSelf());
    ui->PopupMessage("Nyawa habis");
    // The save-all and the progress state reach the dialog through the core hook.
    game::GlobalScreens* hook = game::ServiceHook<game::GlobalScreens>::Get();
    ASSERT_EQ(hook, static_cast<game::GlobalScreens*>(ui));
    hook->ShowPopupMessage("Gem tidak cukup");
    EXPECT_TRUE(Dialog().activeSelf());
    EXPECT_EQ(ui->popUpMessageCanvas->message->text, "Gem tidak cukup");

    ASSERT_TRUE(Okay()->Click());
    EXPECT_FALSE(Dialog().activeSelf()) << "one close hides the dialog: there is no queue";
    EXPECT_TRUE(log.Contains("Okay Close kepanggil"));

    // Two actions: each close runs its own once and leaves the other stored.
    int okays = 0, nos = 0;
    ui->PopupMessage("Lanjut?", [&] { ++okays; }, [&] { ++nos; });
    EXPECT_TRUE(ui->popUpMessageCanvas->noButton->activeSelf());
    ASSERT_TRUE(Okay()->Click());
    EXPECT_EQ(okays, 1);
    EXPECT_EQ(nos, 0);
    EXPECT_TRUE(static_cast<bool>(ui->popUpMessageCanvas->onNoButton));
    ui->PopupMessage("Lagi?");
    ASSERT_TRUE(No()->Click());
    ASSERT_TRUE(Dialog().activeSelf() == false);
    ui->PopupMessage("Sekali lagi?");
    ASSERT_TRUE(Okay()->Click());
    EXPECT_EQ(okays, 1) << "the Okay action ran once only";
    EXPECT_EQ(nos, 1);
    EXPECT_TRUE(log.Contains("No Close kepanggil"));
}

// A closing action that opens the dialog again with its own action: the close still clears the
// stored action and hides the dialog, so the next plain pop-up's close runs nothing.
TEST_F(GlobalUiTest, AnActionStoredWhileAClosingActionRunsIsClearedWithTheClose) {
    int chained = 0;
    ui->PopupMessage("Keluar?", [&] { ui->PopupMessage("Yakin?", [&] { ++chained; }); });
    ASSERT_TRUE(Okay()->Click());
    EXPECT_FALSE(Dialog().activeSelf());
    EXPECT_FALSE(static_cast<bool>(ui->popUpMessageCanvas->onOkayButton));
    ui->PopupMessage("Gem tidak cukup");
    ASSERT_TRUE(Okay()->Click());
    EXPECT_EQ(chained, 0);

    game::PopUpMessage* dialog = ui->popUpMessageCanvas.Get();
    ui->PopupMessage("Lanjut?", nullptr, [&] { dialog->SetAction(nullptr, [&] { ++chained; }); });
    ASSERT_TRUE(No()->Click());
    EXPECT_FALSE(Dialog().activeSelf());
    EXPECT_FALSE(static_cast<bool>(dialog->onNoButton));
    ui->PopupMessage("Lagi?");
    ASSERT_TRUE(No()->Click());
    EXPECT_EQ(chained, 0);
}

TEST_F(GlobalUiTest, EachFadeRunsItsOwnCallbackOneSecondAfterItsStart) {
    std::vector<std::string> calls;
    ui->FadeSceneTrans(true, [&] { calls.push_back("in@" + std::to_string(static_cast<float>(engine::Time::time))); });
    EXPECT_EQ(ui->sceneTransAnim->currentStateName(), "Fade In");
    EXPECT_EQ(ui->sceneTransColor->color, engine::Vec4(0, 0, 0, 1));
    EXPECT_FALSE(ui->sceneTransMessageText->gameObject().activeSelf());
    const float start = static_cast<float>(engine::Time::time);
    RunFor(0.5f);
    const auto* cover = ui->sceneTransAnim->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_NEAR(cover->alpha, 1.0f, 0.01f) << "the fade-in clip brings the cover up";
    // A later fade does not cancel the earlier one's callback.
    const engine::Vec4 red{1, 0, 0, 1}, white{1, 1, 1, 1};
    ui->FadeSceneTrans(false, red, white, "Area 2", [&] { calls.push_back("out"); });
    EXPECT_EQ(ui->sceneTransAnim->currentStateName(), "Fade Out");
    EXPECT_EQ(ui->sceneTransColor->color, red);
    EXPECT_TRUE(ui->sceneTransMessageText->gameObject().activeSelf());
    EXPECT_EQ(ui->sceneTransMessageText->text, "Area 2");
    EXPECT_EQ(ui->sceneTransMessageText->gameObject().GetComponent<engine::TextColor>()->color, white);

    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 2.0f));
    EXPECT_NEAR(static_cast<float>(engine::Time::time) - start, 1.0f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }, 2.0f));
    EXPECT_NEAR(static_cast<float>(engine::Time::time) - start, 1.5f, 0.05f);
    EXPECT_EQ(calls[1], "out");
    EXPECT_NEAR(cover->alpha, 0.0f, 0.01f);
    RunFor(2.0f);
    EXPECT_EQ(calls.size(), 2u) << "each callback runs once";

    // With no callback the fade only plays its state.
    int plays = 0;
    ui->sceneTransAnim->onStateEnter.AddListener([&](const std::string&) { ++plays; });
    ui->FadeSceneTrans(true, "Memuat", nullptr);
    RunFor(1.5f);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(ui->sceneTransAnim->currentStateName(), "Fade In");
    EXPECT_EQ(ui->sceneTransMessageText->text, "Memuat");
}

// A defeat's fade-out belongs to a routine of its arena: left between its two fades, the arena
// takes the cover with it instead of leaving the next scenes dark.
TEST_F(GlobalUiTest, ACoverHeldByASceneGoesWhenThatSceneIsLeft) {
    for (const char* name : {"Arena", "Other"})
        world().registry().Register(name, name[0] == 'A' ? 1 : 2, [](engine::Scene&) { engine::CreateObject("Root"); });
    const auto* cover = ui->sceneTransAnim->gameObject().GetComponent<engine::CanvasGroup>();
    auto load = [&](const char* name) {
        const engine::SceneOp op = engine::SceneManager::LoadSceneAsync(name);
        EXPECT_TRUE(RunUntil([&] { return op->isDone; }, 1.0f));
        return engine::SceneManager::GetSceneByName(name);
    };
    auto unload = [&](const char* name) {
        const engine::SceneOp op = engine::SceneManager::UnloadSceneAsync(name);
        EXPECT_TRUE(RunUntil([&] { return op->isDone; }, 1.0f));
        RunFor(0.6f);
    };

    ui->FadeInHeldBy(load("Arena"));
    load("Other");
    RunFor(0.6f);
    ASSERT_NEAR(cover->alpha, 1.0f, 0.01f);
    unload("Other");
    EXPECT_NEAR(cover->alpha, 1.0f, 0.01f) << "another scene going leaves it";
    unload("Arena");
    EXPECT_NEAR(cover->alpha, 0.0f, 0.01f);
    EXPECT_EQ(ui->sceneTransAnim->currentStateName(), "Fade Out");

    // A later fade-in (an area start's, say) is no longer the arena's to take away.
    ui->FadeInHeldBy(load("Arena"));
    ui->FadeSceneTrans(true, nullptr);
    unload("Arena");
    EXPECT_NEAR(cover->alpha, 1.0f, 0.01f);
}

TEST_F(GlobalUiTest, TheMessageAutoTransitionRunsItsActionBetweenLongerHolds) {
    float actionAt = -1.0f;
    const float start = static_cast<float>(engine::Time::time);
    std::vector<float> fadeOutsAt;
    ui->sceneTransAnim->onStateEnter.AddListener([&](const std::string& s) {
        if (s == "Fade Out") fadeOutsAt.push_back(static_cast<float>(engine::Time::time) - start);
    });
    ui->SceneTransAutoCor([&] { actionAt = static_cast<float>(engine::Time::time) - start; }, "Bab 2", 2.0f, 3.0f);
    EXPECT_EQ(ui->sceneTransAnim->currentStateName(), "Fade In");
    RunFor(9.0f);
    EXPECT_NEAR(actionAt, 4.0f, 0.05f) << "1 s + 2 s + 1 s";
    ASSERT_EQ(fadeOutsAt.size(), 1u);
    EXPECT_NEAR(fadeOutsAt[0], 8.0f, 0.05f) << "4 s after the action";
}

TEST_F(GlobalUiTest, RestoringHudsSkipsOneDestroyedWhileHidden) {
    std::vector<engine::GameObject*> huds;
    for (const char* name : {"HealthBar", "SkillButtons", "Joystick"}) {
        engine::GameObject* hud = engine::CreateObject(name);
        hud->AddComponent<game::HUDTag>();
        huds.push_back(hud);
    }
    huds[2]->SetActive(false);  // off before any hide; it registers once it runs a first frame
    Frame();
    ASSERT_EQ(ui->allPlayerHuds.size(), 2u);
    huds[2]->SetActive(true);
    Frame();
    ASSERT_EQ(ui->allPlayerHuds.size(), 3u);
    huds[2]->SetActive(false);

    ui->EnablePlayerHud(true);  // nothing hidden yet: changes nothing
    EXPECT_FALSE(huds[2]->activeSelf());
    ui->EnablePlayerHud(false);
    ui->EnablePlayerHud(false);
    for (auto* hud : huds) EXPECT_FALSE(hud->activeSelf());

    // The health bar goes with its scene while the cutscene has the HUD hidden.
    engine::Destroy(huds[0]);
    Frame();
    EXPECT_EQ(ui->allPlayerHuds.size(), 2u);
    ui->EnablePlayerHud(true);
    EXPECT_TRUE(huds[1]->activeSelf());
    EXPECT_FALSE(huds[2]->activeSelf()) << "off before the hide, off after the restore";
    EXPECT_TRUE(ui->currentlyDisabledPlayerHuds.empty());

    // With no manager left, both the add and the removal say so in the log.
    engine::Destroy(&ui->gameObject());
    Frame();
    ASSERT_EQ(UIManager::Instance.Get(), nullptr);
    engine::CreateObject("Minimap")->AddComponent<game::HUDTag>();
    Frame();
    EXPECT_TRUE(log.Contains("HUDTag 'Minimap': no UIManager to register with"));
    engine::Destroy(huds[1]);
    Frame();
    EXPECT_TRUE(log.Contains("HUDTag 'SkillButtons': no UIManager to unregister from"));
}

TEST_F(GlobalUiTest, ALaterManagerDestroysItselfAndLeavesTheFirstHooked) {
    UIManager* second = game::BuildGlobalUi();
    EXPECT_TRUE(second->gameObject().IsDestroyPending());
    Frame();
    EXPECT_EQ(UIManager::Instance.Get(), ui);
    EXPECT_EQ(game::ServiceHook<game::GlobalScreens>::Get(), static_cast<game::GlobalScreens*>(ui));
    ui->SetSavingIndicatorVisible(true);
    EXPECT_TRUE(ui->savingIndicatorUI->activeSelf());
    ui->TestCall();
    EXPECT_TRUE(log.Contains("no advertising service"));
}

// A layer built while the hooked one is on its way out takes over rather than leaving none.
TEST_F(GlobalUiTest, AManagerBuiltWhileTheHookedOneIsBeingDestroyedTakesOver) {
    engine::Destroy(ui);
    UIManager* next = game::BuildGlobalUi();
    EXPECT_FALSE(next->gameObject().IsDestroyPending());
    EXPECT_EQ(UIManager::Instance.Get(), next);
    Frame();
    ASSERT_TRUE(next->IsAlive());
    EXPECT_EQ(UIManager::Instance.Get(), next) << "the old one's end does not unhook the new one";
    EXPECT_EQ(game::ServiceHook<game::GlobalScreens>::Get(), static_cast<game::GlobalScreens*>(next));
    next->SetSavingIndicatorVisible(true);
    EXPECT_TRUE(next->savingIndicatorUI->activeSelf());
}

TEST_F(GlobalUiTest, TheDeveloperScreenOpensThroughTheWorldsAdvertisingService) {
    world().AddSystem(std::make_unique<engine::LocalAdService>());
    ui->TestCall();
    EXPECT_TRUE(log.Contains("advertising developer screen: built-in service, not initialised"));
}

}  // namespace
