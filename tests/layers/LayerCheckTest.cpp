// The source tree keeps its layers, and the checker catches a wrong-way include.
#include <gtest/gtest.h>

#include <fstream>

#include "layers/LayerRules.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& root, const std::string& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
}

std::string Joined(const std::vector<layers::Violation>& found) {
    std::string all;
    for (const auto& v : found) all += layers::Describe(v) + "\n";
    return all;
}

// "file:line" of each violation.
std::vector<std::string> Places(const std::vector<layers::Violation>& found) {
    std::vector<std::string> where;
    for (const auto& v : found) where.push_back(v.file + ":" + std::to_string(v.line));
    return where;
}

TEST(LayerCheck, TheSourceTreeKeepsItsLayers) {
    const auto found = layers::CheckTree(DUSKFALL_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(LayerCheck, NamesFileAndLineOfEveryWrongWayInclude) {
    testing_support::TempDir dir("layers");
    const fs::path root = dir.path();
    Write(root, "engine/core/World.h", "#pragma once\n#include \"engine/support/Log.h\"\n");
    Write(root, "engine/support/Log.h", "#pragma once\n");
    Write(root, "engine/audio/Mixer.h", "#pragma once\n\n#include \"game/core/GameManager.h\"\n");
    Write(root, "game/core/GameManager.h", "#pragma once\n#include \"engine/core/World.h\"\n");
    Write(root, "game/player/Player.h", "#pragma once\n#include \"game/core/GameManager.h\"\n");
    Write(root, "game/level/Level.cpp", "#include \"game/player/Player.h\"\n#include \"game/menu/Menu.h\"\n");
    Write(root, "game/menu/Menu.h", "#pragma once\n");
    Write(root, "game/core/Hook.cpp", "#include \"../ui/Screen.h\"\n");
    Write(root, "game/ui/Screen.h", "#pragma once\n");
    Write(root, "content/Scenes.cpp", "#include \"game/menu/Menu.h\"\n");
    Write(root, "game/services/Uses.cpp", "#include \"content/Scenes.h\"\n");

    const auto found = layers::CheckTree(root);
    EXPECT_EQ(Places(found), (std::vector<std::string>{"engine/audio/Mixer.h:3", "game/core/Hook.cpp:1",
                                                      "game/level/Level.cpp:2", "game/services/Uses.cpp:1"}))
        << Joined(found);
}

TEST(LayerCheck, OnlyPhysicsSourcesSeeBullet) {
    testing_support::TempDir dir("layers");
    const fs::path root = dir.path();
    Write(root, "engine/physics/CollisionWorld.cpp", "#include <btBulletCollisionCommon.h>\n");
    Write(root, "engine/physics/CollisionWorld.h", "#pragma once\n#include <LinearMath/btVector3.h>\n");
    Write(root, "engine/core/World.cpp", "#include <BulletCollision/CollisionShapes/btBoxShape.h>\n");
    Write(root, "game/player/Mover.cpp", "#include <vector>\n#include <btBulletCollisionCommon.h>\n");

    const auto found = layers::CheckTree(root);
    EXPECT_EQ(Places(found), (std::vector<std::string>{"engine/core/World.cpp:1", "engine/physics/CollisionWorld.h:2",
                                                      "game/player/Mover.cpp:2"}))
        << Joined(found);
}

TEST(LayerCheck, FindsALoopBetweenEngineFolders) {
    testing_support::TempDir dir("layers");
    const fs::path root = dir.path();
    Write(root, "engine/core/World.h", "#include \"engine/routines/Scheduler.h\"\n");
    Write(root, "engine/routines/Scheduler.h", "#include \"engine/core/Object.h\"\n");
    Write(root, "engine/core/Object.h", "#include \"engine/support/Log.h\"\n");
    Write(root, "engine/support/Log.h", "#pragma once\n");

    const auto found = layers::CheckTree(root);
    ASSERT_EQ(found.size(), 1u) << Joined(found);
    EXPECT_NE(found[0].what.find("core"), std::string::npos);
    EXPECT_NE(found[0].what.find("routines"), std::string::npos);
}

}  // namespace
