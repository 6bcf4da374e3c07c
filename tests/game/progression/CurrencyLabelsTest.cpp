// Balance labels, gain pop-ups, the life countdown and the unlimited-life switch, following
// every change of the progress state.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/support/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/CurrencyUI.h"
#include "game/progression/ImmortalLifeChecker.h"
#include "game/progression/NotifCurrencyUI.h"
#include "game/progression/TimerRechargeLifeText.h"
#include "game/progression/CurrencyDisplaysFixture.h"

namespace {

using game::CurrencyType;
using game::CurrencyUI;
using game::GameManager;
using game::TimerRechargeLifeText;

// A started game is driven through balance changes, gains and clock seconds, and the tests read
// what the labels, pop-ups, countdown and unlimited-life switch show. Labels and the countdown
// react to the game manager's changes, while a pop-up runs only when NotifGetNewCurrency is called
// and then plays over time, so its tests step the game with RunFor. Label and WirePopUp build
// parts by hand where the global screens have none to borrow. Several objects are wired before
// their first switch-on or first frame, because that is when they read their fields and the
// current state.
class CurrencyLabelsTest : public progression_testing::CurrencyDisplaysFixture {
protected:
    CurrencyUI* Label(CurrencyType type, bool spriteCode) {
        // Wired while off, as a scene builds it.
        engine::GameObject* go = engine::CreateObject("Balance");
        go->SetActive(false);
        auto* label = go->AddComponent<CurrencyUI>();
        label->currencyAmountText = go->AddComponent<engine::Text>();
        label->currencyIcon = go->AddComponent<engine::Image>();
        label->currencyType = type;
        label->useSpriteCode = spriteCode;
        // Switching on comes last because the label draws at that moment, and by then it needs its
        // text, icon, type and sprite setting.
        go->SetActive(true);
        return label;
    }
    // A pop-up of parts built by the test: the balance rests at (10, 20) and slides to (10, -40).
    static void WirePopUp(game::NotifCurrencyUI* notif, engine::GameObject* root, engine::GameObject* slide,
                          engine::GameObject* balance) {
        // The resting place is set only on the transform. The pop-up is not told of it and has to
        // read it there before its first slide moves the balance.
        balance->transform().localPosition = {10.0f, 20.0f, 0.0f};
        notif->newCurrencyNotifRoot = root;
        notif->newCurrencyNotifTransform = slide;
        notif->newCurrencyNotifText = slide->AddComponent<engine::Text>();
        notif->curCurrencyValueUI = balance;
        notif->targetPosCurCurrency = {10.0f, -40.0f};
    }
};

TEST_F(CurrencyLabelsTest, EachLabelShowsItsBalanceAndFollowsEveryChangeOfIt) {
    struct Case {
        CurrencyType type;
        std::function<void(GameManager&)> change;
        const char* text;
        const char* icon;
    };
    // The cases share one game and build on each other, so their order matters. The first leaves
    // 12,345 gems; the RUPIAH case then adds 1,000 gems and expects 13,345, which shows that a
    // RUPIAH label displays the gem balance.
    const Case cases[] = {
        {CurrencyType::GEM, [](GameManager& g) { g.SetGem(12345); }, "12,345 <sprite name=GEM>", "icon_GEM"},
        {CurrencyType::RUPIAH, [](GameManager& g) { g.AddGem(1000); }, "13,345 <sprite name=RUPIAH>", "icon_RUPIAH"},
        {CurrencyType::MONEY, [](GameManager& g) { g.SetMoney(1500000); }, "1,500,000 <sprite name=MONEY>", "icon_MONEY"},
        {CurrencyType::LIFE, [](GameManager& g) { g.SetLife(3); }, "3 <sprite name=LIFE>", "icon_LIFE"},
        {CurrencyType::VIP_XP, [](GameManager& g) { g.AddVIPXp(50); }, "50 <sprite name=VIP_XP>", "icon_VIP_XP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumName(c.type));
        CurrencyUI* label = Label(c.type, true);
        Frame();
        // The expected text is worked out from the balance before the change, since earlier cases
        // have already moved it: the RUPIAH label starts at 12,345, not 20.
        EXPECT_EQ(label->currencyAmountText->text,
                  engine::Format("{0:N0} <sprite name={1}>", gm->GetCurrencyValue(c.type), game::EnumName(c.type)))
            << "drawn when switched on";
        c.change(*gm);
        // No frame runs between the change and this check, so the label has to redraw inside the
        // change itself.
        EXPECT_EQ(label->currencyAmountText->text, c.text);
        EXPECT_EQ(label->currencyIcon->sprite, c.icon);
    }
}

TEST_F(CurrencyLabelsTest, ALabelIgnoresOtherBalancesRedrawsWhenSwitchedOnAndLetsGoWhenDestroyed) {
    CurrencyUI* plain = Label(CurrencyType::GEM, false);
    Frame();
    EXPECT_EQ(plain->currencyAmountText->text, "20");
    gm->SetMoney(999);
    EXPECT_EQ(plain->currencyAmountText->text, "20");

    plain->gameObject().SetActive(false);
    gm->gem = 77;  // a change that raises nothing
    // The label last drew 20 and heard nothing of the 77, so it can show the new balance only by
    // reading it again when switched on.
    plain->gameObject().SetActive(true);
    EXPECT_EQ(plain->currencyAmountText->text, "77");

    // The test compares against a count taken beforehand, so other listeners of the same event do
    // not matter. One label destroyed must mean exactly one listener less.
    const std::size_t listeners = gm->onGemChanges.ListenerCount();
    engine::Destroy(&plain->gameObject());
    Frame();
    EXPECT_EQ(gm->onGemChanges.ListenerCount(), listeners - 1);
    gm->SetGem(5);  // nothing left to draw into
}

TEST_F(CurrencyLabelsTest, TheLifeTopUpButtonOpensTheRefillWindowAndOthersDoNothing) {
    CurrencyUI* lives = Label(CurrencyType::LIFE, false);
    CurrencyUI* gems = Label(CurrencyType::GEM, false);
    for (CurrencyUI* label : {lives, gems})
        label->topUpCurrencyBtn = engine::CreateObject("TopUp", &label->gameObject())->AddComponent<engine::Button>();
    // The buttons were added after the labels were switched on, so this frame gives the labels a
    // chance to connect to them before the clicks.
    Frame();
    // The gem button is clicked first, while the window is still closed. After the life button has
    // opened it, this check could no longer tell whether the gem button did nothing.
    gems->topUpCurrencyBtn->Click();
    EXPECT_FALSE(Window()->activeSelf());
    lives->topUpCurrencyBtn->Click();
    EXPECT_TRUE(Window()->activeSelf());
}

// --- gain pop-ups ---

TEST_F(CurrencyLabelsTest, AGainSlidesInHoldsAndSlidesBackAndASecondGainRestartsIt) {
    ASSERT_TRUE(ui->notifCurrencyUIGem);
    auto* notif = dynamic_cast<game::NotifCurrencyUI*>(ui->notifCurrencyUIGem.Get());
    ASSERT_NE(notif, nullptr);
    engine::GameObject* root = notif->newCurrencyNotifRoot.Get();
    engine::Transform& popUp = notif->newCurrencyNotifTransform->transform();
    EXPECT_FALSE(root->activeSelf()) << "hidden at rest";

    ui->notifCurrencyUIGem->NotifGetNewCurrency(1500);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(TextOf("NotifGemText"), "+1500<sprite name=GEM>") << "plain digits, then the sprite";
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(popUp.localPosition.y, notif->targetPosNewNotifCur.y) << "slid in over moveSpeed";

    ui->notifCurrencyUIGem->NotifGetNewCurrency(7);
    EXPECT_EQ(TextOf("NotifGemText"), "+7<sprite name=GEM>");
    // The second gain came 0.5 s after the first. This stops 0.1 s before the second pop-up's end,
    // which is already 0.4 s past the point where the first would have ended, so a pop-up still on
    // screen proves the restart.
    RunFor(notif->durationInFrame + notif->moveSpeed - 0.1f);
    EXPECT_TRUE(root->activeSelf()) << "held from the second gain, not the first";
    // Another 0.2 s ends 0.1 s past the expected finish, so the slide back is complete.
    RunFor(0.2f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FLOAT_EQ(popUp.localPosition.y, notif->defaultPosNewNotifCur.y) << "slid back";
}

TEST_F(CurrencyLabelsTest, APopUpWhoseRootIsAnotherObjectShowsItAgainForEveryGain) {
    engine::GameObject* holder = engine::CreateObject("NotifHolder");
    // The component sits on the holder and hides a child, so it stays active itself while its root
    // is off. In the next test the component sits on the root and is switched off along with it.
    auto* notif = holder->AddComponent<game::NotifCurrencyUI>();
    engine::GameObject* root = engine::CreateObject("NotifRoot", holder);
    engine::GameObject* slide = engine::CreateObject("NotifSlide", root);
    engine::GameObject* balance = engine::CreateObject("Balance", holder);
    balance->SetActive(false);
    WirePopUp(notif, root, slide, balance);
    notif->currencyType = CurrencyType::VIP_XP;
    Frame();
    // The second gain starts from what the first left behind, so it also checks that root and
    // balance were put back properly and can be shown again.
    for (int gain : {100, 250}) {
        SCOPED_TRACE(gain);
        notif->NotifGetNewCurrency(gain);
        EXPECT_TRUE(root->activeInHierarchy());
        EXPECT_TRUE(balance->activeSelf()) << "the balance shows only during the pop-up";
        EXPECT_EQ(notif->newCurrencyNotifText->text, "+" + std::to_string(gain) + "<sprite name=VIP_XP>");
        RunFor(notif->moveSpeed + 0.05f);
        EXPECT_FLOAT_EQ(balance->transform().localPosition.y, -40.0f);
        RunFor(notif->durationInFrame + notif->moveSpeed + 0.1f);
        EXPECT_FALSE(root->activeSelf());
        EXPECT_FALSE(balance->activeSelf());
        EXPECT_FLOAT_EQ(balance->transform().localPosition.y, 20.0f);
    }
}

// A gain that comes before the pop-up has run a frame slides it back to where it was built,
// not to wherever the slide in had taken it by its first frame.
TEST_F(CurrencyLabelsTest, AGainBeforeThePopUpsFirstFrameSlidesBackToTheBuiltPlaces) {
    // Under a switched-off holder the pop-up runs no frame until the holder comes on.
    engine::GameObject* holder = engine::CreateObject("NotifHolder");
    holder->SetActive(false);
    engine::GameObject* root = engine::CreateObject("NotifRoot", holder);
    auto* notif = root->AddComponent<game::NotifCurrencyUI>();
    engine::GameObject* slide = engine::CreateObject("NotifSlide", root);
    engine::GameObject* balance = engine::CreateObject("Balance", root);
    WirePopUp(notif, root, slide, balance);
    slide->transform().localPosition = {0.0f, 60.0f, 0.0f};
    notif->targetPosNewNotifCur = {0.0f, -80.0f};
    // The root starts off, as a pop-up at rest. A gain switches it on, but the holder above it
    // still keeps it inactive in the hierarchy.
    root->SetActive(false);

    notif->NotifGetNewCurrency(30);
    // The slide finishes although the pop-up is inactive, so it does not depend on the pop-up's
    // own frames.
    RunFor(notif->moveSpeed + 0.2f);
    EXPECT_FLOAT_EQ(slide->transform().localPosition.y, -80.0f) << "slid in before the first frame";
    holder->SetActive(true);
    RunFor(notif->durationInFrame + notif->moveSpeed);
    EXPECT_FALSE(root->activeSelf());
    // By the first frame the slide stands at -80 and the balance at -40. Resting places taken then
    // would make the slide back end where it began, so 60 and 20 must have been kept from before
    // the gain moved anything.
    EXPECT_FLOAT_EQ(notif->defaultPosNewNotifCur.y, 60.0f);
    EXPECT_FLOAT_EQ(notif->defaultPosCurCurrency.y, 20.0f);
    EXPECT_FLOAT_EQ(slide->transform().localPosition.y, 60.0f);
    EXPECT_FLOAT_EQ(balance->transform().localPosition.y, 20.0f);
}

TEST_F(CurrencyLabelsTest, APopUpDestroyedMidwayEndsQuietly) {
    auto* notif = dynamic_cast<game::NotifCurrencyUI*>(ui->notifCurrencyUIVIpXp.Get());
    ASSERT_NE(notif, nullptr);
    notif->NotifGetNewCurrency(5);
    engine::Destroy(&notif->gameObject());
    // Time runs on after the destruction, so a slide or hold still in progress would have to cope
    // with its objects being gone.
    RunFor(3.0f);
    EXPECT_FALSE(ui->notifCurrencyUIVIpXp) << "the handle reads null";
}

// --- life countdown ---

TEST(TimerTextTest, MinutesAndSecondsOfTheSpanWithoutHours) {
    // Whole hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and reads
    // "02:05", and 3600 s reads "00:00". A negative span is shown as zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00"}, {65, "01:05"}, {3725, "02:05"}, {599, "09:59"}, {3600, "00:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerRechargeLifeText::GetTimeText(seconds), text) << seconds;
}

TEST_F(CurrencyLabelsTest, TheCountdownFollowsTheClockAndHidesAtTheCapWithoutSwitchingOff) {
    engine::GameObject* go = engine::CreateObject("LifeTimer");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    auto* timer = go->AddComponent<TimerRechargeLifeText>();
    timer->backgroundTimerText = engine::CreateObject("Background", go)->AddComponent<engine::Image>();
    go->SetActive(true);
    Frame();
    // The test never sets timerText, so the timer must have found the text on its own object.
    EXPECT_EQ(timer->timerText.Get(), text);
    EXPECT_FALSE(text->enabled()) << "lives start at the cap";
    EXPECT_FALSE(timer->backgroundTimerText->enabled());

    gm->SetLife(4);
    EXPECT_TRUE(text->enabled());
    EXPECT_TRUE(timer->backgroundTimerText->enabled());
    // One second takes the clock from 66 to 65, which is 1 minute and 5 seconds. The text has to
    // follow that tick with no further change of lives.
    clock->clockTimer = 66;
    RunFor(1.0f);  // the clock's next second
    EXPECT_EQ(clock->clockTimer, 65);
    EXPECT_EQ(text->text, "01:05");

    gm->SetLife(5);
    EXPECT_FALSE(text->enabled());
    EXPECT_TRUE(go->activeSelf()) << "still listening";
    // At the cap only the text and background are disabled. The object stays active, so the timer
    // can still react when lives fall below 5 again.
    gm->SetLife(2);
    EXPECT_TRUE(text->enabled());
}

TEST_F(CurrencyLabelsTest, WithUnlimitedLivesTheCountdownGoesAndTheSwitchSwapsObjects) {
    // The flag is set before the objects exist, since they look at it when they are switched on or
    // run their first frame.
    gm->unlockedUnlimitedLife = true;
    engine::GameObject* go = engine::CreateObject("LifeTimer");
    go->AddComponent<engine::Text>();
    go->AddComponent<TimerRechargeLifeText>();
    // The timer is expected to be destroyed, and a raw pointer would then dangle. The Ref reads
    // null instead, so it can be tested afterwards.
    engine::Ref<engine::GameObject> timer = go;

    engine::GameObject* counted = engine::CreateObject("LivesButton");
    engine::GameObject* infinite = engine::CreateObject("InfiniteBadge");
    engine::Ref<engine::GameObject> countedRef = counted;
    auto* checker = engine::CreateObject("Checker")->AddComponent<game::ImmortalLifeChecker>();
    checker->disableOnImmortals = {counted};
    checker->enableOnImmortals = {infinite};
    infinite->SetActive(false);
    Frame();
    EXPECT_FALSE(timer) << "destroyed the first time it is switched on";
    // With unlimited lives the counted objects are destroyed, not just hidden, so code that keeps
    // a reference to them must expect null.
    EXPECT_FALSE(countedRef);
    EXPECT_TRUE(infinite->activeSelf());
}

TEST_F(CurrencyLabelsTest, WithCountedLivesTheSwitchHidesTheUnlimitedObjectsAndOpensTheWindow) {
    engine::GameObject* counted = engine::CreateObject("LivesButton");
    engine::GameObject* infinite = engine::CreateObject("InfiniteBadge");
    auto* checker = engine::CreateObject("Checker")->AddComponent<game::ImmortalLifeChecker>();
    checker->disableOnImmortals = {counted};
    checker->enableOnImmortals = {infinite};
    // The checker's lists were filled after it was added, so its work has to wait for this frame.
    // The infinite badge is still on until then, which makes its being off below the checker's
    // doing.
    Frame();
    EXPECT_TRUE(counted->activeSelf());
    EXPECT_FALSE(infinite->activeSelf());
    checker->OpenLifeRechargeUI();
    EXPECT_TRUE(Window()->activeSelf());
}

}  // namespace
