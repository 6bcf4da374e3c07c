/*
 * Picks the content folder, where a non-empty environment variable wins over the compiled-in path,
 * and loads its records into the shared database.
 */
#include <cstdlib>

#include "content/Content.h"
#include "engine/support/Log.h"
#include "game/core/records/RecordDatabase.h"

namespace content {

std::filesystem::path ContentDirectory() {
    if (const char* dir = std::getenv("DUSKFALL_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    return DUSKFALL_CONTENT_DIR;
}

bool LoadRecords() {
    const std::filesystem::path dir = ContentDirectory() / "records";
    game::RecordDatabase db = game::RecordDatabase::LoadDirectory(dir);
    const bool any = db.Count() > 0;
    if (!any) engine::Log::Error("no records could be read from " + dir.string() + "; the game has no data");
    // The shared database is replaced even when nothing was read, so records from an earlier load
    // are gone after a failed one.
    game::RecordDatabase::SetMain(std::move(db));
    return any;
}

}  // namespace content
