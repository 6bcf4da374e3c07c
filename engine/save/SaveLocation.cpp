/*
 * Picks the save folder from the environment, taking the first usable variable; it neither creates
 * the folder nor checks that it exists.
 */
#include "engine/save/SaveLocation.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}
}  // namespace

std::filesystem::path DefaultSaveDirectory(const SaveFolderNames& names) {
    // The override is used as it stands, without folderName appended.
    if (!names.overrideVariable.empty())
        if (const char* explicitDir = NonEmptyEnv(std::string(names.overrideVariable).c_str())) return explicitDir;
    // Joining an empty name would give the shared data folder itself.
    if (names.folderName.empty()) return {};
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = NonEmptyEnv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / names.folderName;
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local" / "share" / names.folderName;
    return {};
}

}  // namespace engine
