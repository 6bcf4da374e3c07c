#pragma once
// Names and build indices of the demo game's scenes, and the names of the clips they play.

namespace content::scenes {

inline constexpr const char* kMenuMusic = "music_menu";
inline constexpr const char* kButtonClick = "button_click";
inline constexpr const char* kGalleryMusic = "music_treasure_gallery";

inline constexpr int kBaseIndex = 0;
inline constexpr int kInventoryIndex = 1;
inline constexpr int kSkinDatabaseIndex = 2;
inline constexpr int kWalkthroughIndex = 30;
inline constexpr int kLevel1Index = 3;
inline constexpr int kSkinShopIndex = 4;

// The scene of level_1 (its record names it too).
inline constexpr const char* kLevel1Scene = "SCENE Level 1";
inline constexpr int kTreasureGalleryIndex = 5;
// The scene of level_2.
inline constexpr const char* kLevel2Scene = "SCENE Level 2";
inline constexpr int kLevel2Index = 6;
// The scenes of level_3 and level_4.
inline constexpr const char* kLevel3Scene = "SCENE Level 3";
inline constexpr int kLevel3Index = 13;
inline constexpr const char* kLevel4Scene = "SCENE Level 4";
inline constexpr int kLevel4Index = 14;

// Level 1's boss area (its record names it too).
inline constexpr const char* kBossSusterScene = "SCENE Boss Suster";
inline constexpr int kBossSusterIndex = 12;
// Level 2's boss area (its record names it too).
inline constexpr const char* kBossSiManisScene = "SCENE Boss Si Manis";
inline constexpr int kBossSiManisIndex = 10;

void BuildBaseScene();
void BuildSkinDatabaseScene();
void BuildInventoryScene();
void BuildLevel1Scene();
void BuildLevel2Scene();
void BuildLevel3Scene();
void BuildLevel4Scene();
void BuildSkinShopScene();
void BuildWalkthroughScene();
void BuildTreasureGalleryScene();
// The chase boss area of level_3.
inline constexpr const char* kBossChaseScene = "SCENE Boss Chase";
inline constexpr int kBossChaseIndex = 15;
void BuildBossChaseScene();
// The treasures' model templates, by the names their records give.
void RegisterTreasureModels();

}  // namespace content::scenes
