#pragma once
// The save file as game code sees it: static calls that reach the World's store.
// With no store (a test without a world), Load gives the default and a change is
// dropped with one log line.
#include <string>

#include "engine/save/SaveStore.h"

namespace engine {

class SaveFile {
public:
    template <class T>
    static void Save(const std::string& key, const T& value) {
        if (SaveStore* store = SaveStore::Current()) store->Save(key, value);
        else ReportNoStore("Save", key);
    }
    static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

    template <class T>
    static T Load(const std::string& key, const T& fallback) {
        if (const SaveStore* store = SaveStore::Current()) return store->Load(key, fallback);
        return fallback;
    }
    static std::string Load(const std::string& key, const char* fallback) {
        return Load<std::string>(key, std::string(fallback));
    }

    static bool KeyExists(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteFile();

private:
    static void ReportNoStore(const char* operation, const std::string& key);
};

}  // namespace engine
