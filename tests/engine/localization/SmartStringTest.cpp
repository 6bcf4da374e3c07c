/*
 * Runs tables of patterns through FormatSmart and compares both the resulting text and the
 * captured log. Patterns whose arguments are all present must come out filled and leave the log
 * empty. Patterns with a missing or unusable argument must keep that placeholder as written and be
 * reported a single time, however often they are formatted.
 */
#include "engine/localization/SmartString.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/support/Format.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

class SmartStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Which patterns were already reported is remembered outside the fixture. Without this
        // reset a pattern that warned in an earlier test would stay silent here, and the counts
        // would depend on test order.
        ResetSmartStringWarnings();
        ResetFormatWarnings();
    }
    LogCapture log;
};

TEST_F(SmartStringTest, FillsPositionalAndMemberArgumentsWithFormatRules) {
    const SmartMembers task{{"reqString", "5"}, {"count", 12345}, {"ratio", 0.5}};
    int deaths = 7;
    const SmartMemberLookup live = [&](std::string_view member) -> std::optional<SmartValue> {
        if (member == "totalDeathString") return std::to_string(deaths);
        return std::nullopt;
    };
    struct Case {
        const char* pattern;
        SmartArgs args;
        const char* expected;
    };
    // Halves round away from zero: 1234.5 gives 1,235 and 2.25, which a float holds exactly, gives
    // 2.3. A positive width pads on the left and a negative one on the right. A member name
    // without an index finds the same member as one written with 0.
    const Case cases[] = {
        {"plain text", {}, "plain text"},
        {"{0} of {1}", {3, 10}, "3 of 10"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"{0:N0} gems", {12345}, "12,345 gems"},
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:F1}", {2.25f}, "2.3"},
        {"[{0,4}][{0,-4}]", {7}, "[   7][7   ]"},
        {"Beat {0.reqString} levels", {task}, "Beat 5 levels"},
        {"{0.count:N0} and {0.ratio:P0}", {task}, "12,345 and 50 %"},
        {"Deaths: {totalDeathString}", {live}, "Deaths: 7"},
        {"Deaths: {0.totalDeathString}", {live}, "Deaths: 7"},
        {"{{literal}} {0}", {1}, "{literal} 1"},
        // An argument's own braces are its text, never a placeholder.
        {"{0}", {"{1} and }"}, "{1} and }"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSmart(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_TRUE(log.Lines().empty());

    deaths = 8;  // a lookup reads the live value at each formatting
    EXPECT_EQ(FormatSmart("{totalDeathString}", SmartArgs{live}), "8");
}

TEST_F(SmartStringTest, PlaceholderWithoutItsArgumentStaysAsWrittenAndWarnsOncePerPattern) {
    const SmartMembers task{{"reqString", "5"}};
    struct Case {
        const char* pattern;
        SmartArgs args;
        const char* expected;
    };
    // Each placeholder is judged alone: "{0.other} / {0.reqString}" keeps its first part and still
    // fills the second, giving "{0.other} / 5".
    const Case cases[] = {
        {"Beat {0.reqString} levels", {}, "Beat {0.reqString} levels"},
        {"Own {0.reqString} skins", {"text, not an object"}, "Own {0.reqString} skins"},
        {"{0.other} / {0.reqString}", {task}, "{0.other} / 5"},
        {"{1} then {0}", {"a"}, "{1} then a"},
        {"{0}", {task}, "{0}"},  // an object is not a value
        {"{name}", {}, "{name}"},
        {"{0.a.b}", {task}, "{0.a.b}"},
        {"open {0", {1}, "open {0"},
        {"lone } brace {0}", {1}, "lone } brace 1"},
        {"{}", {1}, "{}"},
    };
    for (const Case& c : cases) {
        // Clearing the log does not clear the memory of reported patterns. The count therefore
        // belongs to this case alone, and a repeated warning from the second call would raise it
        // to 2.
        log.Clear();
        EXPECT_EQ(FormatSmart(c.pattern, c.args), c.expected) << c.pattern;
        EXPECT_EQ(log.Count("Smart string"), 1) << c.pattern;
        EXPECT_EQ(FormatSmart(c.pattern, c.args), c.expected) << c.pattern;
        EXPECT_EQ(log.Count("Smart string"), 1) << "reported again: " << c.pattern;
    }
}

}  // namespace
}  // namespace engine
