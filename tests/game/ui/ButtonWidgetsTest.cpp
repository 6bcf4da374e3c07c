// The link button, the tab group, the statistic texts and the version label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Url.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ProgressFixture.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonLink.h"
#include "game/ui/PlayerStatsUI.h"
#include "game/ui/TabgroupButton.h"
#include "game/ui/TotalDeathText.h"
#include "game/ui/TreasureCollectedText.h"
#include "game/ui/VersionText.h"
#include "support/WorldFixture.h"

namespace {

// Stands in for the platform's browser call, so a click in these tests opens nothing. It keeps
// every address it is given, and how many sounds the audio log held at the latest one.
class RecordingOpener : public engine::UrlOpener {
public:
    std::vector<std::string> opened;
    std::size_t soundsAtOpen = 0;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        // The log size has to be read inside the call. Read after the click has returned, it would
        // be 1 whether the sound came before the link or after it.
        soundsAtOpen = engine::AudioLog::Current().size();
        return true;
    }
};

class ButtonLinkTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::SetUrlOpener(opener);
        engine::GameObject* root = engine::CreateObject("AudioManager");
        auto* audio = root->AddComponent<game::AudioManager>();
        audio->audioSource = engine::CreateObject("SFX", root)->AddComponent<engine::AudioSource>();
        audio->buttonSfx = engine::AudioClips::Define("sfx click", 0.2f);
        Frame();
    }
    // The world is torn down first, while the opener is still installed. The opener is set through
    // a free function and not held by the world, so it is cleared here by hand, or the next test
    // could reach this one's recorder.
    void TearDown() override {
        testing_support::WorldFixture::TearDown();
        engine::SetUrlOpener(nullptr);
    }
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(ButtonLinkTest, PlaysTheClickThenOpensOnlyWebLinks) {
    engine::GameObject* go = engine::CreateObject("Link");
    auto* button = go->AddComponent<engine::Button>();
    auto* link = go->AddComponent<game::ButtonLink>();
    // The query holds characters such as & and $( ) that a shell would interpret. The check after
    // the click compares the whole string, so escaping or cutting any of it fails the test.
    link->linkURL = "https://example.com/privacy?lang=id&x=$(id)";
    Frame();
    // Empties the log after the first frame, so that the counts below cover the clicks alone.
    engine::AudioLog::Current().Clear();

    button->Click();
    EXPECT_EQ(opener->opened, std::vector<std::string>{link->linkURL});
    EXPECT_EQ(opener->soundsAtOpen, 1u) << "the click sound plays first, once";

    // Only the opening is refused, not the click: the opener still holds one address, while the
    // click sound has now been logged twice.
    link->linkURL = "javascript:alert(1)";
    button->Click();
    EXPECT_EQ(opener->opened.size(), 1u);
    EXPECT_TRUE(log.Contains("OpenURL: refused"));
    EXPECT_EQ(engine::AudioLog::Current().Count("sfx click"), 2);
}

class TabgroupButtonTest : public testing_support::WorldFixture {};

TEST_F(TabgroupButtonTest, ClickingATabPutsTheMarkerUnderItAtTheOffset) {
    engine::GameObject* panel = engine::CreateObject("Panel");
    panel->AddComponent<engine::RectTransform>();
    std::vector<engine::Button*> tabs;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* t = engine::CreateObject("Tab " + std::to_string(i), panel);
        // The tabs stand at x = 0, 100 and 200, so a marker placed relative to the panel would get
        // a different position for each of them.
        t->AddComponent<engine::RectTransform>()->SetAnchoredPosition({100.0f * static_cast<float>(i), 0.0f});
        tabs.push_back(t->AddComponent<engine::Button>());
    }
    engine::GameObject* marker = engine::CreateObject("Marker", panel);
    auto* markerRect = marker->AddComponent<engine::RectTransform>();
    auto* group = panel->AddComponent<game::TabgroupButton>();
    for (auto* t : tabs) group->buttons.push_back(t);
    group->iconSelected = markerRect;
    group->iconOffset = {0.0f, -40.0f};
    Frame();

    // The order covers a jump to the last tab, a second click on the tab that already holds the
    // marker, and a move to tab 1. The check after the group's destruction relies on tab 1 being
    // the last one clicked.
    for (int i : {2, 0, 0, 1}) {
        SCOPED_TRACE(i);
        tabs[static_cast<std::size_t>(i)]->Click();
        EXPECT_EQ(marker->transform().parent(), &tabs[static_cast<std::size_t>(i)]->transform());
        // The position is the bare offset for each tab, because it is measured from the marker's
        // new parent. Changing the parent without setting the position again would not guarantee
        // this.
        EXPECT_EQ(markerRect->anchoredPosition(), engine::Vec2(0.0f, -40.0f));
    }

    // The destruction takes effect at once, with no frame in between. A listener left on tab 2
    // would move the marker there, so finding it still under tab 1 shows that the group has
    // unsubscribed.
    engine::DestroyImmediate(group);
    tabs[2]->Click();
    EXPECT_EQ(marker->transform().parent(), &tabs[1]->transform()) << "a destroyed group no longer listens";
}

class StatTextsTest : public core_testing::ProgressFixture {
protected:
    // The managers are made and settled before a test body runs, so gm can be given its statistics
    // before any text that reads them is created.
    StatTextsTest() {
        MakeManagers();
        StartAndSettle();
    }
};

TEST_F(StatTextsTest, DeathsAndTreasuresGroupedInTheBindingPlainInTheStatsPanel) {
    // Five digits are enough to tell the two formats apart: 12,345 in the binding and 12345 in the
    // stats panel.
    gm->totalDeath = 12345;
    gm->collectedTreasuresId = {"T1", "T2", "T3"};

    engine::GameObject* deaths = engine::CreateObject("Deaths");
    deaths->AddComponent<engine::Text>();
    auto* deathBinding = deaths->AddComponent<engine::LocalizedText>();
    auto* deathText = deaths->AddComponent<game::TotalDeathText>();
    engine::GameObject* treasures = engine::CreateObject("Treasures");
    treasures->AddComponent<engine::Text>();
    auto* treasureBinding = treasures->AddComponent<engine::LocalizedText>();
    auto* treasureText = treasures->AddComponent<game::TreasureCollectedText>();
    engine::GameObject* stats = engine::CreateObject("Stats");
    auto* statsUi = stats->AddComponent<game::PlayerStatsUI>();
    statsUi->totalDeathText = stats->AddComponent<engine::Text>();
    Frame();

    // The test never assigns totalDeathLoc; the component has found the LocalizedText on its own
    // object.
    EXPECT_EQ(deathText->totalDeathLoc.Get(), deathBinding);
    EXPECT_EQ(deathText->totalDeathString, "12,345");
    // An ASSERT, because the next line indexes the first argument and must not run on an empty
    // list.
    ASSERT_EQ(deathBinding->arguments.size(), 1u);
    EXPECT_EQ(deathBinding->arguments[0].Member("totalDeathString"), engine::SmartValue(std::string("12,345")));
    EXPECT_EQ(treasureText->treasureCollectedString, "3");
    ASSERT_EQ(treasureBinding->arguments.size(), 1u);
    EXPECT_EQ(treasureBinding->arguments[0].Member("treasureCollectedString"), engine::SmartValue(std::string("3")));
    EXPECT_EQ(statsUi->totalDeathText->text, "Total Mati: 12345");

    // They follow the state only when switched on again; the stats panel writes once.
    gm->totalDeath = 1000000;
    Frame();
    EXPECT_EQ(deathText->totalDeathString, "12,345");
    // There is no frame between off and on, or before the check, so the new value has to be read
    // within SetActive(true).
    deaths->SetActive(false);
    deaths->SetActive(true);
    EXPECT_EQ(deathText->totalDeathString, "1,000,000");
    EXPECT_EQ(statsUi->totalDeathText->text, "Total Mati: 12345");

    // A binding left behind keeps the last value it was given; it never reads a freed component.
    engine::DestroyImmediate(deathText);
    EXPECT_EQ(deathBinding->arguments[0].Member("totalDeathString"), engine::SmartValue(std::string("1,000,000")));
}

// The bound text follows a change of language with the value it was given, both statistics.
TEST_F(StatTextsTest, TheBoundTextsSpeakTheNewLanguageAfterAChange) {
    auto* loc = world().AddSystem(std::make_unique<engine::Localization>());
    // The name in braces is the one under which the component hands over its value. If either is
    // renamed alone, the entry no longer finds the number.
    loc->SetEntry("en", "UI", "stats.deaths", "Deaths: {totalDeathString}");
    loc->SetEntry("id", "UI", "stats.deaths", "Mati: {totalDeathString}");
    loc->SetEntry("en", "UI", "stats.treasures", "{treasureCollectedString} treasures");
    loc->SetEntry("id", "UI", "stats.treasures", "{treasureCollectedString} harta");
    gm->totalDeath = 12345;
    gm->collectedTreasuresId = {"T1", "T2"};

    engine::GameObject* deaths = engine::CreateObject("Deaths");
    // The object stays off while it is put together, so the entry is set and both components are
    // present before anything is enabled. Switching it on then fills the label at once, which is
    // why no frame is run before the first checks.
    deaths->SetActive(false);
    auto* deathLabel = deaths->AddComponent<engine::Text>();
    deaths->AddComponent<engine::LocalizedText>()->SetEntry("UI", "stats.deaths");
    deaths->AddComponent<game::TotalDeathText>();
    engine::GameObject* treasures = engine::CreateObject("Treasures");
    treasures->SetActive(false);
    auto* treasureLabel = treasures->AddComponent<engine::Text>();
    treasures->AddComponent<engine::LocalizedText>()->SetEntry("UI", "stats.treasures");
    treasures->AddComponent<game::TreasureCollectedText>();
    deaths->SetActive(true);
    treasures->SetActive(true);
    EXPECT_EQ(deathLabel->text, "Deaths: 12,345");
    EXPECT_EQ(treasureLabel->text, "2 treasures");

    // Nothing touches the statistic components after this call and no frame runs, so the labels
    // must be rewritten from the stored arguments during the change of locale itself.
    ASSERT_TRUE(loc->SelectLocale(engine::Localization::kIndonesian));
    EXPECT_EQ(deathLabel->text, "Mati: 12,345");
    EXPECT_EQ(treasureLabel->text, "2 harta");
}

// Makes no managers, so the statistic texts find no game state to read.
class StatTextsWithoutGameTest : public testing_support::WorldFixture {};

TEST_F(StatTextsWithoutGameTest, LogAndLeaveTheTextAlone) {
    engine::GameObject* go = engine::CreateObject("Deaths");
    go->AddComponent<engine::Text>();
    go->AddComponent<engine::LocalizedText>();
    auto* deaths = go->AddComponent<game::TotalDeathText>();
    // A value the component would not produce here: if it wrote a zero or an empty text before
    // giving up, the 7 would be gone.
    deaths->totalDeathString = "7";
    auto* treasures = engine::CreateObject("Treasures")->AddComponent<game::TreasureCollectedText>();
    Frame();
    EXPECT_EQ(deaths->totalDeathString, "7");
    EXPECT_TRUE(log.Contains("TotalDeathText: cannot show the total deaths"));
    EXPECT_TRUE(treasures->treasureCollectedString.empty());
    EXPECT_TRUE(log.Contains("TreasureCollectedText: cannot show the treasures"));
}

TEST_F(StatTextsWithoutGameTest, VersionLabelReadsTheApplicationVersion) {
    // The version is static and shared with other tests, so it is put back. That happens before
    // the check, which means the label must have copied the text by the time AddComponent
    // returned.
    const std::string saved = engine::Application::version;
    engine::Application::version = "1.4.2";
    engine::GameObject* go = engine::CreateObject("Version");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<game::VersionText>();
    engine::Application::version = saved;
    EXPECT_EQ(text->text, "V.1.4.2");
}

}  // namespace
