// Range checks of the value controls: a value never leaves its range or names no option.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Slider.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::WorldFixture;

class ValueControlsTest : public WorldFixture {};

TEST_F(ValueControlsTest, SliderKeepsItsValueInRangeAndReportsOnlyRealChanges) {
    auto* slider = engine::CreateObject("Slider")->AddComponent<engine::Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetRange(0.0f, 100.0f);

    struct Case {
        float set;
        bool whole;
        float expected;
    };
    // The rows run in order on one slider, each starting from the value the last one left. The NaN
    // row expects 0, which is the minimum as well as the value before it. With whole numbers on,
    // the value is rounded to the nearest: 42.6 gives 43 and -0.4 gives 0.
    const Case cases[] = {
        {25.0f, false, 25.0f},   {150.0f, false, 100.0f}, {-3.0f, false, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), false, 0.0f},
        {42.6f, true, 43.0f},    {99.7f, true, 100.0f},   {-0.4f, true, 0.0f},
    };
    for (const Case& c : cases) {
        // Set ahead of the value, so that the rounding rule of the row is in force when SetValue
        // runs.
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set " << c.set << " whole " << c.whole;
    }
    // The last row left the slider at 0, so neither of the next two calls changes anything and the
    // listener must stay silent.
    heard.clear();
    slider->SetValue(0.0f);
    slider->SetValue(-5.0f);  // clamps to the value it already has
    EXPECT_TRUE(heard.empty());

    slider->SetWholeNumbers(false);
    slider->SetValue(80.0f);
    // The bounds are swapped to 10..50, and 80 then lies above the maximum and comes down to 50.
    slider->SetRange(50.0f, 10.0f);  // reversed: put in order, value pulled into it
    EXPECT_FLOAT_EQ(slider->minValue(), 10.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 50.0f);
    EXPECT_FLOAT_EQ(slider->value(), 50.0f);
    EXPECT_TRUE(log.Contains("minimum above maximum"));
}

TEST_F(ValueControlsTest, DropdownRefusesAnIndexThatNamesNoOption) {
    auto* dropdown = engine::CreateObject("Dropdown")->AddComponent<engine::Dropdown>();
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    EXPECT_FALSE(dropdown->SetValue(0)) << "an empty list has no option 0";
    EXPECT_EQ(dropdown->selectedText(), "");
    dropdown->SetOptions({"Low", "Medium", "High"});
    for (int bad : {-1, 3, 100}) {
        EXPECT_FALSE(dropdown->SetValue(bad)) << bad;
        // A refused index leaves the choice alone, here the first option that SetOptions started
        // with.
        EXPECT_EQ(dropdown->value(), 0);
    }
    EXPECT_TRUE(dropdown->SetValue(2));
    EXPECT_EQ(dropdown->selectedText(), "High");
    dropdown->SetOptions({"Only"});  // the chosen index is gone: back to the first option
    EXPECT_EQ(dropdown->value(), 0);
    // 2 comes from the accepted choice and 0 from the fall back after the list shrank. Refused
    // indices and the first SetOptions, which left the value at 0, report nothing.
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
    // Valid indices of three options end at 2, so 3 is the first one past the list.
    EXPECT_TRUE(log.Contains("no option 3"));

    auto* image = engine::CreateObject("Bar")->AddComponent<engine::Image>();
    // The fill amount is a share of the whole and is held to 0..1 in the same way.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(ValueControlsTest, SwitchesEntriesAndPointersReportOnlyRealChangesOfLiveControls) {
    // The three controls share one object, so a single SetActive(false) below switches them all
    // off.
    engine::GameObject* go = engine::CreateObject("Controls");
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* field = go->AddComponent<engine::InputField>();
    auto* pointer = go->AddComponent<engine::PointerEvents>();
    // One list for all listeners, so the check also covers the order of events across the
    // controls.
    std::vector<std::string> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
    field->onEndEdit.AddListener([&](const std::string& t) { heard.push_back("end " + t); });
    pointer->onPointerDown.AddListener([&] { heard.push_back("down"); });
    pointer->onPointerUp.AddListener([&] { heard.push_back("up"); });

    toggle->SetIsOn(false);  // already off
    EXPECT_TRUE(toggle->Click());
    field->Submit("Budi");
    // A tap is a press and its release, heard as down and then up.
    EXPECT_TRUE(pointer->RaiseTap());
    go->SetActive(false);
    // On an inactive object the calls return false and raise no event, so the list below ends with
    // the tap.
    EXPECT_FALSE(toggle->Click());
    EXPECT_FALSE(pointer->RaisePointerDown());
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "end Budi", "down", "up"}));
    EXPECT_EQ(field->text(), "Budi");
}

TEST_F(ValueControlsTest, APointerClickFollowsOnlyAnUpThatEndsAPressOnTheElement) {
    engine::GameObject* go = engine::CreateObject("Pad");
    auto* pointer = go->AddComponent<engine::PointerEvents>();
    std::vector<std::string> heard;
    pointer->onPointerUp.AddListener([&] { heard.push_back("up"); });
    pointer->onPointerClick.AddListener([&] { heard.push_back("click"); });

    EXPECT_TRUE(pointer->RaiseTap());
    EXPECT_TRUE(pointer->RaisePointerUp());  // no press to end
    // The tap gives the first up and its click. The lone release is still reported, but with no
    // press before it no click follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"up", "click", "up"}));

    heard.clear();
    // Added after the recording listener, so that one still hears the up. The object goes inactive
    // before the click is due, so whether it is active has to be looked at again between the two
    // events.
    const engine::ListenerToken off = pointer->onPointerUp.AddListener([go] { go->SetActive(false); });
    EXPECT_TRUE(pointer->RaiseTap());
    EXPECT_EQ(heard, (std::vector<std::string>{"up"})) << "switched off by the up: no click";
    pointer->onPointerUp.RemoveListener(off);
}

}  // namespace
