// Every localized record text goes through one lookup with its own literal as fallback.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/support/Log.h"
#include "game/core/records/LocLookup.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

// Checks how record texts are fetched: a property such as Name() asks the installed lookup with
// its table and key, and falls back to the record's own literal. The lookup is global, so
// InstallTable swaps in one backed by a map that also counts its calls, and the tests fill records
// by hand without a database. That lookup holds a pointer to the fixture, so it must be removed
// before the fixture is destroyed.
class LocalizedText : public ::testing::Test {
protected:
    // Also keeps the tests independent of their order: the first one expects that no lookup is
    // set.
    void TearDown() override { LocLookup::Set(nullptr); }

    // Installs tables of "table/key" -> text; counts the calls.
    void InstallTable(std::map<std::string, std::string> entries) {
        // The map is moved into the lambda, since the lookup is called long after InstallTable has
        // returned. `this` is captured for the counter.
        LocLookup::Set([this, entries = std::move(entries)](const LocText& text) -> std::optional<std::string> {
            ++calls;
            // Table and key are joined with a slash, so {"T", "msg"} finds the entry "T/msg".
            auto it = entries.find(text.table + "/" + text.key);
            // No entry gives nullopt, while an entry with empty text is returned as an empty
            // string. The fallback has to handle both.
            if (it == entries.end()) return std::nullopt;
            return it->second;
        });
    }

    int calls = 0;
};

TEST_F(LocalizedText, NameIsThePlainNameUntilALookupIsInstalled) {
    BossSo boss;
    boss.name = "Si Manis";
    boss.nameLoc = {"Records", "boss_si_manis.name"};
    EXPECT_FALSE(LocLookup::IsSet());
    EXPECT_EQ(boss.Name(), "Si Manis");

    InstallTable({{"Records/boss_si_manis.name", "Sweet One"}});
    EXPECT_EQ(boss.Name(), "Sweet One");
}

TEST_F(LocalizedText, FallsBackWhenTheTablesGiveNothingUsable) {
    InstallTable({{"Records/empty", ""}, {"Records/found", "Found"}});
    struct Case {
        LocText ref;
        bool asksTables;
    };
    const Case cases[] = {
        {{"Records", "missing"}, true},  // no entry
        {{"Records", "empty"}, true},    // an empty translation
        {{"", "found"}, false},          // no table: not even asked
        {{"Records", ""}, false},        // no key
    };
    for (const auto& c : cases) {
        // Reset for each case, so the expected number is 1 or 0 and not a running total.
        calls = 0;
        SkinSo skin;
        skin.name = "Borvik Klasik";
        skin.nameLoc = c.ref;
        EXPECT_EQ(skin.Name(), "Borvik Klasik") << c.ref.table << "/" << c.ref.key;
        // The text alone could not show that the tables were left out: an empty table with key
        // "found" would look for "/found" and miss anyway. Only the call count tells the
        // difference.
        EXPECT_EQ(calls, c.asksTables ? 1 : 0) << c.ref.table << "/" << c.ref.key;
    }
    // The empty fallback comes back empty.
    SkinSo nameless;
    nameless.nameLoc = {"Records", "missing"};
    EXPECT_EQ(nameless.Name(), "");
}

TEST_F(LocalizedText, AFailingLookupIsLoggedAndGivesTheFallback) {
    // The exception must stop inside the text property: the caller gets the literal, and the log
    // gets the table, the key and the exception's message.
    LocLookup::Set([](const LocText&) -> std::optional<std::string> { throw std::runtime_error("table not ready"); });
    engine::LogCapture log;
    CurrencySo gem;
    gem.messageOnNotEnough = "Gem kamu tidak cukup!";
    gem.messageOnNotEnoughLoc = {"Records", "currency_gem.messageOnNotEnough"};
    EXPECT_EQ(gem.MessageOnNotEnough(), "Gem kamu tidak cukup!");
    EXPECT_TRUE(log.Contains("Records/currency_gem.messageOnNotEnough failed: table not ready"));
}

TEST_F(LocalizedText, EachPropertyReadsItsOwnReferenceAndLiteral) {
    // Each entry has its own text, so a property that used another one's reference would return a
    // visibly wrong string.
    InstallTable({
        {"T/msg", "Not enough"},
        {"T/reward", "Run"},
        {"T/rewardDesc", "You may run"},
        {"T/unlock", "From a bundle"},
        {"T/levelDesc", "A foggy road"},
        {"T/task", "Beat {0.reqString} levels"},
        {"T/line", "Who is there?"},
    });
    // The literals stay empty in this half, so the expected texts can only come from the table.
    CurrencySo currency;
    currency.messageOnNotEnoughLoc = {"T", "msg"};
    VIPLevelSo tier;
    tier.otherUniqueRewardLoc = {"T", "reward"};
    tier.otherUniqueRewardDescLoc = {"T", "rewardDesc"};
    SkinSo skin;
    skin.specialUnlockCaseDescLoc = {"T", "unlock"};
    LevelSO level;
    level.levelDescLoc = {"T", "levelDesc"};
    TaskSo task;
    task.descLoc = {"T", "task"};
    DialogueMatrix line;
    line.messageLoc = {"T", "line"};

    EXPECT_EQ(currency.MessageOnNotEnough(), "Not enough");
    EXPECT_EQ(tier.OtherUniqueReward(), "Run");
    EXPECT_EQ(tier.OtherUniqueRewardDesc(), "You may run");
    EXPECT_EQ(skin.SpecialUnlockCaseDesc(), "From a bundle");
    EXPECT_EQ(level.LevelDesc(), "A foggy road");
    // The placeholder comes back untouched: TaskDesc() does not fill in the amount.
    EXPECT_EQ(task.TaskDesc(), "Beat {0.reqString} levels");
    EXPECT_EQ(line.Message(), "Who is there?");

    // Without their references each shows its own literal, never another field's.
    currency = CurrencySo{};
    // The fresh object has dropped its reference. The table is still installed, so a reference
    // left in place would keep winning over the literal.
    currency.messageOnNotEnough = "Uang kamu tidak cukup!";
    // Given a different text from the message, so that mixing up the two literals would show.
    currency.name = "Uang";
    tier = VIPLevelSo{};
    tier.otherUniqueReward = "Lari";
    tier.otherUniqueRewardDesc = "Karakter bisa berlari.";
    skin = SkinSo{};
    skin.specialUnlockCaseDesc = "Hanya ada di bundle";
    level = LevelSO{};
    level.levelDesc = "Kabut tebal";
    task = TaskSo{};
    task.taskDesc = "Tamatkan {0.reqString} level";
    line = DialogueMatrix{};
    line.message = "Siapa itu?!";
    EXPECT_EQ(currency.MessageOnNotEnough(), "Uang kamu tidak cukup!");
    EXPECT_EQ(currency.Name(), "Uang");
    EXPECT_EQ(tier.OtherUniqueReward(), "Lari");
    EXPECT_EQ(tier.OtherUniqueRewardDesc(), "Karakter bisa berlari.");
    EXPECT_EQ(skin.SpecialUnlockCaseDesc(), "Hanya ada di bundle");
    EXPECT_EQ(level.LevelDesc(), "Kabut tebal");
    EXPECT_EQ(task.TaskDesc(), "Tamatkan {0.reqString} level");
    EXPECT_EQ(line.Message(), "Siapa itu?!");
}

}  // namespace
}  // namespace game
