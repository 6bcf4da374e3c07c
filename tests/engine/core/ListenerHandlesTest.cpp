// Listeners and callbacks that end with their component, and typed interface handles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Objects.h"
#include "engine/core/ScopedListener.h"
#include "engine/core/WeakCallback.h"
#include "support/WorldFixture.h"

namespace {

using engine::Component;
using engine::Event;

class Speaker : public Component {
public:
    Event<int> said;
};

class Listener : public Component {
public:
    // Takes the owner and the object holding the event as well as the event itself, so either side
    // may go first. When the owner goes the listener is removed; when the speaker goes there is
    // nothing left to remove from.
    void Listen(Speaker* s) { listening = engine::ScopedListener(this, s, s->said, &Listener::Heard); }
    void Heard(int v) {
        // Logged before the destroy calls below, so the value is kept even if one of them ends an
        // object in mid-event.
        log->push_back(v);
        if (destroySpeakerOnHear) engine::DestroyImmediate(&speaker->gameObject());
        if (destroySelfOnHear) engine::DestroyImmediate(&gameObject());
    }
    // Outlives the component, so a test can read it after the component has gone.
    std::shared_ptr<std::vector<int>> log = std::make_shared<std::vector<int>>();
    engine::ScopedListener listening;
    Speaker* speaker = nullptr;
    bool destroySpeakerOnHear = false;
    bool destroySelfOnHear = false;
};

class ListenerHandles : public testing_support::WorldFixture {
protected:
    // Passing false leaves the subscribing to the test, which can then choose the order or use
    // another handler.
    Listener* MakeListener(Speaker* s, bool listen = true) {
        auto* l = engine::CreateObject("Listener")->AddComponent<Listener>();
        l->speaker = s;
        if (listen) l->Listen(s);
        return l;
    }
    Speaker* speaker = engine::CreateObject("Speaker")->AddComponent<Speaker>();
};

TEST_F(ListenerHandles, AListenerLeavesTheEventWhenItsHolderDies) {
    Listener* l = MakeListener(speaker);
    // Shares ownership of the log, so the vector is still there after the listener has been
    // destroyed.
    auto heard = l->log;
    speaker->said.Invoke(1);
    engine::DestroyImmediate(&l->gameObject());
    EXPECT_EQ(speaker->said.ListenerCount(), 0u);
    speaker->said.Invoke(2);
    EXPECT_EQ(*heard, std::vector<int>{1});
}

TEST_F(ListenerHandles, AHolderDestroyedDuringTheEventHearsNothingMore) {
    Listener* first = MakeListener(speaker, false);
    Listener* second = MakeListener(speaker, false);
    auto secondHeard = second->log;
    // The first listener destroys the second one in the middle of the raise.
    first->listening = engine::ScopedListener(first, speaker, speaker->said, [second](int) {
        engine::DestroyImmediate(&second->gameObject());
    });
    // Subscribed after the first, so it comes later in the raise. An event is raised on a snapshot
    // of its listeners, so removal alone would not keep this one from being called; its owner has
    // to be checked at the call.
    second->Listen(speaker);
    speaker->said.Invoke(7);
    EXPECT_TRUE(secondHeard->empty());
    // The first listener's subscription is the one that remains.
    EXPECT_EQ(speaker->said.ListenerCount(), 1u);
}

TEST_F(ListenerHandles, AnEventThatDiedFirstIsLeftAlone) {
    Listener* l = MakeListener(speaker);
    l->destroySpeakerOnHear = true;
    // The speaker goes, and its event with it, while Invoke is still running. The fixture's
    // speaker pointer dangles after this line and is not used again.
    speaker->said.Invoke(3);
    EXPECT_EQ(*l->log, std::vector<int>{3});
    engine::DestroyImmediate(&l->gameObject());  // its listener's event is gone: nothing to remove
}

TEST_F(ListenerHandles, AWeakCallbackDoesNothingOnceItsComponentIsGone) {
    Listener* l = MakeListener(speaker);
    auto heard = l->log;
    auto byMember = engine::WeakCallback(l, &Listener::Heard);
    auto byLambda = engine::WeakCallback(l, [l](int v) { l->Heard(v * 10); });
    byMember(1);
    byLambda(2);
    engine::Destroy(&l->gameObject());
    byMember(3);  // destruction pending: still there until the frame ends
    Frame();
    byMember(4);
    // The lambda holds a raw pointer to the listener. It is not entered, because the wrapper
    // checks its component first; called directly, it would follow a dead pointer.
    byLambda(5);
    EXPECT_EQ(*heard, (std::vector<int>{1, 20, 3}));
}

// A plain interface with no tie to Component, so a bare Greeter pointer could not tell whether its
// object still lives.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};
class GreeterComponent : public Component, public Greeter {
public:
    int Greet() override { return 42; }
};

TEST_F(ListenerHandles, AnInterfaceRefReadsNullOnceItsComponentDies) {
    auto* go = engine::CreateObject("Greeter");
    auto* g = go->AddComponent<GreeterComponent>();
    engine::InterfaceRef<Greeter> fromComponent(static_cast<Component*>(g));
    // Component and Greeter are separate bases, so the two casts may give different addresses for
    // the same object. The handles still have to compare equal.
    engine::InterfaceRef<Greeter> fromInterface(static_cast<Greeter*>(g));
    // Speaker is a Component but no Greeter, so the handle comes out empty instead of holding a
    // wrong cast.
    engine::InterfaceRef<Greeter> notOne(static_cast<Component*>(speaker));
    EXPECT_EQ(fromComponent->Greet(), 42);
    EXPECT_TRUE(fromInterface == fromComponent);
    EXPECT_FALSE(notOne);
    engine::DestroyImmediate(go);
    EXPECT_EQ(fromComponent.Get(), nullptr);
    // The handle made from the interface pointer also follows the component's life, just like the
    // one made from the component.
    EXPECT_EQ(fromInterface.Get(), nullptr);
}

}  // namespace
