// Level 2's boss area from the console: the Si Manis fight begins, and the flesh hook the
// player comes in with is aimed with `aim` and thrown by letting go of the stick.
#include <gtest/gtest.h>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(SiManisArenaTest, TheBossAreaOpensWithTheFleshHookThatAimNorthThrowsNorth) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 2\n"
                               "enter level_2 boss\n"
                               "wait 4\n"
                               "scenes\n"
                               "text BossNameText\n"
                               "where Player\n"
                               "aim 0 1\n"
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
    EXPECT_GT(hook.z - player.z, 4.0) << "0.3 s after the wind-up the hook is well out to the north";
    EXPECT_NEAR(hook.x, player.x, 0.1);
}
