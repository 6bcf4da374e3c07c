#pragma once
// SaveFile's Save and Load for every kind the save codec knows: records (types with
// to_json/from_json), lists and dictionaries of them. Only files that store such a value
// include this; the common kinds need SaveFile.h alone.
#include "engine/save/SaveFile.h"
#include "engine/save/SaveStore.h"

namespace engine {

template <class T>
void SaveFile::Save(const std::string& key, const T& value) {
    if (SaveStore* store = SaveStore::Current()) store->Save(key, value);
    else ReportNoStore("Save", key);
}

template <class T>
T SaveFile::Load(const std::string& key, const T& fallback) {
    if (const SaveStore* store = SaveStore::Current()) return store->Load(key, fallback);
    return fallback;
}

}  // namespace engine
