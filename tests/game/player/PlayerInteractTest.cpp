// The interaction search, the use, and the hint of the current input type.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/PlayerPartsFixture.h"

namespace {

using game::InteractableObject;

// Places boxes around the player and lets the frames search them. A frame looks through the
// interactable layer in reach, makes the last usable object current or clears it, and updates the
// hint; the E key or OnInteract then uses the current object. Since the search runs in frames, the
// tests let some pass between a change and its check, apart from those that want to see the state
// in between.
class PlayerInteractTest : public player_testing::PlayerPartsFixture {
protected:
    void SetUp() override { StartLevel(); }

    // A 1-unit box at x on the interactable layer, usable or not.
    engine::GameObject* Place(const char* name, float x, bool usable, int* uses = nullptr) {
        engine::GameObject* go = engine::CreateObject(name);
        go->layer = player_testing::kInteractableLayer;
        // At the player's height, so x alone decides the distance: the tests treat 1 as in reach
        // and 4 as out of it.
        go->transform().SetPosition({x, Position().y, 0.0f});
        go->AddComponent<engine::BoxCollider>();
        if (usable) {
            auto* object = go->AddComponent<InteractableObject>();
            // The listener keeps the address, so the counter has to live as long as the object can
            // be used.
            if (uses != nullptr) object->onInteract.AddSceneListener([uses] { ++*uses; });
        }
        return go;
    }
    std::string Current() const {
        const InteractableObject* object = interact->currentInteractObject.Get();
        return object != nullptr ? object->gameObject().name : std::string("<none>");
    }
};

TEST_F(PlayerInteractTest, TheSearchTakesTheLastInteractableInReachAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void()> place;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"none in reach", [&] { Place("FarChest", 4.0f, true); }, "<none>"},
        {"two in reach: the one listed last",
         [&] {
             Place("Chest", 1.0f, true);
             Place("Lever", -1.0f, true);
         },
         "Lever"},
        {"only colliders without an interactable", [&] { Place("Rock", 1.0f, false); }, "<none>"},
        {"a usable one and a plain one", [&] {
             Place("Chest", 1.0f, true);
             Place("Rock", -1.0f, false);
         },
         "Chest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Something was current before, then left: the search must not keep it.
        engine::GameObject* earlier = Place("Earlier", 0.5f, true);
        Frame(2);
        ASSERT_EQ(Current(), "Earlier");
        engine::Destroy(earlier);
        c.place();
        Frame(3);
        EXPECT_EQ(Current(), c.expected);
        // The rows share one world. DestroyImmediate takes the object out at once, so the next
        // Find sees one fewer and the loop ends.
        for (const char* name : {"FarChest", "Chest", "Lever", "Rock"})
            while (engine::GameObject* go = world().Find(name)) engine::DestroyImmediate(go);
    }
}

TEST_F(PlayerInteractTest, AOnceOnlyObjectIsUsedOnceEvenWithAPlainColliderStillInReach) {
    int uses = 0;
    Place("Lever", 1.0f, true, &uses);
    Place("Wall", -1.0f, false);
    Frame(2);
    ASSERT_EQ(Current(), "Lever");
    Tap(engine::KeyCode::E);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Current(), "<none>") << "the used lever left the layer; the wall is no interactable";
    Tap(engine::KeyCode::E);
    // Calls the use directly as well, so that the count of 1 does not rest on the key alone.
    interact->OnInteract();
    EXPECT_EQ(uses, 1);
}

TEST_F(PlayerInteractTest, AnObjectOutOfReachIsNotUsed) {
    int uses = 0;
    engine::GameObject* chest = Place("Chest", 1.0f, true, &uses);
    // Stays usable, so that a count of 0 can come from the distance and not from the once-only
    // rule. After the move the chest is 4 away and the rock 2.
    chest->GetComponent<InteractableObject>()->interactOnce = false;
    Place("Rock", -1.0f, false);
    Frame(2);
    ASSERT_EQ(Current(), "Chest");
    player->transform().SetPosition({-3.0f, Position().y, 0.0f});
    Frame(3);
    interact->OnInteract();
    EXPECT_EQ(uses, 0);
}

TEST_F(PlayerInteractTest, ADestroyedCurrentObjectIsNeitherUsedNorShown) {
    int uses = 0;
    engine::GameObject* chest = Place("Chest", 1.0f, true, &uses);
    Frame(2);
    ASSERT_TRUE(interactButton->activeSelf());
    engine::Destroy(chest);
    // No frame has run since Destroy, so the search has not cleared the current object yet; the
    // reference itself has to report it as gone.
    interact->OnInteract();
    EXPECT_EQ(uses, 0) << "destroyed this frame already counts as gone";
    Frame();
    EXPECT_EQ(Current(), "<none>");
    EXPECT_FALSE(interactButton->activeSelf());
}

TEST_F(PlayerInteractTest, TheUseKeyWorksWithEveryInputTypeAndPlaysTheObjectsOwnSound) {
    const engine::AudioClip* defaultSound = engine::AudioClips::Define("sfx interact", 0.5f);
    const engine::AudioClip* ownSound = engine::AudioClips::Define("sfx chest open", 0.5f);
    interact->interactSfx = defaultSound;
    int uses = 0;
    engine::GameObject* chest = Place("Chest", 1.0f, true, &uses);
    // Four uses of one chest follow, which the once-only rule would stop after the first.
    chest->GetComponent<InteractableObject>()->interactOnce = false;
    Frame(2);
    for (game::INPUT_TYPE type :
         {game::INPUT_TYPE::KEYBOARD, game::INPUT_TYPE::MOBILE_JOYSTICK, game::INPUT_TYPE::MOBILE_DPAD}) {
        settings->SetInputType(type);
        Tap(engine::KeyCode::E);
    }
    EXPECT_EQ(uses, 3);
    ASSERT_NE(engine::AudioLog::Current().Last(), nullptr);
    EXPECT_EQ(engine::AudioLog::Current().Last()->clip, "sfx interact");
    // Set after the first three uses, so the same chest shows both cases: the player's default
    // sound without an override, its own with one.
    chest->GetComponent<InteractableObject>()->overrideInteractSfx = ownSound;
    interact->OnInteract();
    EXPECT_EQ(engine::AudioLog::Current().Last()->clip, "sfx chest open");
}

TEST_F(PlayerInteractTest, TheHintOfTheInputTypeShowsTheObjectsName) {
    interact->hotkeyInteractFallback = "Tekan E";
    auto* chest = Place("Chest", 1.0f, true)->GetComponent<InteractableObject>();
    chest->objName = "Peti";
    settings->SetInputType(game::INPUT_TYPE::MOBILE_DPAD);
    Frame(2);
    EXPECT_TRUE(interactButton->activeSelf());
    EXPECT_EQ(interactCaption->text, "Peti");
    EXPECT_EQ(interact->objNameString, "Peti");

    // Just the element of the current type is updated from here on, so the touch button stays lit
    // from before, even after the chest is gone.
    settings->SetInputType(game::INPUT_TYPE::KEYBOARD);
    Frame();
    EXPECT_TRUE(keyHint->activeSelf());
    EXPECT_EQ(keyHintText->text, "Tekan E");
    EXPECT_TRUE(interactButton->activeSelf()) << "the other element keeps its last state";

    engine::DestroyImmediate(&chest->gameObject());
    Frame(2);
    EXPECT_FALSE(keyHint->activeSelf());
    EXPECT_TRUE(interactButton->activeSelf());
}

}  // namespace
