/*
 * Finds texts by locale, table and key, and passes them with their arguments to FormatSmart. Each
 * locale shares its index with its slot in tables_, so a code is first turned into an index and
 * then used on both. A lookup without a locale code tries the selected locale, then
 * fallbackLocale, and logs a miss before returning nullopt. Selecting another locale raises
 * selectedLocaleChanged, and the first end of frame completes the initialization operation.
 */
#include "engine/localization/Localization.h"

#include "engine/support/Log.h"

namespace engine {
namespace {
// Bounds the memory of reported misses. Once 512 different ones are stored, new ones go unlogged
// until LoadFolder or SetTables clears the set.
constexpr std::size_t kMaxReportedMissing = 512;
}

std::vector<Locale> Localization::DefaultLocales() { return {{kEnglish, "English"}, {kIndonesian, "Indonesian"}}; }

// tables_ takes its size from locales_, so locales_ has to be declared first in the class: members
// initialise in declaration order.
Localization::Localization()
    : locales_(DefaultLocales()),
      tables_(locales_.size()),
      initialization_(std::make_shared<LocalizationOperation>()) {}

Localization::Localization(const std::filesystem::path& folder) : Localization() { LoadFolder(folder); }

// Null when there is no world or when the world has no Localization system, so callers must check.
Localization* Localization::Current() {
    World* world = World::TryCurrent();
    return world != nullptr ? world->GetSystem<Localization>() : nullptr;
}

void Localization::LoadFolder(const std::filesystem::path& folder) {
    for (std::size_t i = 0; i < locales_.size(); ++i) tables_[i] = StringTables::Load(folder / (locales_[i].code + ".json"));
    // Forgotten so that a key still absent from the new tables is reported again.
    reportedMissing_.clear();
}

void Localization::SetTables(std::string_view localeCode, StringTables tables) {
    const int index = IndexOfLocale(localeCode);
    if (index < 0) {
        Log::Error("Localization: no locale \"" + std::string(localeCode) + "\" for its tables");
        return;
    }
    tables_[static_cast<std::size_t>(index)] = std::move(tables);
    reportedMissing_.clear();
}

void Localization::SetEntry(std::string_view localeCode, const std::string& table, const std::string& key,
                            std::string text) {
    const int index = IndexOfLocale(localeCode);
    if (index < 0) {
        Log::Error("Localization: no locale \"" + std::string(localeCode) + "\" for " + table + "/" + key);
        return;
    }
    tables_[static_cast<std::size_t>(index)].Set(table, key, std::move(text));
}

int Localization::IndexOfLocale(std::string_view code) const {
    for (std::size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == code) return static_cast<int>(i);
    return -1;
}

bool Localization::SelectLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        Log::Error("Localization: no locale at index " + std::to_string(index));
        return false;
    }
    if (index == selected_) return true;
    // Set before the event is raised, so a listener that reads a text already gets the new
    // language.
    selected_ = index;
    const Locale chosen = locales_[static_cast<std::size_t>(index)];  // a listener may select again
    selectedLocaleChanged.Invoke(chosen);
    return true;
}

bool Localization::SelectLocale(std::string_view code) {
    const int index = IndexOfLocale(code);
    if (index < 0) {
        Log::Error("Localization: locale \"" + std::string(code) + "\" is not available");
        return false;
    }
    return SelectLocale(index);
}

// The pointer refers to the slot itself, so a later SetTables or LoadFolder changes what it shows.
const StringTables* Localization::TablesOf(std::string_view code) const {
    const int index = IndexOfLocale(code);
    return index < 0 ? nullptr : &tables_[static_cast<std::size_t>(index)];
}

// Strict lookup: no fallback and no logged miss, which lets the overload below try two locales
// quietly.
std::optional<std::string> Localization::GetEntry(std::string_view localeCode, std::string_view table,
                                                  std::string_view key) const {
    const StringTables* tables = TablesOf(localeCode);
    if (tables == nullptr) return std::nullopt;
    if (const std::string* text = tables->Find(table, key)) return *text;
    return std::nullopt;
}

std::optional<std::string> Localization::GetEntry(std::string_view table, std::string_view key) const {
    if (auto text = GetEntry(selectedLocale().code, table, key)) return text;
    // An empty fallbackLocale turns the fallback off, and the second test avoids searching the
    // same tables twice. With Indonesian selected and English as fallback, a key found only in
    // English returns the English text without a warning.
    if (!fallbackLocale.empty() && fallbackLocale != selectedLocale().code) {
        if (auto text = GetEntry(fallbackLocale, table, key)) return text;
    }
    ReportMissing(table, key);
    return std::nullopt;
}

std::optional<std::string> Localization::GetString(std::string_view table, std::string_view key,
                                                   const SmartArgs& args) const {
    std::optional<std::string> entry = GetEntry(table, key);
    if (!entry) return std::nullopt;
    return FormatSmart(*entry, args);
}

void Localization::EndOfFrame() {
    // Called every frame but acts once. As this is the frame's last phase, code polling isDone
    // earlier in that first frame still sees false.
    if (initialization_->isDone) return;
    initialization_->progress = 1.0f;
    initialization_->isDone = true;
}

// A text read every frame would otherwise repeat the same line.
void Localization::ReportMissing(std::string_view table, std::string_view key) const {
    // The selected locale is part of the id, so the same key can be reported once for each
    // language.
    std::string id = selectedLocale().code + ":" + std::string(table) + "/" + std::string(key);
    if (reportedMissing_.size() >= kMaxReportedMissing || reportedMissing_.contains(id)) return;
    Log::Warning("Localization: no entry " + std::string(table) + "/" + std::string(key) + " in locale \"" +
                 selectedLocale().code + "\"");
    reportedMissing_.insert(std::move(id));
}

}  // namespace engine
