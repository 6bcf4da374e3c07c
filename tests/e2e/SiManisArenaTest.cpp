// Level 2's boss area from the console: the Si Manis fight begins, and the flesh hook the
// player comes in with is aimed with `aim` and thrown by letting go of the stick.
#include <gtest/gtest.h>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(SiManisArenaTest, TheBossAreaOpensWithTheFleshHookThatAimEastThrowsEast) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 2\n"
                               "enter level_2 boss\n"
                               "wait 4\n"
                               "scenes\n"
                               "text BossNameText\n"
                               "where Player\n"
                               "aim 1 0\n"
                               "wait 1\n"
                               "aim off\n"
                               "wait 0.6\n"
                               "where FleshHookModel\n");
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Boss Si Manis (active)");
    EXPECT_EQ(a.Next(), "Si Manis");
    const e2e::Position player = a.Where("Player");
    const e2e::Position hook = a.Where("FleshHookModel");
    // East, clear of the rose's hook target, which patrols north of the spawn.
    EXPECT_GT(hook.x - player.x, 4.0) << "0.3 s after the wind-up the hook is well out to the east";
    EXPECT_NEAR(hook.z, player.z, 0.1);
}
