#pragma once
// Where the save file lives when the program is given no folder of its own. The names
// are the program's (its save folder, its override variable); the engine knows none.
#include <filesystem>
#include <string_view>

namespace engine {

struct SaveFolderNames {
    std::string_view folderName;        // under the user's data folder
    std::string_view overrideVariable;  // an environment variable naming the folder outright
};

// $overrideVariable, else $XDG_DATA_HOME/folderName, else $HOME/.local/share/folderName.
// Empty values count as unset; with none of them set the result is empty, which makes a
// memory-only store.
std::filesystem::path DefaultSaveDirectory(const SaveFolderNames& names);

}  // namespace engine
