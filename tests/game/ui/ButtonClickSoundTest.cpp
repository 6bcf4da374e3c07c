// The click sound rule of the game's buttons, for plain buttons and for subclasses, and the
// pointer-down sound of an element's pointer trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "game/services/AudioManager.h"
#include "game/ui/BaseButton.h"
#include "game/ui/BaseTriggerUI.h"
#include "support/WorldFixture.h"

namespace {

// A subclass step that notes how many sounds had played when it ran.
class CountingButton : public game::BaseButton {
public:
    std::vector<std::size_t> soundsBeforeStep;
    // Runs the base step first and then notes the log size. Two clicks give 1 and 2 if the sound
    // comes before the subclass step and once per click; a sound played after it would give 0 and
    // 1.
    void OnClick() override {
        BaseButton::OnClick();
        soundsBeforeStep.push_back(engine::AudioLog::Current().size());
    }
};

class ButtonClickSoundTest : public testing_support::WorldFixture {
protected:
    // The clips need different names, because the tests tell sounds apart by the clip name in the
    // log.
    const engine::AudioClip* click = engine::AudioClips::Define("sfx click", 0.2f);
    const engine::AudioClip* special = engine::AudioClips::Define("sfx special", 0.3f);

    void SetUp() override {
        engine::GameObject* root = engine::CreateObject("AudioManager");
        auto* effects = engine::CreateObject("SFX", root)->AddComponent<engine::AudioSource>();
        auto* audio = root->AddComponent<game::AudioManager>();
        audio->audioSource = effects;
        audio->buttonSfx = click;
        Frame();
        // Drops whatever was logged while the manager started, so the tests count from zero.
        engine::AudioLog::Current().Clear();
    }

    // Puts the engine button on the object before the game component that works with it, and
    // returns both: tests press the first and inspect or destroy the second. T needs a
    // buttonOverrideSfx field, where null means no override.
    template <class T>
    std::pair<engine::Button*, T*> MakeButton(const engine::AudioClip* overrideSfx) {
        engine::GameObject* go = engine::CreateObject("Button");
        auto* button = go->AddComponent<engine::Button>();
        auto* base = go->AddComponent<T>();
        base->buttonOverrideSfx = overrideSfx;
        Frame();
        return {button, base};
    }

    // Clip names in the order they were logged; an empty list means that nothing played.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& e : engine::AudioLog::Current().Entries()) names.push_back(e.clip);
        return names;
    }
};

TEST_F(ButtonClickSoundTest, OneSoundPerClickByTheOverrideRule) {
    struct Case {
        const char* what;
        bool subclass;
        const engine::AudioClip* overrideSfx;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"plain, no override", false, nullptr, "sfx click"},
        {"plain, override", false, special, "sfx special"},
        {"subclass, no override", true, nullptr, "sfx click"},
        {"subclass, override", true, special, "sfx special"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the sounds of the previous case would be counted again.
        engine::AudioLog::Current().Clear();
        engine::Button* button = nullptr;
        CountingButton* counting = nullptr;
        if (c.subclass) {
            // Fills both pointers from the pair. The plain branch leaves counting null, which
            // skips the check of the subclass step below.
            std::tie(button, counting) = MakeButton<CountingButton>(c.overrideSfx);
        } else {
            button = MakeButton<game::BaseButton>(c.overrideSfx).first;
        }
        ASSERT_TRUE(button->Click());
        ASSERT_TRUE(button->Click());
        // Two clicks leave two entries of the same clip, so an override takes the place of the
        // default sound and is not played on top of it.
        EXPECT_EQ(Played(), (std::vector<std::string>{c.expected, c.expected}));
        if (counting != nullptr) {
            EXPECT_EQ(counting->soundsBeforeStep, (std::vector<std::size_t>{1, 2}))
                << "the sound plays once per click, before the subclass step";
        }
    }
}

TEST_F(ButtonClickSoundTest, NoSoundWhenNotInteractableAndNoCallAfterTheComponentIsGone) {
    auto [button, base] = MakeButton<game::BaseButton>(nullptr);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(Played().empty());

    // Made clickable again before the component goes, so that the silence below comes from the
    // missing component and not from a blocked button.
    button->interactable = true;
    engine::DestroyImmediate(base);
    EXPECT_TRUE(button->Click()) << "the button outlives its game component";
    EXPECT_TRUE(Played().empty());
}

TEST_F(ButtonClickSoundTest, AnElementsPointerDownLogsAndPlaysInsteadOfItsEntriesAndTheOtherEventsRunTheirs) {
    using game::PointerEventType;
    struct Case {
        const engine::AudioClip* overrideSfx;
        const char* played;
    };
    for (const Case& c : {Case{nullptr, "sfx click"}, Case{special, "sfx special"}}) {
        SCOPED_TRACE(c.played);
        engine::AudioLog::Current().Clear();
        // The log line is expected exactly once per pass, so the first pass must not leave its own
        // behind.
        log.Clear();
        engine::GameObject* go = engine::CreateObject("Trigger");
        auto* pointer = go->AddComponent<engine::PointerEvents>();
        auto* trigger = go->AddComponent<game::BaseTriggerUI>();
        trigger->buttonOverrideSfx = c.overrideSfx;
        // The listeners hold this vector by reference. The trigger object is destroyed at the end
        // of the pass, before the vector goes out of scope.
        std::vector<std::string> ran;
        const std::pair<PointerEventType, const char*> kinds[] = {
            {PointerEventType::PointerEnter, "enter"}, {PointerEventType::PointerDown, "down"},
            {PointerEventType::PointerUp, "up"},       {PointerEventType::PointerClick, "click"},
            {PointerEventType::PointerExit, "exit"}};
        // Each listener gets its own string copy of the name and does not depend on the loop
        // variable.
        for (const auto& [kind, name] : kinds)
            trigger->Entries(kind).AddSceneListener([&ran, n = std::string(name)] { ran.push_back(n); });
        Frame();

        pointer->RaisePointerEnter();
        pointer->RaisePointerDown();
        EXPECT_EQ(Played(), std::vector<std::string>{c.played}) << "the click sound at the press";
        // The release also raises the click, which is why "click" appears in the list below, right
        // after "up", without a call of its own.
        pointer->RaisePointerUp();
        pointer->RaisePointerExit();
        EXPECT_EQ(ran, (std::vector<std::string>{"enter", "up", "click", "exit"})) << "the down entries never run";
        // Still a single entry: the release and the click that follows it add no sound to the one
        // at the press.
        EXPECT_EQ(Played(), std::vector<std::string>{c.played});
        EXPECT_EQ(log.Count("OnPointerDown called."), 1);
        engine::DestroyImmediate(go);
    }
}

TEST_F(ButtonClickSoundTest, ATriggerSwitchedOffOrGoneHearsNoPointerAndOneWithoutPointerEventsSaysSo) {
    engine::GameObject* go = engine::CreateObject("Trigger");
    auto* pointer = go->AddComponent<engine::PointerEvents>();
    auto* trigger = go->AddComponent<game::BaseTriggerUI>();
    int ups = 0;
    trigger->Entries(game::PointerEventType::PointerUp).AddSceneListener([&] { ++ups; });
    trigger->SetEnabled(false);
    EXPECT_TRUE(pointer->RaiseTap());
    // Enabled again before it is destroyed, so the second tap goes unheard because the trigger is
    // gone and not because it is switched off.
    trigger->SetEnabled(true);
    engine::DestroyImmediate(trigger);
    EXPECT_TRUE(pointer->RaiseTap()) << "the element outlives its trigger";
    EXPECT_EQ(ups, 0);
    EXPECT_TRUE(Played().empty());

    // There is no PointerEvents component on this object, so the trigger has nothing to listen to
    // and names the object in the log.
    engine::CreateObject("Bare")->AddComponent<game::BaseTriggerUI>();
    EXPECT_TRUE(log.Contains("BaseTriggerUI: no pointer events on \"Bare\""));
}

}  // namespace
