/*
 * Covers two separate things: the application-wide events, with the quit that writes the save, and
 * the clock with its ISO 8601 text. The first test puts a store in a temporary folder behind the
 * save calls, raises the host events by hand and reads the result back through a second store. The
 * clock test converts times both ways, then fixes the clock, moves it on and returns it to system
 * time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SaveFlushSystem.h"
#include "engine/support/Clock.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class ApplicationTest : public testing_support::WorldFixture {};

TEST_F(ApplicationTest, HostEventsReachListenersAndQuitFlushesTheSaveOnce) {
    const testing_support::TempDir folder("app");
    const std::filesystem::path& dir = folder.path();
    SaveStore store(dir);
    store.Open();
    SaveStore::SetCurrent(&store);
    // Nothing in the test body flushes the store; this system has to be in the world before Quit
    // for the save to be written.
    world().AddSystem(std::make_unique<SaveFlushSystem>(store));

    std::vector<std::string> seen;
    Application::focusLost().AddListener([&] { seen.push_back("focus lost"); });
    Application::focusGained().AddListener([&] { seen.push_back("focus gained"); });
    Application::paused().AddListener([&] { seen.push_back("paused"); });
    Application::resumed().AddListener([&] { seen.push_back("resumed"); });
    Application::quitting().AddListener([&] {
        seen.push_back("quitting");
        // Saved while the listeners run, so it reaches the disk only if the flush comes after
        // them.
        SaveFile::Save("EXIT_MARK", 7);  // written by the quit's own flush
    });
    Application::RaiseFocus(false);
    Application::RaisePause(true);
    Application::RaisePause(false);
    Application::RaiseFocus(true);
    Application::Quit();
    // A repeated quit must not raise the event again: "quitting" stands once in the list below.
    Application::Quit();
    EXPECT_EQ(seen, (std::vector<std::string>{"focus lost", "paused", "resumed", "focus gained", "quitting"}));
    EXPECT_TRUE(Application::isQuitting());

    // A new store on the same folder has just the files to go by, so the 7 cannot come from the
    // first store's memory.
    SaveStore reread(dir);
    reread.Open();
    EXPECT_EQ(reread.Load("EXIT_MARK", 0), 7);
    // The current store is a plain pointer to a local, so it is cleared before that local goes out
    // of scope.
    SaveStore::SetCurrent(nullptr);
}

TEST(ClockTest, DateTimesAreUtcIsoTextAndBadTextIsRefused) {
    const DateTime t = MakeDateTime(2026, 12, 30, 4, 36, 21);
    EXPECT_EQ(ToIso8601(t), "2026-12-30T04:36:21Z");
    EXPECT_EQ(ParseIso8601("2026-12-30T04:36:21Z"), t);
    // The fraction is dropped, so the result equals the whole second.
    EXPECT_EQ(ParseIso8601("2026-12-30T04:36:21.250Z"), t);
    for (const char* bad : {"", "2026-12-30", "2026-12-30T04:36:21", "2026-12-30T04:36:21+07:00", "2026-02-30T00:00:00Z",
                            "2026-12-30T25:00:00Z", "garbage", "2026-12-30T04:36:21Zjunk",
                            // a leap second that would make a year no reader takes back
                            "9999-12-31T23:59:60Z"})
        EXPECT_FALSE(ParseIso8601(bad).has_value()) << bad;
    // Whatever is read is written back as text that reads as the same time.
    for (const auto& [text, written] : {std::pair{"2016-12-31T23:59:60Z", "2017-01-01T00:00:00Z"},
                                        std::pair{"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"},
                                        std::pair{"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"}}) {
        // Second 60 is carried into the next minute, so the text written can differ from the text
        // read. The round trip is judged by the time it stands for.
        const std::optional<DateTime> read = ParseIso8601(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(ToIso8601(*read), written) << text;
        EXPECT_EQ(ParseIso8601(ToIso8601(*read)), read) << text;
    }

    Clock::Set(t);
    Clock::Advance(std::chrono::seconds(90));
    EXPECT_EQ(ToIso8601(Clock::UtcNow()), "2026-12-30T04:37:51Z");
    // The clock is shared by the whole process; left fixed, it would carry over into later tests.
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsFixed());
}

}  // namespace
