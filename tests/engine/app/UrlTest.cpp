// Web links: only http and https links with a host reach the opener, unchanged and as one argument.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Url.h"
#include "support/RecordingUrlOpener.h"
#include "support/TempDir.h"
#include "engine/support/Log.h"
#include "support/StandInOnPath.h"

namespace {

using RecordingOpener = testing_support::RecordingUrlOpener;

// The opener is set through a free function and so outlasts a single test. The constructor puts a
// recording opener in place, which keeps these links from reaching a browser, and the destructor
// takes it out again. The fixture shares ownership so that a test can read what was recorded.
class UrlTest : public ::testing::Test {
protected:
    UrlTest() { engine::SetUrlOpener(opener); }
    ~UrlTest() override { engine::SetUrlOpener(nullptr); }

    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    engine::LogCapture log;
};

TEST_F(UrlTest, RefusesEverythingButHttpAndHttpsLinksWithAHost) {
    // Three kinds of link: a wrong or absent scheme, no host (a port or a user name alone does not
    // count as one), and spaces or control characters. The string with an embedded NUL gives its
    // length, 19 characters up to the slash plus NUL and x, since without it the string would end
    // at the NUL and become an ordinary link.
    const std::vector<std::string> refused = {
        "javascript:alert(1)",
        "JavaScript://example.com/%0Aalert(1)",
        "file:///etc/passwd",
        "ftp://example.com/file",
        "mailto:someone@example.com",
        "httpx://example.com",
        "",
        "http://",
        "https://",
        "http:///path",
        "http://:8080/",
        "http://user@/",
        "http:example.com",
        "//example.com",
        "example.com",
        "http://exa mple.com",
        " http://example.com",
        "http://example.com/\nfile:///etc/passwd",
        "http://example.com\r",
        "http://example.com/\t",
        std::string("http://example.com/\0x", 21),
        "http://example.com/\x7f",
    };
    for (const std::string& link : refused) {
        SCOPED_TRACE(testing::PrintToString(link));
        log.Clear();
        EXPECT_FALSE(engine::IsOpenableUrl(link));
        EXPECT_FALSE(engine::OpenURL(link));
        // The count covers both calls above, so it would be 2 if the plain check logged its
        // refusal as well.
        EXPECT_EQ(log.Count("OpenURL: refused"), 1);
    }
    EXPECT_TRUE(opener->opened.empty());
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << "control characters are escaped in the log";
    }
}

TEST_F(UrlTest, AcceptedLinksPassUnchangedWithShellCharactersAsOneArgument) {
    const std::vector<std::string> accepted = {
        "http://example.com",
        "HTTPS://Example.com/path?q=1#top",
        "HtTp://127.0.0.1:8080/",
        "https://[::1]:443/x",
        "https://example.com/?q=$(touch${IFS}/tmp/pwned)&a=`id`|b;c'\"<>*!~\\",
    };
    for (const std::string& link : accepted) {
        EXPECT_TRUE(engine::OpenURL(link)) << link;
    }
    EXPECT_EQ(opener->opened, accepted);
    EXPECT_FALSE(log.Contains("OpenURL: refused"));
}

// The system opener starts the program named xdg-open found on PATH, with the link as its one
// argument and no shell in between: a stand-in on PATH writes what it was given.
TEST(SystemUrlOpenerTest, StartsXdgOpenWithTheLinkAsItsOnlyArgument) {
    namespace fs = std::filesystem;
    testing_support::StandInOnPath browser("xdg-open", "{ printf '%s\\n' \"$#\"; printf '%s' \"$1\"; } > args.tmp && mv args.tmp args\n");
    const fs::path dir = browser.dir();
    const std::string link = "https://example.com/?a=$(touch " + (dir / "pwned").string() + ")&b=`id`;c|d";
    engine::SystemUrlOpener opener;
    ASSERT_TRUE(opener.Open(link));

    ASSERT_TRUE(browser.WaitForFile(dir / "args")) << "the stand-in never ran";
    std::ifstream in(dir / "args");
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + link);
    EXPECT_FALSE(fs::exists(dir / "pwned")) << "nothing in the link was run";
}

// On Linux /proc/self/task holds one directory for each thread of the process.
int ThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// The child is collected later, without blocking and without a thread waiting for it.
TEST(SystemUrlOpenerTest, AnEndedChildIsReapedWithoutAThread) {
    testing_support::StandInOnPath browser("xdg-open", "exit 0\n");
    engine::SystemUrlOpener opener;
    const int threads = ThreadCount();
    ASSERT_TRUE(opener.Open("https://example.com/one"));
    ASSERT_TRUE(opener.Open("https://example.com/two"));
    EXPECT_EQ(ThreadCount(), threads) << "no thread waits for the child";

    // ReapEnded returns how many children are still running. It does not wait, so the test polls
    // it, up to 500 times with 10 ms between, which gives both children about five seconds to end.
    int running = 2;
    for (int i = 0; i < 500 && running > 0; ++i) {
        running = opener.ReapEnded();
        if (running > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(running, 0) << "both children ended and were collected";
}

}  // namespace
