#pragma once
// Facts of this program that the engine is told at start and never spells itself: its
// name, its version (the build's project version) and where its save file lives.
#include "engine/save/SaveLocation.h"

#ifndef DUSKFALL_VERSION
#error "DUSKFALL_VERSION comes from the build (the project version in CMakeLists.txt)"
#endif

namespace app::product {

inline constexpr const char* kName = "duskfall";
inline constexpr const char* kVersion = DUSKFALL_VERSION;
inline constexpr engine::SaveFolderNames kSaveFolder{"duskfall", "DUSKFALL_SAVE_DIR"};

}  // namespace app::product
