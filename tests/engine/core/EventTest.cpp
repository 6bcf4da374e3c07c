/*
 * Pins down how an event calls its listeners: their order, removal by token, changes made during a
 * raise, exceptions, and the end of the event itself while it is being raised. No world is needed;
 * a test adds lambdas that count or note their calls, invokes the event and compares the outcome.
 */
#include <gtest/gtest.h>

#include "engine/events/Event.h"
#include "engine/support/Log.h"

using namespace engine;

TEST(EventTest, ListenersRunInOrderAndTokensRemoveThem) {
    Event<int> e;
    std::vector<int> got;
    ListenerToken a = e.AddListener([&](int v) { got.push_back(v); });
    e.AddListener([&](int v) { got.push_back(v * 10); });
    e.Invoke(2);
    e.RemoveListener(a);
    e.RemoveListener(a);                 // absent token: nothing happens
    e.RemoveListener(ListenerToken{});  // empty token too
    e.Invoke(3);
    EXPECT_EQ(got, (std::vector<int>{2, 20, 30}));
}

TEST(EventTest, RemoveAllKeepsSceneBoundListeners) {
    Event<> e;
    int scene = 0, runtime = 0;
    e.AddSceneListener([&] { ++scene; });
    e.AddListener([&] { ++runtime; });
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(runtime, 0);
}

TEST(EventTest, RaisingWorksOnASnapshot) {
    Event<> e;
    std::vector<std::string> got;
    ListenerToken second;
    // Changes the list twice while it is being walked. Both changes show in the next raise, where
    // "second" is gone and one "added" runs.
    e.AddListener([&] {
        got.push_back("first");
        e.RemoveListener(second);
        e.AddListener([&] { got.push_back("added"); });
    });
    second = e.AddListener([&] { got.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    got.clear();
    e.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    Event<> e;
    int after = 0;
    e.AddListener([] { throw std::runtime_error("listener broke"); });
    e.AddListener([&] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST(EventTest, AListenerMayDestroyTheEventItIsCalledFrom) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    // Destroys the event inside its own Invoke. The second listener still runs, so the raise must
    // not depend on the event's members from here on.
    e->AddListener([&] { e.reset(); ++calls; });
    e->AddListener([&] { ++calls; });
    e->Invoke();
    EXPECT_EQ(calls, 2);
}
