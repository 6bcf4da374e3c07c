// Small UI behaviours: a slider's printed value, a round gauge's surface, a pretend loading
// bar, closing child panels, and the text-field check.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/BallMask.h"
#include "game/services/ChildObjects.h"
#include "game/services/LoadingSimulation.h"
#include "game/services/SliderManager.h"
#include "game/services/Validate.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class UiBehavioursTest : public testing_support::WorldFixture {};

TEST_F(UiBehavioursTest, SliderManagerPrintsAWholeGroupedNumberOrOneDecimal) {
    GameObject* go = CreateObject("MusicSlider");
    auto* slider = go->AddComponent<Slider>();
    slider->SetRange(0.0f, 100000.0f);
    auto* manager = go->AddComponent<game::SliderManager>();
    auto* label = CreateObject("MusicValue")->AddComponent<Text>();
    // The number passed by the event is dropped: SliderValueChange gets only the label and takes
    // the value from the slider on its own object.
    slider->onValueChanged.AddSceneListener([manager, label](float) { manager->SliderValueChange(label); });

    struct Case {
        float value;
        bool noDecimals;
        const char* shown;
    };
    // 12.25 has an exact binary form, so it is a true tie at one decimal; rounding half to even
    // would print 12.2 instead of 12.3.
    const Case cases[] = {
        {12.34f, true, "12"},      {12.34f, false, "12.3"},
        {12.25f, true, "12"},      {12.25f, false, "12.3"},  // a tie rounds away from zero
        {12345.6f, true, "12,346"}, {12345.6f, false, "12345.6"},  // grouping only without decimals
        {0.0f, false, "0.0"},
    };
    // Raised before the slider's first frame too: a panel sets its sliders as it opens.
    for (const Case& c : cases) {
        manager->noDecimals = c.noDecimals;
        // Neighbouring cases share a value, so setting it again would be no change and might not
        // raise the event. Stepping off silently first, 12.34 to 13.34 and back, makes each
        // SetValue a real change, and the label cannot keep the previous case's text.
        slider->SetValueWithoutNotify(c.value + 1.0f);
        slider->SetValue(c.value);
        EXPECT_EQ(label->text, c.shown) << c.value << (c.noDecimals ? " whole" : " decimal");
        Frame();
    }
    manager->SliderValueChange(nullptr);
    EXPECT_TRUE(log.Contains("needs a slider on its object and a text"));
}

TEST_F(UiBehavioursTest, BallMaskPutsTheSurfaceAtTheFillHeightAndSlidesItInASawTooth) {
    GameObject* gauge = CreateObject("HealthBall");
    gauge->SetActive(false);
    auto* mask = gauge->AddComponent<Image>();
    GameObject* surface = CreateObject("FillTop", gauge);
    surface->AddComponent<Image>();
    auto* rect = surface->AddComponent<RectTransform>();
    auto* ball = gauge->AddComponent<game::BallMask>();
    ball->mask = mask;
    ball->fillEnding = surface;
    mask->SetFillAmount(0.5f);
    gauge->SetActive(true);

    Frame();
    // The test never assigns this field: the component finds the RectTransform through fillEnding
    // by its first frame.
    EXPECT_EQ(ball->ballFillTopTransform.Get(), rect);
    // The full height is 172, so a fill of 0.5 gives 86. X is already 1 because it is advanced
    // before the surface is placed.
    EXPECT_EQ(surface->transform().localPosition, Vec3(1, 86, 0)) << "half full: 86 units up";
    std::string xs;
    for (int i = 0; i < 100; ++i) {
        Frame();
        // One frame ran before the loop, so pass i leaves x at (i + 2) modulo 100: pass 96 gives
        // 98, pass 98 wraps to 0 and pass 99 gives 1.
        if (i >= 96) xs += std::to_string(static_cast<int>(ball->ballFillX)) + " ";
    }
    EXPECT_EQ(xs, "98 99 0 1 ") << "0 to 99, then round again";
    mask->SetFillAmount(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(surface->transform().localPosition.y, 172.0f);
}

TEST_F(UiBehavioursTest, TheLoadingBarFillsPerPhysicsStepAndSwapsTheWindowsAtOneHundred) {
    GameObject* loading = CreateObject("FakeLoading");
    loading->SetActive(false);
    auto* slider = loading->AddComponent<Slider>();
    slider->SetRange(0.0f, 100.0f);
    // A value other than zero, set before the switch-on, so that the zero read afterwards proves a
    // reset.
    slider->SetValue(40.0f);
    auto* sim = loading->AddComponent<game::LoadingSimulation>();
    GameObject* shop = CreateObject("ShopWindow");
    shop->SetActive(false);
    GameObject* wait = CreateObject("WaitWindow");
    sim->openWindowAfterLoading = shop;
    sim->closeWindowAfterLoading = wait;
    loading->SetActive(true);
    EXPECT_EQ(slider->value(), 0.0f) << "starts empty at each switch-on";

    for (int i = 0; i < 99; ++i) world().Step(1.0f / 50.0f);  // one physics step each
    EXPECT_EQ(slider->value(), 99.0f);
    EXPECT_FALSE(shop->activeSelf());
    // The hundredth step both adds the last unit and swaps the windows; there is no further step
    // between the full bar and the swap.
    world().Step(1.0f / 50.0f);
    EXPECT_EQ(slider->value(), 100.0f) << "100 steps at speed 1";
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(wait->activeSelf());
    // The bar stays at 100, so the swap condition keeps holding. While the loading object is on, a
    // window reopened by other code is closed again at the next step.
    wait->SetActive(true);
    world().Step(1.0f / 50.0f);
    EXPECT_FALSE(wait->activeSelf()) << "swapped again on every later step";

    // A slider that cannot reach 100 never swaps.
    shop->SetActive(false);
    // Fifty steps fill this range and the 5 s run covers far more, so the bar rests at 50, below
    // the 100 that triggers the swap. The shop was closed beforehand because it would otherwise
    // still be open from the first run.
    slider->SetRange(0.0f, 50.0f);
    loading->SetActive(false);
    loading->SetActive(true);
    RunFor(5.0f);
    EXPECT_EQ(slider->value(), 50.0f);
    EXPECT_FALSE(shop->activeSelf());
}

TEST_F(UiBehavioursTest, ClosingChildrenTogglingAnObjectAndCheckingFields) {
    GameObject* panel = CreateObject("Tabs");
    auto* children = panel->AddComponent<game::ChildObjects>();
    GameObject* a = CreateObject("PageA", panel);
    GameObject* b = CreateObject("PageB", panel);
    GameObject* c = CreateObject("PageC", panel);
    // Already off before the call, so it is left out of childrenGO: only PageA and PageC are
    // recorded, which gives the count of 2.
    b->SetActive(false);
    children->CloseAllChildren();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(children->childrenGO.size(), 2u) << "the ones it switched off";
    children->ToggleCurrentObject(b);
    EXPECT_TRUE(b->activeSelf());
    children->ToggleCurrentObject(b);
    EXPECT_FALSE(b->activeSelf());
    // Has no result to check; the call only has to return when given no object.
    children->ToggleCurrentObject(nullptr);

    auto* validate = CreateObject("Form")->AddComponent<game::Validate>();
    auto* name = CreateObject("Name")->AddComponent<InputField>();
    auto* code = CreateObject("Code")->AddComponent<InputField>();
    validate->inputFields = {name, code};
    EXPECT_FALSE(validate->ValidateField());
    name->SetText("Lumea");
    code->SetText("x1");
    EXPECT_TRUE(validate->ValidateField());
    // The entry stays in inputFields and the other field keeps its text, so the destroyed field
    // alone turns the result to false. The frame that follows lets the destruction finish before
    // the check.
    Destroy(&code->gameObject());
    Frame();
    EXPECT_FALSE(validate->ValidateField()) << "a field that is gone counts as empty";
}

}  // namespace
