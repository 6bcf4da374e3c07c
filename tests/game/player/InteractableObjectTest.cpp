// What every usable object shares: its shown name and its once-only rule.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "game/player/InteractableObject.h"
#include "support/WorldFixture.h"

namespace {

// Puts bare usable objects into a test world and checks the name they show once a frame has run
// and what Interact does to their layer.
constexpr int kInteractableLayer = 6;

class InteractableObjectTest : public testing_support::WorldFixture {
protected:
    game::InteractableObject* Make(const char* name) {
        engine::GameObject* go = engine::CreateObject(name);
        go->layer = kInteractableLayer;
        return go->AddComponent<game::InteractableObject>();
    }
};

TEST_F(InteractableObjectTest, TheLocalizedNameWinsAndTheFallbackCoversEveryGap) {
    auto* loc = world().AddSystem(std::make_unique<engine::Localization>());
    loc->SetEntry("en", "Items", "chest", "Old Chest");
    // An entry that exists but is empty is a second kind of gap beside the missing key: both have
    // to end at the object's own name, here Barrel and Crate.
    loc->SetEntry("en", "Items", "blank", "");
    auto* localized = Make("Chest");
    localized->objNameLoc = {"Items", "chest"};
    auto* missing = Make("Crate");
    missing->objNameLoc = {"Items", "no_such_entry"};
    auto* blank = Make("Barrel");
    blank->objNameLoc = {"Items", "blank"};
    auto* plain = Make("Pot");
    Frame();
    EXPECT_EQ(localized->ObjName(), "Old Chest");
    EXPECT_EQ(missing->ObjName(), "Crate");
    EXPECT_EQ(blank->ObjName(), "Barrel");
    EXPECT_EQ(plain->ObjName(), "Pot");
}

TEST_F(InteractableObjectTest, OnceOnlyObjectsLeaveTheInteractableLayerAfterEveryListenerRan) {
    auto* once = Make("Once");
    auto* again = Make("Again");
    again->interactOnce = false;
    // Shared by both objects: one use of Once plus two of Again makes 3.
    int uses = 0;
    once->onInteract.AddSceneListener([&] {
        ++uses;
        // Runs while the event is being raised, so the layer must still be 6 here; the change to 0
        // is checked after Interact has returned.
        EXPECT_EQ(once->gameObject().layer, kInteractableLayer) << "the layer changes after the event";
    });
    again->onInteract.AddSceneListener([&] { ++uses; });
    once->Interact();
    again->Interact();
    again->Interact();
    EXPECT_EQ(uses, 3);
    EXPECT_EQ(once->gameObject().layer, 0);
    EXPECT_EQ(again->gameObject().layer, kInteractableLayer);

    // A listener that removes the object at once leaves nothing to touch afterwards.
    auto* gone = Make("Gone");
    // The component dies while its own Interact is still running, so Interact may not use its
    // members after the event without checking that it still lives.
    gone->onInteract.AddSceneListener([gone] { engine::DestroyImmediate(&gone->gameObject()); });
    gone->Interact();
    Frame();
}

}  // namespace
