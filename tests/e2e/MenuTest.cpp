// The main menu as a player meets it: its music and click, the settings panel opened and
// closed from it, with the volumes written when it closes, and no warning while it loads;
// choosing a character on the front page and opening a level's area panel.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.h"
#include "support/TempDir.h"
#include "app/Session.h"
#include "engine/audio/AudioLog.h"
#include "engine/ui/Button.h"
#include "game/services/AudioManager.h"

using e2e::RunDuskfall;
using e2e::RunningDuskfall;
using testing_support::TempDir;

namespace {

// What save.json holds now; empty while there is none (or it is being replaced).
nlohmann::json SaveNow(const std::string& dir) {
    std::ifstream in(dir + "/save.json");
    if (!in) return {};
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Polls the save file of a running program until `done` holds; false when it never does or
// the program ended first.
bool WaitForSave(RunningDuskfall& run, const std::string& dir, const std::function<bool(const nlohmann::json&)>& done) {
    for (int i = 0; i < 1000; ++i) {
        const nlohmann::json save = SaveNow(dir);
        if (save.is_object() && done(save)) return true;
        if (!run.Alive()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(MenuTest, TheSettingsPanelOpensFromTheMenuAndWritesTheVolumesWhenItCloses) {
    TempDir save;
    RunningDuskfall run({"--save-dir", save.path(), "--log", "play"});
    ASSERT_TRUE(run.started());
    // The graphics choice is written at once: once it is in the file, the slider line before it ran.
    run.Send("wait 2\npress ButtonSettings\nframes 1\nslider SfxVolume 0.3\npress ButtonGraphicHigh\nframes 2\n");
    ASSERT_TRUE(WaitForSave(run, save.path(), [](const nlohmann::json& s) { return s.value("GRAPHIC_SETTING", -1) == 3; }));
    EXPECT_FALSE(SaveNow(save.path()).contains("SFX_VOLUME")) << "a slider move alone writes nothing";

    run.Send("press ButtonCloseSettings\nframes 2\n");
    ASSERT_TRUE(WaitForSave(run, save.path(), [](const nlohmann::json& s) {
        return s.contains("SFX_VOLUME") && std::abs(s["SFX_VOLUME"].get<double>() - 0.3) < 1e-6;
    })) << "the volume is in the file once the panel has closed";
    EXPECT_TRUE(run.Alive()) << "written while the run goes on, not at its end";

    run.Send("text Title\nquit\n");
    const e2e::ProgramResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("SfxVolume: 0.3\nMain Menu\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find("[warn]"), std::string::npos) << "loading the menu warns of nothing:\n" << result.err;
    EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
}

TEST(MenuTest, TheSuperLowNoticeIsShownInThePlayersLanguage) {
    TempDir save;
    const auto r = e2e::RunDuskfall({"--save-dir", save.path(), "play"},
                                    "wait 2\npress ButtonSettings\nframes 1\npress ButtonGraphicSuperLow\n"
                                    "text PopupText\npress OkayButton\npress ButtonLanguageIndonesian\nwait 0.5\n"
                                    "press ButtonGraphicSuperLow\ntext PopupText\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("This Super Low setting is only for very weak devices"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Settingan Super Burik ini hanya untuk device Super Kentang"), std::string::npos) << r.out;
}

TEST(MenuTest, TheMenuPlaysItsMusicAndAButtonClicks) {
    TempDir save;
    app::SessionOptions options;
    options.saveDirectory = save.path();
    app::Session session(options);
    session.Frames(120);

    const game::AudioManager* audio = game::AudioManager::Instance.Get();
    ASSERT_NE(audio, nullptr);
    const engine::AudioSource* music = audio->bgmAudioSource.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name, "music_menu");
    EXPECT_TRUE(music->isPlaying());

    engine::GameObject* button = session.world().Find("ButtonSettings");
    ASSERT_NE(button, nullptr);
    const int before = engine::AudioLog::Current().Count("button_click");
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(engine::AudioLog::Current().Count("button_click"), before + 1);
    EXPECT_EQ(engine::AudioLog::Current().Last()->source, "Effects") << "on the shared effects source";
    session.Frames(1);
    EXPECT_NE(session.world().Find("SettingsPanel"), nullptr) << "the panel is open";
}

}  // namespace
