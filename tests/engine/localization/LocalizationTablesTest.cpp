/*
 * Loads translation tables from a folder or fills them by hand, and checks lookups, locale
 * selection and what is logged when something is missing or malformed. LocFolder provides a
 * temporary folder with chosen file contents, which a Localization object reads in its
 * constructor. The log capture is therefore created before that object wherever load messages
 * matter. Lookups return an optional text, so an empty translation and a missing one stay
 * distinct. GetString follows the selected locale, while GetEntry names its locale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/localization/StringTables.h"
#include "support/TempDir.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

class LocFolder {
public:
    void Write(const std::string& name, const std::string& text) const {
        // Binary mode writes the text byte for byte. The temporary stream is closed at the end of
        // the statement, so the file is complete before a Localization reads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    testing_support::TempDir dir_{"loc"};
};

TEST(LocalizationTablesTest, LoadsBothLocalesFromTheFolderInTheirFixedOrder) {
    LocFolder folder;
    folder.Write("en.json", R"({"UI": {"hello": "Hello", "empty": ""}, "Records": {"level_1.name": "Level 1"}})");
    folder.Write("id.json", R"({"UI": {"hello": "Halo"}})");
    LogCapture log;
    Localization loc(folder.path());

    ASSERT_EQ(loc.availableLocales().size(), 2u);
    EXPECT_EQ(loc.availableLocales()[0].code, "en");
    EXPECT_EQ(loc.availableLocales()[1].code, "id");
    EXPECT_EQ(loc.selectedLocale().code, "en");
    EXPECT_EQ(loc.GetString("UI", "hello"), "Hello");
    EXPECT_EQ(loc.GetString("Records", "level_1.name"), "Level 1");
    EXPECT_EQ(loc.GetString("UI", "empty"), "");  // the empty text is an entry, not a miss
    EXPECT_EQ(loc.GetEntry("id", "UI", "hello"), "Halo");
    // The "id" file lacks two entries that "en" has, and loading says nothing about it; a gap is
    // reported when the entry is asked for.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LocalizationTablesTest, MalformedFilesAreSkippedWithALogLineAndTheRestStillLoads) {
    struct Case {
        const char* name;
        const char* idJson;
        const char* logFragment;
        // Entries that survive in the bad file: a broken table or entry costs just itself, while
        // broken JSON or a wrong top level costs the whole file.
        int idEntriesKept;
    };
    const Case cases[] = {
        {"not json", R"({"UI": {"hello": "Halo")", "id.json is malformed", 0},
        {"empty file", "", "id.json is malformed", 0},
        {"top level is a list", R"(["Halo"])", "not an object of tables", 0},
        {"table is not an object", R"({"UI": "Halo", "Other": {"a": "A"}})", "table \"UI\" is not an object", 1},
        {"entry is not a text", R"({"UI": {"hello": 5, "bye": "Dah"}})", "entry \"UI/hello\" is not a text", 1},
    };
    for (const Case& c : cases) {
        LocFolder folder;
        // A sound "en" file next to the bad one shows that a failure in one locale does not reach
        // the other.
        folder.Write("en.json", R"({"UI": {"hello": "Hello"}})");
        folder.Write("id.json", c.idJson);
        LogCapture log;
        Localization loc(folder.path());
        EXPECT_TRUE(log.Contains(c.logFragment)) << c.name;
        EXPECT_EQ(loc.GetEntry("en", "UI", "hello"), "Hello") << c.name;
        EXPECT_EQ(loc.GetEntry("id", "UI", "hello"), std::nullopt) << c.name;
        // Parsed a second time straight from the text, to count what was kept. In the fourth case
        // that is "Other/a", in the fifth "UI/bye", so 1 each.
        EXPECT_EQ(StringTables::Parse(c.idJson, "id.json").EntryCount(), static_cast<std::size_t>(c.idEntriesKept))
            << c.name;
    }
}

TEST(LocalizationTablesTest, MissingFileOrFolderGivesALocaleWithoutEntries) {
    LocFolder folder;
    folder.Write("en.json", R"({"UI": {"hello": "Hello"}})");
    LogCapture log;
    Localization loc(folder.path());
    EXPECT_TRUE(log.Contains("no table file"));
    // A locale without a file can still be selected; its lookups just find nothing.
    EXPECT_TRUE(loc.SelectLocale("id"));
    EXPECT_EQ(loc.GetString("UI", "hello"), std::nullopt);

    log.Clear();
    Localization nowhere(folder.path() / "absent");
    // Neither file can be found in the absent folder, so there is one line for each of the two
    // locales.
    EXPECT_EQ(log.Count("no table file"), 2);
    EXPECT_EQ(nowhere.GetString("UI", "hello"), std::nullopt);
}

TEST(LocalizationTablesTest, MissingEntryGivesNoneLogsOnceAndMayFallBackToAnotherLocale) {
    Localization loc;
    loc.SetEntry("en", "UI", "only_en", "English only");
    loc.SetEntry("id", "UI", "both", "Keduanya");
    loc.SetEntry("en", "UI", "both", "Both");
    ASSERT_TRUE(loc.SelectLocale("id"));
    LogCapture log;

    EXPECT_EQ(loc.GetString("UI", "only_en"), std::nullopt);
    EXPECT_EQ(loc.GetString("UI", "only_en"), std::nullopt);
    EXPECT_EQ(loc.GetString("Nowhere", "x"), std::nullopt);
    // The entry was asked for twice but is logged once, which keeps a text looked up every frame
    // from flooding the log. Another missing entry gets a line of its own.
    EXPECT_EQ(log.Count("no entry UI/only_en in locale \"id\""), 1);
    EXPECT_EQ(log.Count("no entry Nowhere/x"), 1);

    loc.fallbackLocale = "en";
    // The earlier miss is not remembered as an answer: once a fallback is set, the same lookup
    // succeeds.
    EXPECT_EQ(loc.GetString("UI", "only_en"), "English only");
    EXPECT_EQ(loc.GetString("UI", "both"), "Keduanya");  // the selected locale comes first
}

TEST(LocalizationTablesTest, SelectingALocaleRaisesTheChangeOnlyOnARealChange) {
    Localization loc;
    std::vector<std::string> seen;
    loc.selectedLocaleChanged.AddListener([&](const Locale& l) { seen.push_back(l.code); });
    LogCapture log;

    EXPECT_TRUE(loc.SelectLocale(1));
    // Choosing the locale that is already selected succeeds but raises no event, so seen holds
    // "id" once.
    EXPECT_TRUE(loc.SelectLocale(1));
    EXPECT_TRUE(loc.SelectLocale("en"));
    EXPECT_FALSE(loc.SelectLocale(2));
    EXPECT_FALSE(loc.SelectLocale(-1));
    EXPECT_FALSE(loc.SelectLocale("fr"));
    EXPECT_EQ(seen, (std::vector<std::string>{"id", "en"}));
    // The three refused requests, two indices out of range and one unknown code, leave the
    // selection on "en" and account for the three log lines.
    EXPECT_EQ(loc.selectedLocaleIndex(), 0);
    EXPECT_EQ(log.Count("Localization:"), 3);
}

}  // namespace
}  // namespace engine
