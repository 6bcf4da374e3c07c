#include "engine/save/SaveLocation.h"

#include <cstdlib>

namespace engine {
namespace {
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}
}  // namespace

std::filesystem::path DefaultSaveDirectory() {
    if (const char* explicitDir = NonEmptyEnv("DUSKFALL_SAVE_DIR")) return explicitDir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = NonEmptyEnv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "duskfall";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local" / "share" / "duskfall";
    return {};
}

}  // namespace engine
