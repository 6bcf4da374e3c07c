#pragma once
// The localization tables of the world: the available locales, the selected one, and
// lookups of table entries in it. Added to the world as a system:
//   world.AddSystem(std::make_unique<engine::Localization>(contentDir / "loc"));
// and reached with Localization::Current().
//
// The tables load inside the constructor, so lookups work at once. The initialization
// handle still completes only at the end of the first frame, as a routine that waits for
// it (to select the saved language) expects to resume on a later frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/AsyncOperation.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/SmartString.h"
#include "engine/localization/StringTables.h"

namespace engine {

class LocalizationOperation : public AsyncOperation {};
using LocalizationOp = std::shared_ptr<LocalizationOperation>;

class Localization : public WorldSystem {
public:
    static constexpr const char* kEnglish = "en";
    static constexpr const char* kIndonesian = "id";

    // English at index 0, Indonesian at 1: the language setting stores the index.
    static std::vector<Locale> DefaultLocales();

    // No tables yet; entries come from LoadFolder or SetEntry.
    Localization();
    // Loads <folder>/<code>.json for every default locale.
    explicit Localization(const std::filesystem::path& folder);

    // The current world's tables, or null when it has none (or there is no world).
    static Localization* Current();

    // Replaces every locale's tables with <folder>/<code>.json; a missing or malformed
    // file leaves that locale without entries (logged).
    void LoadFolder(const std::filesystem::path& folder);
    void SetTables(std::string_view localeCode, StringTables tables);
    void SetEntry(std::string_view localeCode, const std::string& table, const std::string& key, std::string text);

    // Locales.
    const std::vector<Locale>& availableLocales() const { return locales_; }
    const Locale& selectedLocale() const { return locales_[static_cast<std::size_t>(selected_)]; }
    int selectedLocaleIndex() const { return selected_; }
    int IndexOfLocale(std::string_view code) const;  // -1 when not available
    // Select by index of availableLocales() or by code; false (logged) for one that is not
    // available. Raises selectedLocaleChanged when the locale really changes.
    bool SelectLocale(int index);
    bool SelectLocale(std::string_view code);
    Event<const Locale&> selectedLocaleChanged;

    // Where an entry missing from the selected locale is looked up next; empty for nowhere.
    std::string fallbackLocale;

    LocalizationOp initialization() const { return initialization_; }

    // The entry's text as written in the tables (placeholders not filled): the selected locale's,
    // else the fallback locale's; none when neither has it. The empty text is an entry.
    std::optional<std::string> GetEntry(std::string_view table, std::string_view key) const;
    std::optional<std::string> GetEntry(std::string_view localeCode, std::string_view table,
                                        std::string_view key) const;
    // The entry with its smart-string placeholders filled from args.
    std::optional<std::string> GetString(std::string_view table, std::string_view key,
                                         const SmartArgs& args = {}) const;

    void EndOfFrame() override;

private:
    const StringTables* TablesOf(std::string_view code) const;
    void ReportMissing(std::string_view table, std::string_view key) const;

    std::vector<Locale> locales_;
    std::vector<StringTables> tables_;  // one per locale, same order
    int selected_ = 0;
    LocalizationOp initialization_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
