/*
 * Runs the program through RunDuskfall with arguments and a script, and judges it from outside by
 * its exit status, output and error text. The status tells the outcomes apart: 0 for a run that
 * went through or quit, 1 for a script line that failed, 2 for options that could not be used.
 * Where one rule has many forms, a local Case table pairs each input with what it must give, and a
 * loop runs the program once for each row. Runs that share a save directory share its progress.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(CliTest, TheGameBootsIntoTheMainMenu) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"},
                               "# a comment line\n"
                               "wait 2\n"
                               "scenes\n"
                               "text Title   # trailing comment\n"
                               "objects SCENE Inventory\n"
                               "objects DontDestroyOnLoad\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scenes: Base Scene, SCENE Inventory (active)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Main Menu\n"), std::string::npos) << r.out;
    // Searched as one piece, so the three objects must follow each other directly and in this
    // order.
    EXPECT_NE(r.out.find("Canvas\nCanvas/Title\nCanvas/ButtonSettings\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Canvas/Version\n"), std::string::npos) << r.out;
    // The path is searched without a line end, so a listed child of the panel would fail this as
    // well.
    EXPECT_EQ(r.out.find("Canvas/SettingsPanel"), std::string::npos)
        << "the settings panel starts closed:\n" << r.out;
    EXPECT_NE(r.out.find("GameManager\n"), std::string::npos) << "the persistent scene lists the managers";
}

// A script may begin with an action, before the menu is up: the action waits for the start-up,
// while a report at that moment shows it as it is.
TEST(CliTest, AScriptsFirstActionComesOnceTheStartUpHasEnded) {
    struct Case {
        const char* script;
        // Only the end of the output is compared, since the first script also reports the scenes
        // before the start-up has ended.
        const char* ends;
    } cases[] = {
        {"scenes\nenter level_1 0\nwait 3\nscenes\n", "scenes: Base Scene, SCENE Level 1 (active)\n"},
        {"press ButtonLevel1\npress ButtonLevel1Area1\nwait 3\nscenes\n", "scenes: Base Scene, SCENE Level 1 (active)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Made inside the loop, so that what one case leaves in its save cannot help the next.
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "play"}, c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        // Without this guard a shorter output would make the subtraction below wrap round to a
        // huge position, and substr would throw.
        ASSERT_GE(r.out.size(), std::string(c.ends).size()) << r.out;
        EXPECT_EQ(r.out.substr(r.out.size() - std::string(c.ends).size()), c.ends) << r.out;
    }
    TempDir save;
    const auto first = RunDuskfall({"--save-dir", save.path(), "play"}, "scenes\n");
    EXPECT_EQ(first.out, "scenes: \n") << "a report does not wait";
    // With frames 1 the script sets its own timing, so the press is no longer held back and fails
    // because the menu is not up yet.
    const auto during = RunDuskfall({"--save-dir", save.path(), "play"}, "frames 1\npress ButtonLevel1\n");
    EXPECT_NE(during.err.find("error: line 2: no active, interactable button named \"ButtonLevel1\""), std::string::npos)
        << "a script that took the time in hand acts when it says: " << during.err;
}

TEST(CliTest, ABadLineStopsTheRunWithItsNumber) {
    // One directory serves every case. The expect rows at the end count on no earlier row having
    // left a death or a beaten boss in it.
    TempDir save;
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\npress Missing\ntext Greeting\n", "error: line 2: no active, interactable button named \"Missing\""},
        {"frames 2\n\ndance\n", "error: line 3: unknown command \"dance\""},
        {"wait soon\n", "error: line 1: wait takes a number of seconds"},
        {"key escape sideways\n", "error: line 1: key takes down or up"},
        {"tap nosuchkey\n", "error: line 1: unknown key \"nosuchkey\""},
        {"stick 2 0\n", "error: line 1: stick takes two numbers from -1 to 1"},
        {"aim 0 1.5\n", "error: line 1: aim takes two numbers from -1 to 1, or off"},
        {"aim on\n", "error: line 1: aim takes two numbers from -1 to 1, or off"},
        {"wait 0.1\nhold Missing down\n", "error: line 2: no active, interactable control named \"Missing\""},
        {"hold ButtonTurnLeft sideways\n", "error: line 1: hold takes the name of a control and down or up"},
        {"wait 0.1\nwhere Nobody\n", "error: line 2: no active object named \"Nobody\""},
        {"where\n", "error: line 1: where takes the name of an object"},
        {"wait 2\nplayer\n", "error: line 2: there is no player in the loaded scenes"},
        {"ads maybe\n", "error: line 1: ads takes succeed or fail"},
        {"repeat 3 frames 1\n", "error: line 1: repeat takes a count, a colon and commands split by ;"},
        {"repeat 0: frames 1\n", "error: line 1: repeat takes a count, a colon and commands split by ;"},
        {"repeat 2: ; ;\n", "error: line 1: repeat takes a count, a colon and commands split by ;"},
        {"repeat 2: frames 1; repeat 2: frames 1\n", "error: line 1: a repeat cannot hold another"},
        {"wait 0.1\nrepeat 2: frames 1; press Missing\n",
         "error: line 2: round 1: no active, interactable button named \"Missing\""},
        {"expect deaths\n", "error: line 1: expect takes deaths and a count, or beaten and the ids of bosses"},
        {"expect deaths 0.5\n", "error: line 1: expect takes deaths and a count, or beaten and the ids of bosses"},
        {"expect beaten\n", "error: line 1: expect takes deaths and a count, or beaten and the ids of bosses"},
        {"expect wins 4\n", "error: line 1: expect takes deaths and a count, or beaten and the ids of bosses"},
        {"wait 2\nexpect deaths 0\nexpect deaths 1\n", "error: line 3: expected deaths 1, the progress counts 0"},
        {"wait 2\nexpect beaten boss_suster boss_chase\n",
         "error: line 2: expected boss_suster beaten; beaten: none"},
    };
    for (const Case& c : cases) {
        const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        // Searches for the message instead of comparing the whole text, so other output on the
        // error stream does no harm.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " gave: " << r.err;
    }
}

TEST(CliTest, RepeatRunsItsCommandsInTurnUntilItsCountOrAQuit) {
    TempDir save;
    // A quit inside a repeat ends the whole run and not just the round: the second script prints
    // the title once, and neither the later rounds nor the scenes line follow.
    struct Case {
        const char* script;
        const char* out;
    } cases[] = {
        {"wait 2\nrepeat 3: text Title; frames 1\nscenes\n",
         "Main Menu\nMain Menu\nMain Menu\nscenes: Base Scene, SCENE Inventory (active)\n"},
        {"wait 2\nrepeat 3: text Title; quit; text Title\nscenes\n", "Main Menu\n"},
    };
    for (const Case& c : cases) {
        const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, c.script);
        EXPECT_EQ(r.status, 0) << c.script << r.err;
        EXPECT_EQ(r.out, c.out) << c.script;
    }
}

TEST(CliTest, ScriptFromAFileAndQuitEndsEarly) {
    TempDir dir;
    const std::string script = dir / "route.txt";
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The unknown command after quit is the proof: had the run got as far as dance, it would have
    // ended with status 1.
    std::fputs("frames 3\nquit\ndance\n", f);
    // Closing writes the buffered text out, so it has to come before the program opens the file.
    std::fclose(f);
    const auto r = RunDuskfall({"--save-dir", dir.path(), "play", "--script", script});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(CliTest, BadOptionsExitWithStatusTwoNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
        bool usage;  // the usage follows
    } cases[] = {
        {{"--fps", "0", "demo"}, "--fps: Value 0 not in range 1 to 1000", true},
        {{"--nonsense", "demo"}, "not expected: --nonsense", true},
        {{}, "a subcommand is required", true},
        {{"bogus"}, "not expected: bogus", true},
        {{"--seed", "2", "bogus"}, "not expected: bogus", true},
        {{"demo", "bogus"}, "not expected: bogus", true},
        {{"play", "--script", "/no/such/file"}, "cannot read the script \"/no/such/file\"", false},
    };
    for (const Case& c : cases) {
        const auto r = RunDuskfall(c.args);
        // back() must not be called on an empty vector, and one of the cases has no arguments.
        const std::string shown = c.args.empty() ? "(no arguments)" : c.args.back();
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << " gave: " << r.err;
        // Checked both ways: a wrong option must bring the usage text, while an unreadable script
        // must not, since there the command line itself was well formed.
        EXPECT_EQ(r.err.find("Usage: duskfall") != std::string::npos, c.usage) << shown << " gave: " << r.err;
    }
}

TEST(CliTest, DemoAndVersionRun) {
    TempDir save;
    const auto demo = RunDuskfall({"--save-dir", save.path(), "demo"});
    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_NE(demo.out.find("SCENE Inventory (active)"), std::string::npos) << demo.out;
    const auto version = RunDuskfall({"version"});
    EXPECT_EQ(version.status, 0);
    // The macro is a string literal that the compiler joins with its neighbours, so the whole line
    // is compared, line end included.
    EXPECT_EQ(version.out, "duskfall " E2E_PROJECT_VERSION "\n") << "the version is the build's project version";
}
