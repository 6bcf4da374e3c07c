// The app's link opener says on the console which link it opens, then starts the browser.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/ConsoleUrlOpener.h"
#include "engine/app/Url.h"
#include "support/StandInOnPath.h"

namespace {

TEST(ConsoleUrlOpenerTest, PrintsTheLinkThenHandsItToTheBrowser) {
    // Writing got.tmp and then renaming it means got is already complete when the wait below sees
    // it.
    testing_support::StandInOnPath browser("xdg-open", "printf '%s' \"$1\" > got.tmp && mv got.tmp got\n");
    std::ostringstream console;
    bool opened = false;
    {
        const app::ConsoleUrlOpenerScope scope(console);
        opened = engine::OpenURL("https://example.com/walkthrough?area=1");
        EXPECT_FALSE(engine::OpenURL("file:///etc/passwd"));
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(console.str(), "open: https://example.com/walkthrough?area=1\n") << "a refused link prints nothing";

    ASSERT_TRUE(browser.WaitForFile(browser.dir() / "got"));
    std::ifstream in(browser.dir() / "got");
    std::stringstream link;
    link << in.rdbuf();
    EXPECT_EQ(link.str(), "https://example.com/walkthrough?area=1");
}

}  // namespace
