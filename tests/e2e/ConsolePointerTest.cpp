// The console's `hold NAME down|up` as the platform's pointer events of an element: a pointer
// trigger on the menu hears them as it would a finger on the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/BaseTriggerUI.h"
#include "support/TempDir.h"

namespace {

TEST(ConsolePointerTest, HoldDownAndUpReachAPointerTriggerOnTheMenu) {
    using game::PointerEventType;
    testing_support::TempDir save;
    app::SessionOptions options;
    options.saveDirectory = save.path();
    app::Session session(options);
    session.Frames(180);  // on the menu, its music started

    // The common click, then one of the game's other sounds as the trigger's own.
    const engine::AudioClip* own = engine::AudioClips::Find("sfx_task_claim");
    ASSERT_NE(own, nullptr);
    struct Case {
        const engine::AudioClip* overrideSfx;
        const char* played;
    };
    for (const Case& c : {Case{nullptr, "button_click"}, Case{own, "sfx_task_claim"}}) {
        SCOPED_TRACE(c.played);
        engine::GameObject* pad = engine::CreateObject("TriggerPad");
        pad->AddComponent<engine::PointerEvents>();
        auto* trigger = pad->AddComponent<game::BaseTriggerUI>();
        trigger->buttonOverrideSfx = c.overrideSfx;
        std::vector<std::string> ran;
        for (const auto& [kind, name] : {std::pair{PointerEventType::PointerDown, "down"},
                                         std::pair{PointerEventType::PointerUp, "up"},
                                         std::pair{PointerEventType::PointerClick, "click"}})
            trigger->Entries(kind).AddSceneListener([&ran, n = std::string(name)] { ran.push_back(n); });
        session.Frames(1);

        engine::LogCapture log;
        const int before = engine::AudioLog::Current().Count(c.played);
        std::ostringstream out, err;
        std::istringstream script("hold TriggerPad down\nframes 1\nhold TriggerPad up\nframes 1\n");
        ASSERT_EQ(app::ScriptRunner(session, out, err).Run(script), 0) << err.str();
        EXPECT_EQ(log.Count("OnPointerDown called."), 1);
        EXPECT_EQ(engine::AudioLog::Current().Count(c.played), before + 1) << "the click sound at the press";
        EXPECT_EQ(ran, (std::vector<std::string>{"up", "click"})) << "the pointer-down entries never run";
        engine::DestroyImmediate(pad);
    }
    session.Close();
}

}  // namespace
