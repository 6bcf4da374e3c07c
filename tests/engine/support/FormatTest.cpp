/*
 * Checks the text that Format, FormatValue and AppendFormat produce against literal expected
 * strings. Most tests build a table of CASE entries, whose calls run while the table is being
 * built, and pass it to ExpectAll for comparison. Faulty texts are logged once and then remembered
 * beyond a single call, so the fixture clears that memory around each test. The tests on faults
 * capture the log as well and count its lines. Including Format.h first also shows that the header
 * compiles without help from others.
 */
#include "engine/support/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/support/Log.h"

namespace engine {
namespace {

// `actual` owns its text, since the result of Format is a temporary; `expected` just points at a
// literal.
struct Case {
    std::string actual;
    const char* expected;
    int line;
};

// EXPECT_EQ lets the remaining cases run after a mismatch. A failure is reported at this line
// whichever case caused it, so the message adds the line of the entry itself.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << "case at line " << c.line;
}

// __LINE__ takes the line where CASE is used, which a helper function could not do. The expected
// text comes first for reading and is swapped into the member order of Case; the variadic part
// lets an expression with bare commas through.
#define CASE(expected, ...) Case{__VA_ARGS__, expected, __LINE__}

// Resetting before a test keeps an earlier report from silencing the one it expects; resetting
// afterwards keeps its own faults from silencing later tests in the same process.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFormatWarnings(); }
    void TearDown() override { ResetFormatWarnings(); }
};

// An index may have several digits: "{10}" takes the eleventh argument, "k", and is not "{1}"
// followed by a 0. The 8-bit integers print as numbers, -5 and 200, while a char prints as a
// character. A null text pointer prints as nothing.
TEST_F(FormatTest, PlaceholdersTakeArgumentsByIndexInAnyOrder) {
    const std::string name = "Budi";
    const std::string_view table = "VIP";
    const char* none = nullptr;
    ExpectAll({
        CASE("3 of 10", Format("{0} of {1}", 3, 10)),
        CASE("b a b", Format("{1} {0} {1}", "a", "b")),
        CASE("111", Format("{0}{0}{0}", 1)),
        CASE("Ads 2/5", Format("Ads {0}/{1}", 2, 5)),
        CASE("Budi VIP Lv3", Format("{0} {1} Lv{2}", name, table, 3u)),
        CASE("True False", Format("{0} {1}", true, false)),
        CASE("x-5 200", Format("{0}{1} {2}", 'x', static_cast<std::int8_t>(-5), static_cast<std::uint8_t>(200))),
        CASE("[]", Format("[{0}]", none)),
        CASE("k", Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "k")),
        CASE("-9223372036854775808 18446744073709551615",
             Format("{0} {1}", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max())),
        CASE("", Format("")),
        CASE("plain text", Format("plain text")),
        CASE("checkpoint 4 iklannya ditonton sebanyak 2 kali",
             Format("checkpoint {0} iklannya ditonton sebanyak {1} kali", 4, 2)),
    });
}

// In "{{{0}}}" the first two braces write "{", then "{0}" gives 5 and the last two write "}". The
// brace that closes the placeholder has to be taken before the doubled pair.
TEST_F(FormatTest, DoubledBracesWriteOneBrace) {
    ExpectAll({
        CASE("{0}", Format("{{0}}", 5)),
        CASE("{5}", Format("{{{0}}}", 5)),
        CASE("no args {}", Format("no args {{}}")),
        CASE("}{", Format("}}{{")),
    });
}

// The comma in "{0:#,##0}" comes after the colon, so it belongs to the format and does not start
// an alignment width.
TEST_F(FormatTest, TextsAndBoolsIgnoreNumberFormats) {
    ExpectAll({
        CASE("abc", Format("{0:N0}", "abc")),
        CASE("True", Format("{0:D2}", true)),
        CASE("Rp", Format("{0:#,##0}", std::string("Rp"))),
    });
}

TEST_F(FormatTest, GroupedNumbers) {
    ExpectAll({
        CASE("12,345", Format("{0:N0}", 12345)),
        CASE("-1,234.50", Format("{0:N2}", -1234.5)),
        CASE("1,234,567.89", Format("{0:N2}", 1234567.891)),
        CASE("0", Format("{0:N0}", 0)),
        CASE("100", Format("{0:N0}", 100)),
        CASE("1,000", Format("{0:N0}", 1000)),
        CASE("123,456", Format("{0:N0}", 123456)),
        CASE("1,000", Format("{0:N0}", 999.5)),
        CASE("5.00", Format("{0:N2}", 5)),
        CASE("12,345.68", Format("{0:N}", 12345.678f)),  // no precision: two decimals
        CASE("-9,223,372,036,854,775,808", Format("{0:n0}", std::numeric_limits<std::int64_t>::min())),
        CASE("18,446,744,073,709,551,615", Format("{0:N0}", std::numeric_limits<std::uint64_t>::max())),
        CASE("1,500 / 2,000 Gold", Format("{0:N0} / {1:N0} {2}", 1500, 2000, "Gold")),
        CASE("Refill 25,000 Gems", Format("Refill {0:N0} {1}", 25000L, "Gems")),
    });
}

// The number after D is the least count of digits. The minus sign is not counted, so -5 gives
// "-05", and longer numbers are not cut. The smallest int64 has no positive counterpart in its own
// type, so its digits cannot be had by simply negating it.
TEST_F(FormatTest, ZeroPaddedIntegers) {
    ExpectAll({
        CASE("05", Format("{0:D2}", 5)),
        CASE("-05", Format("{0:D2}", -5)),
        CASE("007", Format("{0:D3}", 7)),
        CASE("1234", Format("{0:D2}", 1234)),
        CASE("00", Format("{0:D2}", 0)),
        CASE("0200", Format("{0:d4}", static_cast<std::uint8_t>(200))),
        CASE("42", Format("{0:D}", 42)),
        CASE("-9223372036854775808", Format("{0:D3}", std::numeric_limits<std::int64_t>::min())),
        CASE("03:07", Format("{0:D2}:{1:D2}", 3, 7)),
    });
}

// 1e21 has 22 digits, more than a 64-bit integer can hold, so the whole part cannot be produced by
// converting to one.
TEST_F(FormatTest, FixedDecimals) {
    ExpectAll({
        CASE("3.1", Format("{0:F1}", 3.14159)),
        CASE("3.1", Format("{0:F1}", 3.14159f)),
        CASE("3.14", Format("{0:F}", 3.14159)),  // no precision: two decimals
        CASE("7.00", Format("{0:F2}", 7)),
        CASE("1000000000000000000000", Format("{0:F0}", 1e21)),
        CASE("1234567.9", Format("{0:F1}", 1234567.89)),  // never grouped
        CASE("43%", Format("{0:F0}%", 42.6)),
        CASE("-0.5", Format("{0:f1}", -0.5f)),
    });
}

// 1.005 is stored slightly below its written value, so rounding the binary value would give 1.00;
// rounding the shortest digits "1.005" gives 1.01. It must be done in one step: 2.4499999 cut to
// 2.45 first would end up as 2.5. A carry may lengthen the number, as 99.95 to 100.0, and the sign
// is settled after rounding.
TEST_F(FormatTest, RoundingIsHalfAwayFromZeroOnTheValueAsWritten) {
    ExpectAll({
        CASE("3", Format("{0:F0}", 2.5)),
        CASE("-3", Format("{0:F0}", -2.5)),
        CASE("1", Format("{0:F0}", 0.5)),
        CASE("0.13", Format("{0:F2}", 0.125)),
        CASE("0.1", Format("{0:F1}", 0.05f)),
        // Ties in decimal that are just below in binary still round up: the shortest digits are used.
        CASE("1.01", Format("{0:F2}", 1.005)),
        CASE("2.68", Format("{0:F2}", 2.675)),
        CASE("0.15", Format("{0:F2}", 0.145)),
        CASE("2.4", Format("{0:F1}", 2.4499999)),
        CASE("100.0", Format("{0:F1}", 99.95)),
        CASE("0", Format("{0:F0}", 0.4)),
        // Rounded to nothing: no minus sign.
        CASE("0", Format("{0:F0}", -0.4)),
        CASE("0.00", Format("{0:N2}", -0.001)),
        CASE("1", Format("{0:0}", 0.5)),
    });
}

// The value is multiplied by 100 before it is rounded: 0.005 becomes 0.5 and then 1. P puts a
// space before the sign and groups thousands, unlike the custom pattern "0%", which gives "25%".
TEST_F(FormatTest, Percentages) {
    ExpectAll({
        CASE("50 %", Format("{0:P0}", 0.5)),
        CASE("12.3 %", Format("{0:P1}", 0.1234)),
        CASE("12.35 %", Format("{0:P}", 0.123456)),
        CASE("100 %", Format("{0:P0}", 1)),
        CASE("-25 %", Format("{0:P0}", -0.25f)),
        CASE("1,250 %", Format("{0:P0}", 12.5)),
        CASE("1 %", Format("{0:P0}", 0.005)),
        CASE("0 %", Format("{0:P0}", 0.0)),
    });
}

// Size alone does not decide on the exponent form: 1e7f and 16777216.0f both have eight places,
// but the first has a single significant digit and becomes 1E+07. Floats need their own shortest
// digits, as 0.1f widened to double would show 0.10000000149011612. Infinity ignores the number
// format, and G3 keeps three significant digits.
TEST_F(FormatTest, DefaultFormOfRealsIsTheShortestRoundTrip) {
    const double inf = std::numeric_limits<double>::infinity();
    ExpectAll({
        CASE("1.5", Format("{0}", 1.5f)),
        CASE("2", Format("{0}", 2.0)),
        CASE("0.1", Format("{0}", 0.1f)),  // not the double nearest the float
        CASE("0.1", Format("{0}", 0.1)),
        CASE("0.33333334", Format("{0}", 1.0f / 3.0f)),
        CASE("0.3333333333333333", Format("{0}", 1.0 / 3.0)),
        CASE("100", Format("{0}", 100.0)),
        CASE("-2.25", Format("{0}", -2.25)),
        CASE("0", Format("{0}", -0.0)),
        CASE("123456789012345", Format("{0}", 123456789012345.0)),
        CASE("1E+15", Format("{0}", 1e15)),
        CASE("16777216", Format("{0}", 16777216.0f)),
        CASE("1E+07", Format("{0}", 1e7f)),
        CASE("0.0001", Format("{0}", 0.0001)),
        CASE("1E-05", Format("{0}", 0.00001)),
        CASE("1.5E-07", Format("{0}", 1.5e-7f)),
        CASE("NaN", Format("{0}", std::nan(""))),
        CASE("Infinity -Infinity", Format("{0} {1:N2}", inf, -inf)),
        CASE("2.5", Format("{0:G}", 2.5)),
        CASE("1.23E+03", Format("{0:G3}", 1234.5678)),
        CASE("0.00012", Format("{0:g2}", 0.000123)),
        CASE("1.2E+04", Format("{0:G2}", 12345)),
        CASE("range X: 2 * 1.5 = 3", Format("range X: {0} * {1} = {2}", 2, 1.5f, 3.0)),
    });
}

// A 0 always writes a digit, a # only one that counts, so "#" shows nothing for 0.4, and "0.##"
// drops the point along with the decimals for 2. A comma between digit marks groups, while one
// after the last divides: 1234567 becomes 1234.567 and then 1,235. Whole digits are kept even
// where the pattern has no place for them, as "5.50" from ".00". Quotes or a backslash turn # into
// plain text.
TEST_F(FormatTest, CustomDigitPatterns) {
    ExpectAll({
        CASE("05", Format("{0:00}", 5)),
        CASE("123", Format("{0:00}", 123)),
        CASE("3", Format("{0:0}", 2.5)),
        CASE("3.1", Format("{0:0.0}", 3.14159)),
        CASE("3.0", Format("{0:0.0}", 3)),
        CASE("0.1", Format("{0:0.0}", 0.05)),
        CASE("3.14", Format("{0:0.00}", 3.14159)),
        CASE("0.05", Format("{0:0.00}", 0.05)),
        CASE("0.10", Format("{0:0.00}", 0.1f)),
        CASE("01.50", Format("{0:00.00}", 1.5)),
        CASE("1,234,567", Format("{0:#,##0}", 1234567)),
        CASE("12", Format("{0:#,##0}", 12)),
        CASE("0", Format("{0:#,##0}", 0)),
        CASE("-1,234", Format("{0:#,##0}", -1234)),
        CASE("1,234.50", Format("{0:#,##0.00}", 1234.5)),
        CASE("0,005", Format("{0:0,000}", 5)),
        CASE("5", Format("{0:#}", 5)),
        CASE("42", Format("{0:#}", 42)),
        CASE("[]", Format("[{0:#}]", 0)),  // '#' shows no lone zero
        CASE("[]", Format("[{0:#}]", 0.4)),
        CASE("1.5", Format("{0:0.##}", 1.5)),
        CASE("2", Format("{0:0.##}", 2)),
        CASE("5.50", Format("{0:.00}", 5.5)),
        CASE(".50", Format("{0:.00}", 0.5)),
        CASE("25%", Format("{0:0%}", 0.25)),
        CASE("1,235", Format("{0:#,##0,}", 1234567)),  // a trailing comma divides by a thousand
        CASE("12 pts", Format("{0:0 pts}", 12)),
        CASE("#7", Format("{0:'#'0}", 7)),
        CASE("#7", Format("{0:\\#0}", 7)),
    });
}

// The sections are for positive, negative and zero values; with only two, zero uses the first. The
// negative section writes no minus of its own, hence "(5)", but when it is empty the first section
// is used and the minus returns.
TEST_F(FormatTest, CustomPatternSectionsForNegativeAndZero) {
    ExpectAll({
        CASE("5", Format("{0:0;(0);zero}", 5)),
        CASE("(5)", Format("{0:0;(0);zero}", -5)),
        CASE("zero", Format("{0:0;(0);zero}", 0)),
        CASE("zero", Format("{0:0;(0);zero}", -0.4)),  // rounds to zero: the zero section
        CASE("(5)", Format("{0:0;(0)}", -5)),
        CASE("0", Format("{0:0;(0)}", 0)),
        CASE("-5", Format("{0:0;;zero}", -5)),  // an empty section falls back to the first
    });
}

// A positive width pads on the left, a negative one on the right, and longer text is not cut.
// Padding follows formatting: 1234 becomes "1,234", five characters, and gets one space to reach
// six. Spaces around the width are accepted, although one before the index, as in "{ 0}", is a
// fault.
TEST_F(FormatTest, AlignmentPadsWithSpaces) {
    ExpectAll({
        CASE("[   42]", Format("[{0,5}]", 42)),
        CASE("[42   ]", Format("[{0,-5}]", 42)),
        CASE("[abcdef]", Format("[{0,3}]", "abcdef")),
        CASE("[ 1,234]", Format("[{0,6:N0}]", 1234)),
        CASE("[05 ]", Format("[{0 , -3 :D2}]", 5)),
        CASE("[\xC3\xA9   ]", Format("[{0,-4}]", "\xC3\xA9")),  // width counts characters, not bytes
        CASE("[ True]", Format("[{0,5}]", true)),
    });
}

// Only the faulty part is copied as it stands; the rest is still filled in. In "{0:N0 {1}" the
// second opening brace ends the unclosed placeholder, and "{1}" is formatted as usual. An index of
// twenty nines exceeds 64 bits and must count as a fault rather than wrap to some valid index.
TEST_F(FormatTest, FaultyPlaceholdersStayAsWrittenAndAreLoggedOnce) {
    // The capture has to exist before the table, because the Format calls log while the table is
    // being built.
    LogCapture log;
    ExpectAll({
        CASE("{0}", Format("{0}")),
        CASE("{2} and x", Format("{2} and {0}", "x")),
        CASE("{0.reqString}", Format("{0.reqString}", 7)),
        CASE("{a}", Format("{a}", 1)),
        CASE("{-1}", Format("{-1}", 1)),
        CASE("{ 0}", Format("{ 0}", 1)),
        CASE("{", Format("{", 1)),
        CASE("end {", Format("end {", 1)),
        CASE("{0", Format("{0", 1)),
        CASE("{0:N0 1", Format("{0:N0 {1}", 0, 1)),
        CASE("a } b", Format("a } b", 1)),
        CASE("{0,} {0,x}", Format("{0,} {0,x}", 1)),
        CASE("{99999999999999999999}", Format("{99999999999999999999}", 1)),
        CASE("{0,99999}", Format("{0,99999}", 1)),
        CASE("{0:X2} 255", Format("{0:X2} {0}", 255)),
        CASE("{0:D2}", Format("{0:D2}", 2.5)),  // D is for integers only
        CASE("{0:N100}", Format("{0:N100}", 1)),
        CASE("{0:0.0E+0}", Format("{0:0.0E+0}", 1.5)),
    });
    // One line for each of the 18 texts, although "{0,} {0,x}" contains two faults.
    EXPECT_EQ(log.Count("Format:"), 18);
    EXPECT_TRUE(log.Contains("no argument for \"{2}\" (1 given) in \"{2} and {0}\""));
    EXPECT_TRUE(log.Contains("malformed placeholder \"{0.reqString}\""));
    EXPECT_TRUE(log.Contains("unsupported format \"X2\""));

    // The same faulty text shown again (say, every frame) is not reported again.
    log.Clear();
    // The argument is now "y" instead of "x" and there is still no new report: what is remembered
    // is the format text, not the result. Clearing the capture does not clear that memory.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Format("{2} and {0}", "y"), "{2} and y");
    EXPECT_EQ(Format("{1} {1}"), "{1} {1}");  // two faults, one line
    EXPECT_EQ(log.Count("Format:"), 1);
}

TEST_F(FormatTest, OneValueWithAFormat) {
    LogCapture log;
    EXPECT_EQ(FormatValue(12345, "N0"), "12,345");
    EXPECT_EQ(FormatValue(1.5f), "1.5");
    EXPECT_EQ(FormatValue(7, "00"), "07");
    // This must come before the "Q" call, which does log.
    EXPECT_TRUE(log.Lines().empty());
    // Format would keep the placeholder as written, but a bare value has no placeholder to fall
    // back on, so the number itself is shown.
    EXPECT_EQ(FormatValue(3, "Q"), "3");  // unknown format: the default form
    EXPECT_TRUE(log.Contains("unsupported format \"Q\""));
}

TEST_F(FormatTest, AppendsToExistingText) {
    std::string out = "Score: ";
    const FormatArg args[] = {FormatArg(1500), FormatArg("pts")};
    // Placeholder indexes refer to positions in the array, and the result goes after the text
    // already in `out`, which must stay untouched.
    AppendFormat(out, "{0:N0} {1}", args);
    EXPECT_EQ(out, "Score: 1,500 pts");
}

}  // namespace
}  // namespace engine
