// The typed load of a stored list: each element of what is stored, or of the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/UtilityCodeLoadData.h"
#include "support/SaveWorldFixture.h"

namespace {

class LoadDataTest : public testing_support::SaveWorldFixture {
protected:
    LoadDataTest() : SaveWorldFixture("load-data") {}
};

TEST_F(LoadDataTest, VisitsTheStoredListOrTheGivenOneInOrder) {
    const std::vector<std::string> given{"given 1", "given 2"};
    struct Case {
        const char* what;
        bool store;
        // An empty list that was stored differs from an absent key: the first visits nothing, the
        // second falls back to the given list.
        nlohmann::json stored;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"absent key", false, {}, given},
        {"stored list", true, {"b", "a", "c"}, {"b", "a", "c"}},
        {"stored empty list", true, nlohmann::json::array(), {}},
        {"something else stored", true, 42, given},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one key, so it is cleared first; otherwise a case that stores nothing
        // would read what the case before it saved.
        store().DeleteKey("TIPS_SEEN");
        if (c.store) store().Save("TIPS_SEEN", c.stored);
        std::vector<std::string> seen;
        game::UtilityCode::LoadData(given, "TIPS_SEEN", [&](const std::string& id) { seen.push_back(id); });
        EXPECT_EQ(seen, c.expected);
    }
    // Of the four cases, the number 42 is the one this message is about, since it is no list of
    // strings.
    EXPECT_TRUE(log.Contains("TIPS_SEEN")) << "a value of another kind is logged";
    EXPECT_EQ(given, (std::vector<std::string>{"given 1", "given 2"}));

    std::vector<int> numbers;
    store().Save("COUNTS", std::vector<int>{3, 1, 2});
    // The default is empty, so the numbers can only come from the store: 3, 1, 2 arrive as ints in
    // stored order and become 30, 10, 20.
    game::UtilityCode::LoadData(std::vector<int>{}, "COUNTS", [&](int n) { numbers.push_back(n * 10); });
    EXPECT_EQ(numbers, (std::vector<int>{30, 10, 20}));
}

}  // namespace
