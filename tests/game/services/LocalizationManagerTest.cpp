/*
 * Checks how texts are looked up through LocalizationManager: by reference, by table and key, by a
 * record's Name() and by a bound text element. The fixture fills a Localization system with a few
 * entries in English and Indonesian, some of them blank on purpose, and the tests compare the
 * result with the entry or with the caller's fallback. The static lookups work without a manager
 * object and need only the tables in the current world. Record names are different: they go
 * through the LocLookup hook, which is set while a manager lives, so the order of creating and
 * destroying managers matters there.
 */
#include "game/services/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/records/BaseSo.h"
#include "game/core/records/LocLookup.h"
#include "game/services/LocalizationReferences.h"
#include "game/services/LocalizationTextComponents.h"
#include "support/WorldFixture.h"

namespace game {
namespace {

using engine::Localization;
using engine::SmartArgs;
using engine::SmartMembers;

class LocalizationManagerTest : public testing_support::WorldFixture {
protected:
    LocalizationManagerTest() {
        // The world takes ownership, and loc is just a plain pointer into it, so loc must not be
        // used once a test has replaced the world.
        loc = world().AddSystem(std::make_unique<Localization>());
        loc->SetEntry("en", "UI", "locked", "Level is locked");
        loc->SetEntry("id", "UI", "locked", "Level terkunci");
        loc->SetEntry("en", "UI", "blank", "");
        loc->SetEntry("id", "UI", "blank", "");
        // Blank in one language only, so the same key gives an entry in English and the fallback
        // in Indonesian.
        loc->SetEntry("en", "UI", "id_blank", "Tip in English");
        loc->SetEntry("id", "UI", "id_blank", "");
        loc->SetEntry("en", "Records", "task.desc", "Beat {0.reqString} levels");
        loc->SetEntry("id", "Records", "task.desc", "Tamatkan {0.reqString} level");
    }

    // Makes a new object on every call, so a second call while the first manager lives produces a
    // duplicate.
    LocalizationManager* MakeManager(const std::string& name = "LocalizationManager") {
        return engine::CreateObject(name)->AddComponent<LocalizationManager>();
    }

    Localization* loc = nullptr;
};

TEST_F(LocalizationManagerTest, EveryLookupGivesTheEntryOrTheCallersFallback) {
    const LocText locked{"UI", "locked"};
    const LocText blank{"UI", "blank"};
    const LocText idBlank{"UI", "id_blank"};
    const LocText missing{"UI", "no_such_key"};
    const LocText noTable{"Nowhere", "locked"};
    const LocText emptyRef{"", ""};
    const LocText task{"Records", "task.desc"};
    // The member is found by name under argument 0, so "{0.reqString}" becomes "3".
    const SmartArgs req{SmartMembers{{"reqString", "3"}}};
    struct Case {
        const char* name;
        const LocText* reference;
        const char* fallback;
        SmartArgs args;
        const char* english;
        const char* indonesian;
    };
    // An empty entry counts as a miss, just like an unknown key or table. A missing argument does
    // not: the entry is still used, with its placeholder left as written.
    const Case cases[] = {
        {"absent reference", nullptr, "Level masih terkunci", {}, "Level masih terkunci", "Level masih terkunci"},
        {"reference naming nothing", &emptyRef, "Level masih terkunci", {}, "Level masih terkunci",
         "Level masih terkunci"},
        {"entry", &locked, "Level masih terkunci", {}, "Level is locked", "Level terkunci"},
        {"empty entry", &blank, "Level masih terkunci", {}, "Level masih terkunci", "Level masih terkunci"},
        {"empty in one language only", &idBlank, "Tips", {}, "Tip in English", "Tips"},
        {"missing key", &missing, "Level masih terkunci", {}, "Level masih terkunci", "Level masih terkunci"},
        {"missing table", &noTable, "Level masih terkunci", {}, "Level masih terkunci", "Level masih terkunci"},
        {"empty fallback", &missing, "", {}, "", ""},
        {"smart arguments", &task, "Tamatkan {0.reqString} level", req, "Beat 3 levels", "Tamatkan 3 level"},
        {"placeholder without its argument", &task, "x", {}, "Beat {0.reqString} levels",
         "Tamatkan {0.reqString} level"},
    };
    for (const char* locale : {"en", "id"}) {
        ASSERT_TRUE(loc->SelectLocale(locale));
        const bool english = std::string(locale) == "en";
        for (const Case& c : cases) {
            const std::string expected = english ? c.english : c.indonesian;
            EXPECT_EQ(LocalizationManager::GetLocString(c.reference, c.fallback, c.args), expected)
                << c.name << " in " << locale;
            // The table and key form is compared only where it can be: a null reference has no
            // fields to read, and the call passes no smart arguments.
            if (c.reference != nullptr && c.args.empty()) {
                EXPECT_EQ(LocalizationManager::GetLocString(c.reference->table, c.reference->key, c.fallback), expected)
                    << "table and key form: " << c.name << " in " << locale;
            }
        }
    }
    EXPECT_FALSE(log.Contains("GetLocString"));  // misses are the tables' to report, once each
}

TEST_F(LocalizationManagerTest, FailingRequestsAreLoggedAndGiveTheFallback) {
    const LocText task{"Records", "task.desc"};
    // The argument is a callback that throws when the formatter asks for a member. The exception
    // must not leave GetLocString: the caller gets the fallback, and the log gets the entry's name
    // with the exception's text.
    const SmartArgs throwing{[](std::string_view) -> std::optional<engine::SmartValue> {
        throw std::runtime_error("stale field");
    }};
    EXPECT_EQ(LocalizationManager::GetLocString(&task, "Tamatkan level", throwing), "Tamatkan level");
    EXPECT_TRUE(log.Contains("GetLocString Records/task.desc: stale field"));

    // Without the platform's tables nothing is asked, nothing crashes.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    // Emptied so that the counts below cover only the calls made in the new world, which has no
    // Localization system.
    log.Clear();
    EXPECT_EQ(LocalizationManager::GetLocString(&task, "Tamatkan level"), "Tamatkan level");
    EXPECT_EQ(LocalizationManager::GetLocString("UI", "locked", ""), "");
    // One message for each of the two calls above, whichever form was used.
    EXPECT_EQ(log.Count("the localization tables are not available"), 2);
    EXPECT_EQ(LocalizationManager::GetLocString(nullptr, "Level masih terkunci"), "Level masih terkunci");
    EXPECT_EQ(log.Count("the localization tables are not available"), 2);  // an absent reference asks nothing
}

TEST_F(LocalizationManagerTest, TheFirstManagerStaysAndRoutesRecordTextsThroughTheTables) {
    BaseSo level;
    level.name = "Level Satu";
    level.nameLoc = LocText{"UI", "locked"};
    EXPECT_EQ(level.Name(), "Level Satu");  // no manager yet: the record's own literal

    // The manager takes its place as Instance and sets the hook as soon as it is added; no Frame()
    // is needed before the checks below.
    LocalizationManager* first = MakeManager();
    EXPECT_EQ(LocalizationManager::Instance.Get(), first);
    EXPECT_EQ(first->gameObject().scene(), &world().persistentScene());
    EXPECT_EQ(level.Name(), "Level is locked");
    // Locales can also be chosen by index; 1 is Indonesian here, as the next check shows.
    loc->SelectLocale(1);
    EXPECT_EQ(level.Name(), "Level terkunci");

    LocalizationManager* second = MakeManager("LocalizationManager (2)");
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame,
    // when the raw pointer second may no longer be used.
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    Frame();
    EXPECT_FALSE(secondObject);  // destroyed whole
    EXPECT_EQ(LocalizationManager::Instance.Get(), first);
    EXPECT_EQ(level.Name(), "Level terkunci");  // the duplicate's end left the hook in place

    // Ending the manager that holds the hook must clear both Instance and the hook; the record
    // then falls back to its own literal.
    engine::Destroy(&first->gameObject());
    Frame();
    EXPECT_FALSE(LocalizationManager::Instance);
    EXPECT_FALSE(LocLookup::IsSet());
    EXPECT_EQ(level.Name(), "Level Satu");

    LocalizationManager* next = MakeManager();  // a later one may take over
    EXPECT_EQ(LocalizationManager::Instance.Get(), next);
    EXPECT_TRUE(LocLookup::IsSet());
}

TEST_F(LocalizationManagerTest, SetTextLocStringRewritesTheBoundElement) {
    LocalizationManager* manager = MakeManager();
    engine::GameObject* label = engine::CreateObject("TaskProgress");
    auto* text = label->AddComponent<engine::Text>();
    text->text = "designer";
    auto* binding = label->AddComponent<engine::LocalizedText>();
    // Added last, so that the Text and its binding are already on the object to be found, and
    // while the text still reads "designer"; defaultText keeps that value even after SetEntry.
    auto* prepared = label->AddComponent<CustomLocalizeText>();
    binding->SetEntry("Records", "task.desc", {SmartMembers{{"reqString", "2"}}});
    EXPECT_EQ(prepared->locTextBinding.Get(), binding);
    EXPECT_EQ(prepared->textElement.Get(), text);
    EXPECT_EQ(prepared->defaultText, "designer");

    binding->arguments = {SmartMembers{{"reqString", "4"}}};
    // Spoils the shown text on purpose, so that the right result can only come from
    // SetTextLocString formatting the bound entry again with the new argument.
    text->text = "overwritten";
    manager->SetTextLocString(text);
    EXPECT_EQ(text->text, "Beat 4 levels");

    engine::Text* plain = engine::CreateObject("Plain")->AddComponent<engine::Text>();
    plain->text = "kept";
    // An element without a binding keeps its text, and a null one is accepted; both calls just
    // log.
    manager->SetTextLocString(plain);
    manager->SetTextLocString(nullptr);
    EXPECT_EQ(plain->text, "kept");
    EXPECT_TRUE(log.Contains("Plain has no localized-text binding"));
    EXPECT_TRUE(log.Contains("SetTextLocString: no text element"));

    // Designer references name the same entries.
    const LocTableAndKey tip{"UI", "locked"};
    EXPECT_EQ(LocalizationManager::GetLocString(tip.ToLocText(), "x"), "Level is locked");
}

}  // namespace
}  // namespace game
