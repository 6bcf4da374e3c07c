#pragma once
// Names and build indices of the demo game's scenes.

namespace content::scenes {

inline constexpr int kBaseIndex = 0;
inline constexpr int kInventoryIndex = 1;
inline constexpr int kSkinDatabaseIndex = 2;
inline constexpr int kLevel1Index = 3;

// The scene of level_1 (its record names it too).
inline constexpr const char* kLevel1Scene = "SCENE Level 1";

void BuildBaseScene();
void BuildSkinDatabaseScene();
void BuildInventoryScene();
void BuildLevel1Scene();

}  // namespace content::scenes
