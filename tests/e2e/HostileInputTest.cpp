// The program attacked from outside: odd scripts, odd save folders, an odd content folder.
// None may crash or hang it, and none may pass a failure off as success.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Environment variables removed for the programs run while it lives, then put back.
class ScopedUnset {
public:
    explicit ScopedUnset(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_) {
            const char* value = std::getenv(name.c_str());
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name.c_str());
        }
    }
    ~ScopedUnset() {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (saved_[i]) ::setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
    }

private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

TEST(HostileInputTest, LinesOfOnlyBlankCharactersAreSkipped) {
    TempDir save;
    // Form feed and vertical tab are blank to the word splitter; they must be to the trimmer too.
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"},
                               "\f\n\v\n \t\f\v\r\nframes 1\f\n\vscenes\v\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scenes: Base Scene (active)\n"), std::string::npos) << r.out;
}

TEST(HostileInputTest, ADashReadsTheScriptFromStandardInput) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "play", "--script", "-"}, "frames 1\nscenes\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scenes: Base Scene (active)\n"), std::string::npos) << r.out;
}

TEST(HostileInputTest, AScriptThatCannotBeReadRunsNothingAndExitsWithStatusTwo) {
    TempDir dir;
    for (const std::string& script : {dir.path().string(), (dir / "missing.txt").string()}) {
        const auto r = RunDuskfall({"--save-dir", dir / "save", "play", "--script", script});
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.err.find("cannot read the script \"" + script + "\""), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "save")) << "no game ran";
    }
}

// A pipe in the save file's place would have the game wait for a writer for good.
TEST(HostileInputTest, ASaveFileThatIsAPipeIsKeptAsideAndTheGameStarts) {
    TempDir save;
    ASSERT_EQ(::mkfifo((save / "save.json").c_str(), 0600), 0);
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\nscenes\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("SCENE Inventory (active)"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_regular_file(save / "save.json")) << "a new save is written";
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(save.path()))
        keptAside |= entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0 && entry.is_fifo();
    EXPECT_TRUE(keptAside);
}

TEST(HostileInputTest, ARunWhoseProgressCouldNotBeWrittenSaysSoAndExitsWithStatusThree) {
    TempDir dir;
    std::ofstream(dir / "a file") << "not a folder";
    const std::string unusable = (dir / "a file" / "saves").string();  // no folder can be made there, even by root

    const auto r = RunDuskfall({"--save-dir", unusable, "play"}, "wait 2\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(Count(r.err, "warning: progress could not be saved: cannot create the directory"), 1) << r.err;

    // A failing script keeps its own status; the warning still comes.
    const auto failed = RunDuskfall({"--save-dir", unusable, "play"}, "wait 2\ndance\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("warning: progress could not be saved"), std::string::npos) << failed.err;

    // With no save folder to be found, progress is knowingly kept in memory: not a failure.
    const ScopedUnset noSaveFolder({"DUSKFALL_SAVE_DIR", "XDG_DATA_HOME", "HOME"});
    const auto memoryOnly = RunDuskfall({"play"}, "wait 2\n");
    EXPECT_EQ(memoryOnly.status, 0) << memoryOnly.err;
}

TEST(HostileInputTest, ASaveFileThatCannotBeReadIsLeftUntouchedAndTheRunSaysItWasNotSaved) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read a file without read permission";
    TempDir save;
    ASSERT_EQ(RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\n").status, 0);
    std::ifstream in(save / "save.json");
    const std::string progress{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::permissions(save / "save.json", fs::perms::none);

    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, "wait 2\n");
    fs::permissions(save / "save.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(Count(r.err, "is there but cannot be opened"), 1) << r.err;
    EXPECT_NE(r.err.find("warning: progress could not be saved: save.json cannot be opened"), std::string::npos);
    std::ifstream after(save / "save.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()), progress);
}

// A designer's copy of the content with a number no double holds: that file is skipped
// with its log line and the game plays on.
TEST(HostileInputTest, ARecordFileWithANumberOutOfRangeIsSkipped) {
    TempDir copy;
    fs::copy(E2E_CONTENT_DIR "/records", copy / "records");
    fs::copy(E2E_CONTENT_DIR "/loc", copy / "loc");
    std::ofstream(copy / "records" / "zz_extra.json")
        << R"({"kind": "SkinSo", "records": [{"id": "skin_huge", "gemPrice": 1e400}]})";
    ::setenv("DUSKFALL_CONTENT_DIR", copy.path().c_str(), 1);
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, "wait 2\nscenes\n");
    ::unsetenv("DUSKFALL_CONTENT_DIR");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Records: zz_extra.json: not valid JSON (number overflow"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("SCENE Inventory (active)"), std::string::npos) << r.out;
}

}  // namespace
