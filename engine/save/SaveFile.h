#pragma once
// The save file as game code sees it: static calls that reach the current SaveStore
// (the host sets it). With no store (a test without one), Load gives the default and a
// change is dropped with one log line.
//
// Save and Load of the kinds game code stores everywhere (whole numbers, reals, bools,
// texts, date-times, lists of texts, dictionaries of text to int32) are built once in the
// engine, so this header stays light. A record type (one with to_json/from_json), or a
// list of records, needs engine/save/SaveFileRecords.h as well; without it the call
// fails to link.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/support/Clock.h"

namespace engine {

class SaveFile {
public:
    using TextList = std::vector<std::string>;
    using CountsByText = std::map<std::string, std::int32_t>;

    template <class T>
    static void Save(const std::string& key, const T& value);
    static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

    template <class T>
    static T Load(const std::string& key, const T& fallback);
    static std::string Load(const std::string& key, const char* fallback) {
        return Load<std::string>(key, std::string(fallback));
    }

    static bool KeyExists(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteFile();

private:
    static void ReportNoStore(const char* operation, const std::string& key);
};

// Built in SaveFile.cpp.
extern template void SaveFile::Save<std::int32_t>(const std::string&, const std::int32_t&);
extern template void SaveFile::Save<std::int64_t>(const std::string&, const std::int64_t&);
extern template void SaveFile::Save<bool>(const std::string&, const bool&);
extern template void SaveFile::Save<float>(const std::string&, const float&);
extern template void SaveFile::Save<double>(const std::string&, const double&);
extern template void SaveFile::Save<std::string>(const std::string&, const std::string&);
extern template void SaveFile::Save<DateTime>(const std::string&, const DateTime&);
extern template void SaveFile::Save<SaveFile::TextList>(const std::string&, const SaveFile::TextList&);
extern template void SaveFile::Save<SaveFile::CountsByText>(const std::string&, const SaveFile::CountsByText&);
extern template std::int32_t SaveFile::Load<std::int32_t>(const std::string&, const std::int32_t&);
extern template std::int64_t SaveFile::Load<std::int64_t>(const std::string&, const std::int64_t&);
extern template bool SaveFile::Load<bool>(const std::string&, const bool&);
extern template float SaveFile::Load<float>(const std::string&, const float&);
extern template double SaveFile::Load<double>(const std::string&, const double&);
extern template std::string SaveFile::Load<std::string>(const std::string&, const std::string&);
extern template DateTime SaveFile::Load<DateTime>(const std::string&, const DateTime&);
extern template SaveFile::TextList SaveFile::Load<SaveFile::TextList>(const std::string&, const SaveFile::TextList&);
extern template SaveFile::CountsByText SaveFile::Load<SaveFile::CountsByText>(const std::string&,
                                                                              const SaveFile::CountsByText&);

}  // namespace engine
