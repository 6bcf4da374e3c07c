/*
 * Binds texts to entries of a string table and checks that what they show follows the selected
 * locale, their arguments and explicit refreshes. The fixture fills one table in two locales
 * before a test makes its first binding, so a binding can write its text as soon as it is given a
 * key. Tests then act on the localization system or on the binding and read the result back from
 * the bound text, or from the captured log when nothing could be written. The last test measures
 * in frames when initialization completes and when a coroutine waiting for it resumes.
 */
#include "engine/localization/LocalizedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

class LocalizedTextTest : public testing_support::WorldFixture {
protected:
    LocalizedTextTest() {
        loc = world().AddSystem(std::make_unique<Localization>());
        loc->SetEntry("en", "UI", "play", "Play");
        loc->SetEntry("id", "UI", "play", "Main");
        // N0 groups the digits, and the group sign does not change with the locale: 12000 shows as
        // "12,000" in both languages.
        loc->SetEntry("en", "UI", "lives", "Lives: {0:N0}");
        loc->SetEntry("id", "UI", "lives", "Nyawa: {0:N0}");
        loc->SetEntry("en", "UI", "deaths", "Deaths {totalDeathString}");
        loc->SetEntry("id", "UI", "deaths", "Mati {totalDeathString}");
        loc->SetEntry("en", "UI", "en_only", "English");
    }

    // A text element with its binding, the way scene builders make one.
    LocalizedText* Bound(const std::string& name, const std::string& key, SmartArgs args = {},
                         GameObject* parent = nullptr) {
        GameObject* go = CreateObject(name, parent);
        // This text marks an untouched element: a test that still reads it knows the binding wrote
        // nothing. The Text has to be on the object before SetEntry below, which writes at once
        // and reports an object without one.
        go->AddComponent<Text>()->text = "designer text";
        auto* binding = go->AddComponent<LocalizedText>();
        binding->SetEntry("UI", key, std::move(args));
        return binding;
    }
    // Dereferences target() unchecked, so it is only for bindings that have a Text, not for the
    // bare object in the third test.
    static const std::string& Shown(const LocalizedText* binding) { return binding->target()->text; }

    // Borrowed: the world received the unique_ptr, so this pointer is good only as long as that
    // world keeps the system.
    Localization* loc = nullptr;
};

TEST_F(LocalizedTextTest, EveryBoundTextFollowsTheSelectedLocale) {
    LocalizedText* play = Bound("Play", "play");
    LocalizedText* lives = Bound("Lives", "lives", {12000});
    GameObject* menu = CreateObject("Menu");
    LocalizedText* nested = Bound("Nested", "play", {}, menu);
    LocalizedText* enOnly = Bound("EnOnly", "en_only");
    EXPECT_EQ(Shown(play), "Play");
    EXPECT_EQ(Shown(lives), "Lives: 12,000");

    loc->SelectLocale("id");
    EXPECT_EQ(Shown(play), "Main");
    EXPECT_EQ(Shown(lives), "Nyawa: 12,000");
    EXPECT_EQ(Shown(nested), "Main");
    EXPECT_EQ(Shown(enOnly), "English");  // no Indonesian entry: the text stays, never emptied

    // Switched off during a change, it catches up when switched on again.
    menu->SetActive(false);
    loc->SelectLocale("en");
    EXPECT_EQ(Shown(nested), "Main");
    EXPECT_EQ(Shown(play), "Play");
    menu->SetActive(true);
    EXPECT_EQ(Shown(nested), "Play");

    // A destroyed binding no longer listens.
    Destroy(&play->gameObject());
    Frame();
    // Four bindings were made above; lives, nested and enOnly remain, hence 3. The pointer play
    // must not be used after its object is destroyed.
    EXPECT_EQ(loc->selectedLocaleChanged.ListenerCount(), 3u);
    loc->SelectLocale("id");
    EXPECT_EQ(Shown(lives), "Nyawa: 12,000");
    EXPECT_FALSE(log.Contains("exception"));
}

TEST_F(LocalizedTextTest, NewArgumentsOrLiveMembersShowAfterARefresh) {
    LocalizedText* lives = Bound("Lives", "lives", {3});
    // New arguments rewrite the text by themselves, with no RefreshString: 1500 gives "1,500" at
    // once.
    lives->SetArguments({1500});
    EXPECT_EQ(Shown(lives), "Lives: 1,500");

    std::string totalDeathString = "4";
    // The lookup captures the string by reference, so each formatting reads its current value. An
    // empty optional tells the formatter that the member is unknown.
    LocalizedText* deaths = Bound("Deaths", "deaths", {[&](std::string_view member) -> std::optional<SmartValue> {
                                      if (member == "totalDeathString") return totalDeathString;
                                      return std::nullopt;
                                  }});
    EXPECT_EQ(Shown(deaths), "Deaths 4");
    totalDeathString = "5";
    EXPECT_EQ(Shown(deaths), "Deaths 4");  // written text is not live
    EXPECT_TRUE(deaths->RefreshString());
    EXPECT_EQ(Shown(deaths), "Deaths 5");
    // A locale change formats again from the start, so it would also pick up a changed member.
    loc->SelectLocale("id");
    EXPECT_EQ(Shown(deaths), "Mati 5");
}

TEST_F(LocalizedTextTest, UnusableBindingsLeaveTheTextAndSayWhy) {
    GameObject* bare = CreateObject("NoText");
    auto* noText = bare->AddComponent<LocalizedText>();
    EXPECT_FALSE(noText->RefreshString());  // no entry set yet: nothing to do, nothing logged
    EXPECT_TRUE(log.Lines().empty());
    // With an entry set there is something to write, so the missing Text is now reported, under
    // the object's name.
    noText->SetEntry("UI", "play");
    EXPECT_TRUE(log.Contains("NoText: no Text on the object"));

    LocalizedText* missing = Bound("Missing", "no_such_key");
    EXPECT_EQ(Shown(missing), "designer text");
    EXPECT_TRUE(log.Contains("no entry UI/no_such_key"));

    // A member lookup that throws is caught; the text stays as it was.
    LocalizedText* throwing = Bound("Throwing", "deaths", {[](std::string_view) -> std::optional<SmartValue> {
                                        throw std::runtime_error("field gone");
                                    }});
    EXPECT_EQ(Shown(throwing), "designer text");
    EXPECT_TRUE(log.Contains("field gone"));
}

// Notes the frame in which each of two waits on the same operation resumes: the first starts while
// it is pending, the second after it is done.
class InitWaiter : public Component {
public:
    std::vector<int> resumedAt;
    Routine WaitForTables() {
        LocalizationOp op = Localization::Current()->initialization();
        co_await op;
        resumedAt.push_back(Time::frameCount);
        WaitOperation again{op};  // already done: resumes on the next frame, not inside this one
        co_await again;
        resumedAt.push_back(Time::frameCount);
    }
};

TEST_F(LocalizedTextTest, InitializationCompletesOnALaterFrameAndLookupsWorkBeforeIt) {
    EXPECT_EQ(Localization::Current(), loc);
    EXPECT_FALSE(loc->initialization()->isDone);
    // The entries were set directly by the fixture, so a lookup does not depend on the operation
    // being done.
    EXPECT_EQ(loc->GetString("UI", "play"), "Play");

    auto* waiter = CreateObject("Waiter")->AddComponent<InitWaiter>();
    StartRoutine(*waiter, waiter->WaitForTables());
    EXPECT_TRUE(waiter->resumedAt.empty());
    const int startFrame = Time::frameCount;
    Frame();
    EXPECT_TRUE(loc->initialization()->isDone);
    EXPECT_TRUE(waiter->resumedAt.empty());
    // If startFrame is 10, the operation is done in frame 11, the first wait resumes in 12 and the
    // second in 13. Completion and resumption are therefore a frame apart, and a finished
    // operation still costs a waiter one frame.
    Frame(2);
    ASSERT_EQ(waiter->resumedAt.size(), 2u);
    EXPECT_EQ(waiter->resumedAt[0], startFrame + 2);
    EXPECT_EQ(waiter->resumedAt[1], startFrame + 3);
}

}  // namespace
}  // namespace engine
