// The demo content's tables against its records: every localized text a record names has
// a usable entry in both languages, and keeps the placeholders of its literal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/localization/Localization.h"
#include "engine/support/Log.h"

namespace {

const std::filesystem::path kContent = DUSKFALL_CONTENT_DIR;

// One localized reference found in a record. The where field is a path for failure messages, built
// up during the walk, for example "x.json.tasks[0].descLoc".
struct RecordText {
    std::string where;
    std::string table;
    std::string key;
    std::string literal;
};

// Fields named "<x>Loc" holding {"table", "key"}, with the literal "<x>" (or the field
// whose name ends in "<x>") next to them.
void Collect(const nlohmann::json& node, const std::string& where, std::vector<RecordText>& out) {
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) Collect(node[i], where + "[" + std::to_string(i) + "]", out);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [field, value] : node.items()) {
        // The length check leaves at least one character in front of "Loc", so the base name is
        // never empty; an empty one would match any sibling field.
        const bool isRef = field.size() > 3 && field.ends_with("Loc") && value.is_object() && value.contains("key");
        // A reference with an empty key names no entry and is left out of the check.
        if (isRef && !value.value("key", "").empty()) {
            const std::string base = field.substr(0, field.size() - 3);
            std::string literal;
            for (const auto& [other, text] : node.items()) {
                std::string lower = other, wanted = base;
                for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                for (char& ch : wanted) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                // Both names are in lower case here, so for "nameLoc" either "name" or
                // "displayName" matches. If several fields match, the last one visited wins; if
                // none does, the literal stays empty and the entry may then hold no placeholders.
                if (other != field && text.is_string() && lower.ends_with(wanted)) literal = text.get<std::string>();
            }
            out.push_back({where + "." + field, value.value("table", ""), value.value("key", ""), literal});
        }
        // The walk also enters the reference object itself, which is harmless: its table and key
        // are strings and return at once.
        Collect(value, where + "." + field, out);
    }
}

// Collects the distinct brace groups, so "Beat {0.reqString} levels" gives one item,
// "{0.reqString}". Being a set, it ignores order and repeats, which a translation may change.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LocalizationContentTest, EveryRecordTextHasAnEntryInBothLanguagesWithItsPlaceholders) {
    // The capture must exist before the tables are loaded, or messages from loading would be
    // missed.
    engine::LogCapture log;
    engine::Localization loc(kContent / "loc");
    // The streamed message is evaluated only if the assertion fails, that is, when there is a
    // first line to read.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    std::vector<RecordText> texts;
    for (const auto& file : std::filesystem::directory_iterator(kContent / "records")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        Collect(nlohmann::json::parse(in), file.path().filename().string(), texts);
    }
    // Guards against an empty pass: with no records found, the loop below would check nothing and
    // still succeed.
    ASSERT_GT(texts.size(), 100u);

    for (const RecordText& t : texts) {
        for (const auto& locale : loc.availableLocales()) {
            const std::optional<std::string> entry = loc.GetEntry(locale.code, t.table, t.key);
            if (!entry || entry->empty()) {
                ADD_FAILURE() << t.where << ": no " << locale.code << " text for " << t.table << "/" << t.key;
                // Moves on without ending the test, so one run reports all the gaps, and the
                // missing entry is not dereferenced below.
                continue;
            }
            EXPECT_EQ(Placeholders(*entry), Placeholders(t.literal))
                << t.where << " in " << locale.code << ": \"" << *entry << "\" vs \"" << t.literal << "\"";
        }
    }
}

}  // namespace
