/*
 * Builds Save and Load for the common kinds and forwards the untyped calls to the current
 * SaveStore. Without a store, KeyExists answers false and the deletions are dropped through
 * ReportNoStore.
 */
#include "engine/save/SaveFile.h"

#include <cstdint>

#include "engine/save/SaveFileRecords.h"
#include "engine/support/Log.h"

namespace engine {

// Each kind declared extern template in SaveFile.h needs its line below, since callers do not
// instantiate it themselves and would fail to link.
#define ENGINE_BUILD_SAVE_FILE_KIND(T)                                 \
    template void SaveFile::Save<T>(const std::string&, const T&); \
    template T SaveFile::Load<T>(const std::string&, const T&);
ENGINE_BUILD_SAVE_FILE_KIND(std::int32_t)
ENGINE_BUILD_SAVE_FILE_KIND(std::int64_t)
ENGINE_BUILD_SAVE_FILE_KIND(bool)
ENGINE_BUILD_SAVE_FILE_KIND(float)
ENGINE_BUILD_SAVE_FILE_KIND(double)
ENGINE_BUILD_SAVE_FILE_KIND(std::string)
ENGINE_BUILD_SAVE_FILE_KIND(DateTime)
ENGINE_BUILD_SAVE_FILE_KIND(SaveFile::TextList)
ENGINE_BUILD_SAVE_FILE_KIND(SaveFile::CountsByText)
#undef ENGINE_BUILD_SAVE_FILE_KIND

bool SaveFile::KeyExists(const std::string& key) {
    const SaveStore* store = SaveStore::Current();
    return store != nullptr && store->KeyExists(key);
}

void SaveFile::DeleteKey(const std::string& key) {
    if (SaveStore* store = SaveStore::Current()) store->DeleteKey(key);
    else ReportNoStore("DeleteKey", key);
}

void SaveFile::DeleteFile() {
    if (SaveStore* store = SaveStore::Current()) store->DeleteFile();
    else ReportNoStore("DeleteFile", "");
}

void SaveFile::ReportNoStore(const char* operation, const std::string& key) {
    // Once per stretch without a store, not once per call.
    static std::uint64_t reportedFor = UINT64_MAX;
    // SetCurrent raises the generation on every call, so an equal number means this stretch was
    // already reported. Generations start at 0, so UINT64_MAX lets the first report through.
    if (reportedFor == SaveStore::CurrentGeneration()) return;
    reportedFor = SaveStore::CurrentGeneration();
    Log::Warning(std::string("SaveFile: no save store; ") + operation + (key.empty() ? "" : " \"" + key + "\"") +
                 " and later changes are dropped");
}

}  // namespace engine
