// The advertising settings: the content's file, the environment's overrides, the key from the
// environment only, and bad values that are dropped without being written to the log.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/ads/AdSettings.h"
#include "engine/support/Log.h"
#include "support/TempDir.h"

using engine::AdSettings;
using engine::LoadAdSettings;

namespace {

// Only these placements are passed to the loader. "walkthrough" is left out on purpose, so that a
// test can ask for one that was not requested.
const std::vector<std::string> kPlacements{"chain_gem", "refill_life"};
// 40 + 1 + 39 + 6 = 86 characters, with letters of both cases, digits, a dash and an underscore,
// so a rule that is too narrow would reject it.
const std::string kKey = std::string(40, 'a') + "-" + std::string(39, 'B') + "_12345";

// Runs the loader against a map in place of the process environment, so the machine's own
// variables cannot change a result. Tests fill env first and then call Load.
class AdSettingsTest : public ::testing::Test {
protected:
    testing_support::TempDir dir{"ad-settings"};
    std::map<std::string, std::string> env;
    engine::LogCapture log;

    // Every call overwrites the same ads.json. The unnamed stream is closed before the path is
    // returned, so Load reads the full text.
    std::filesystem::path Write(const std::string& text) {
        const auto path = dir / "ads.json";
        std::ofstream(path) << text;
        return path;
    }
    AdSettings Load(const std::filesystem::path& file) {
        // Answers like getenv: null for a name that is not set, and an empty string for one set to
        // nothing. The pointer refers to the map's own string, so env must not change while the
        // loader runs.
        return LoadAdSettings(file, kPlacements, [this](const char* name) -> const char* {
            auto it = env.find(name);
            return it != env.end() ? it->second.c_str() : nullptr;
        });
    }
    // Pass a value that is not empty: an empty one is found in every line and would fail on each.
    void ExpectNotLogged(const std::string& value) {
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
    const std::string good =
        R"({"userId": "org.duskfall.demo", "adUnits": {"chain_gem": "demo_chain", "refill_life": "demo_refill"}})";
};

TEST_F(AdSettingsTest, TheFileGivesTheUserIdAndUnitsAndTheKeyComesOnlyFromTheEnvironment) {
    // The key is well formed, so if it is ignored, that is because of where it stands and not its
    // shape.
    AdSettings s = Load(Write(R"({"serviceKey": ")" + kKey + R"(", "userId": "org.duskfall.demo",
        "adUnits": {"chain_gem": "demo_chain", "refill_life": "demo_refill"}})"));
    EXPECT_EQ(s.userId, "org.duskfall.demo");
    EXPECT_EQ(s.AdUnitId("chain_gem"), "demo_chain");
    EXPECT_EQ(s.AdUnitId("refill_life"), "demo_refill");
    EXPECT_EQ(s.AdUnitId("walkthrough"), "") << "not asked for";
    EXPECT_EQ(s.serviceKey, "") << "a key in the content would be a built-in key";
    EXPECT_TRUE(log.Contains("no service key is set (DUSKFALL_AD_SERVICE_KEY)"));

    env["DUSKFALL_AD_SERVICE_KEY"] = kKey;
    EXPECT_EQ(Load(Write(good)).serviceKey, kKey);
    ExpectNotLogged(kKey);
}

TEST_F(AdSettingsTest, EnvironmentValuesReplaceTheFilesAndEmptyOnesCountAsUnset) {
    // Three cases at once: the user id and one unit are replaced, while the empty unit falls back
    // to the file's demo_chain.
    env["DUSKFALL_AD_USER_ID"] = "com.example.other";
    env["DUSKFALL_AD_UNIT_REFILL_LIFE"] = "env_refill";
    env["DUSKFALL_AD_UNIT_CHAIN_GEM"] = "";
    AdSettings s = Load(Write(good));
    EXPECT_EQ(s.userId, "com.example.other");
    EXPECT_EQ(s.AdUnitId("refill_life"), "env_refill");
    EXPECT_EQ(s.AdUnitId("chain_gem"), "demo_chain");
}

TEST_F(AdSettingsTest, MalformedValuesAreDroppedWithALineThatDoesNotRepeatThem) {
    // One character off the front and one added at the end keeps the length at 86, so only the "!"
    // is wrong.
    env["DUSKFALL_AD_SERVICE_KEY"] = kKey.substr(1) + "!";
    env["DUSKFALL_AD_UNIT_CHAIN_GEM"] = "has blank";
    // The unit is a number instead of a string, and chain_gem is not in the file, so its malformed
    // override has nothing to fall back to.
    AdSettings s = Load(Write(R"({"userId": "not reverse domain", "adUnits": {"refill_life": 7}})"));
    EXPECT_EQ(s.serviceKey, "");
    EXPECT_EQ(s.userId, "");
    EXPECT_EQ(s.AdUnitId("chain_gem"), "");
    EXPECT_EQ(s.AdUnitId("refill_life"), "");
    EXPECT_TRUE(log.Contains("the service key from DUSKFALL_AD_SERVICE_KEY is malformed"));
    EXPECT_TRUE(log.Contains("the user id from"));
    EXPECT_TRUE(log.Contains("the ad unit of chain_gem from DUSKFALL_AD_UNIT_CHAIN_GEM is malformed"));
    EXPECT_TRUE(log.Contains("no ad unit of refill_life is set"));
    ExpectNotLogged(kKey.substr(1));
    ExpectNotLogged("has blank");
    ExpectNotLogged("not reverse domain");
}

TEST_F(AdSettingsTest, AMissingOrBrokenFileLeavesEverythingUnset) {
    // The first text is no JSON at all; the second is valid JSON but an array. Both end in the
    // same log line, hence the count of 2.
    for (const std::string& text : {std::string("{not json"), std::string("[1, 2]")}) {
        AdSettings s = Load(Write(text));
        EXPECT_EQ(s.userId, "");
        EXPECT_EQ(s.AdUnitId("chain_gem"), "");
    }
    EXPECT_EQ(log.Count("is not a JSON object"), 2);
    AdSettings s = Load(dir / "absent.json");
    EXPECT_EQ(s.AdUnitId("refill_life"), "");
    EXPECT_TRUE(log.Contains("cannot read"));
}

TEST(AdSettingsShapeTest, KeysUserIdsAndUnitIdsOfTheRightShape) {
    EXPECT_TRUE(engine::IsWellFormedServiceKey(kKey));
    EXPECT_FALSE(engine::IsWellFormedServiceKey(std::string(257, 'a')));
    EXPECT_FALSE(engine::IsWellFormedServiceKey(""));
    // Again 86 characters, so the dot alone makes it fail.
    EXPECT_FALSE(engine::IsWellFormedServiceKey(kKey.substr(0, 85) + "."));

    // A user id has at least two parts joined by dots. The bad ones below have a single part, an
    // empty part at the start, middle or end, or a blank.
    for (const char* ok : {"org.duskfall.demo", "com.x", "a_b.c-d.e1"}) EXPECT_TRUE(engine::IsWellFormedUserId(ok)) << ok;
    for (const char* bad : {"", "demo", "org..demo", ".org.demo", "org.demo.", "org.du skfall"})
        EXPECT_FALSE(engine::IsWellFormedUserId(bad)) << bad;

    EXPECT_TRUE(engine::IsWellFormedAdUnitId("demo_rwd_refill_life"));
    EXPECT_TRUE(engine::IsWellFormedAdUnitId("ca-app-pub/123~456"));
    EXPECT_FALSE(engine::IsWellFormedAdUnitId(""));
    EXPECT_FALSE(engine::IsWellFormedAdUnitId("a b"));
    EXPECT_FALSE(engine::IsWellFormedAdUnitId("tab\there"));
    // Each character is allowed, so this one fails for its length of 129.
    EXPECT_FALSE(engine::IsWellFormedAdUnitId(std::string(129, 'x')));
}

}  // namespace
