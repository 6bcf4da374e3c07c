#pragma once
// Where the save file lives when the app is given no --save-dir.
#include <filesystem>

namespace engine {

// DUSKFALL_SAVE_DIR, else $XDG_DATA_HOME/duskfall, else $HOME/.local/share/duskfall.
// Empty values count as unset; with none of them set the result is empty, which
// makes a memory-only store.
std::filesystem::path DefaultSaveDirectory();

}  // namespace engine
