// Keys, levers, door use points and bombs, and the door puzzles that count them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "game/core/ServiceHooks.h"
#include "game/level/DoorInteractableObject.h"
#include "game/level/InteractBomb.h"
#include "game/level/KeyDoorPuzzle.h"
#include "game/level/KeyInteractableObject.h"
#include "game/level/LeverDoorPuzzle.h"
#include "game/level/LeverInteractableObject.h"
#include "game/level/OnOffLeverInteract.h"
#include "game/services/CameraShaker.h"
#include "LevelUiFixture.h"

namespace {

// Wires keys, levers, door use points and bombs together through their events, calls Interact on
// them directly and checks counts, messages and what is left of the objects. A key only adds to
// its puzzle's keyCollected; using the door moves that amount into keyFound and unlocks once the
// need is met. A lever has no such middle step and reports progress to its puzzle at once. This
// layer marks an object as usable, so the tests read it to see whether a use has consumed the
// object or left it available.
constexpr int kInteractableLayer = 6;

class DoorPuzzleTest : public level_testing::LevelUiFixture {
protected:
    DoorPuzzleTest() {
        canvas = level_testing::BuildLevelCanvas();
        Frame();
    }
    std::string Message() { return canvas.manager->gameMessageText->text; }

    template <class T>
    T* MakeInteractable(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::CreateObject(name, parent);
        // Set before the component is added, so the object is already on the usable layer when the
        // component is created.
        go->layer = kInteractableLayer;
        return go->AddComponent<T>();
    }

    // A door with its use point under it and `keys` keys lying about, wired as scenes wire them.
    game::KeyDoorPuzzle* MakeKeyDoor(int needed, int keys) {
        engine::GameObject* door = engine::CreateObject("Door");
        // Created under the door before the puzzle is added, because the puzzle looks up its use
        // point at creation.
        usePoint = MakeInteractable<game::DoorInteractableObject>("DoorUsePoint", door);
        auto* puzzle = door->AddComponent<game::KeyDoorPuzzle>();
        puzzle->keyAmountNeeded = needed;
        // Using the door is what counts the keys; picking them up leaves the door's progress
        // unchanged.
        usePoint->onInteract.AddSceneListener([puzzle] { puzzle->OnUpdateProgress(); });
        puzzle->onUnlocked.AddSceneListener([this] { ++unlocks; });
        for (int i = 0; i < keys; ++i) {
            auto* key = MakeInteractable<game::KeyInteractableObject>("Key" + std::to_string(i));
            key->onInteract.AddSceneListener([puzzle] { puzzle->CollectKey(); });
            // Needs this-> because the parameter keys hides the member of the same name.
            this->keys.push_back(key);
        }
        Frame();
        return puzzle;
    }

    level_testing::LevelCanvas canvas;
    game::DoorInteractableObject* usePoint = nullptr;
    std::vector<game::KeyInteractableObject*> keys;
    int unlocks = 0;
};

TEST_F(DoorPuzzleTest, KeyDoorTable) {
    struct Case {
        const char* what;
        int needed;
        int keysPickedUp;
        const char* message;
        int keyFound;
        int unlocks;
    };
    const Case cases[] = {
        {"no key", 1, 0, "Lu Belom Punya Kunci Atau Salah Kunci\nKunci terkumpul <color=yellow>0 / 1", 0, 0},
        {"need 0 opens on the first use", 0, 0, "Lu Belom Punya Kunci Atau Salah Kunci\nKunci terkumpul <color=yellow>0 / 0", 0, 1},
        {"two keys count in one step", 2, 2, "Kunci terkumpul <color=yellow>2 / 2", 2, 1},
        {"one of two keys", 2, 1, "Kunci terkumpul <color=yellow>1 / 2", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unlocks = 0;
        // The pointers from the previous row refer to keys that are already destroyed.
        keys.clear();
        game::KeyDoorPuzzle* puzzle = MakeKeyDoor(c.needed, c.keysPickedUp);
        ASSERT_EQ(puzzle->doorInteractableObject.Get(), usePoint) << "found at creation";
        // A Ref turns false once its object is destroyed, which a raw pointer cannot show; the
        // checks after the unlock depend on that.
        const engine::Ref<game::DoorInteractableObject> point = usePoint;
        for (auto* key : keys) {
            const engine::Ref<engine::GameObject> keyObject = &key->gameObject();
            key->Interact();
            // A used key is expected to be gone after the next frame, so the Ref is checked once
            // that frame has run.
            Frame();
            EXPECT_FALSE(keyObject) << "a used key is gone";
        }
        EXPECT_EQ(puzzle->keyCollected, c.keysPickedUp);
        usePoint->Interact();
        EXPECT_EQ(Message(), c.message);
        // With two keys for a need of 2, one use of the door takes keyFound from 0 to 2 and
        // keyCollected from 2 to 0.
        EXPECT_EQ(puzzle->keyFound, c.keyFound);
        EXPECT_EQ(puzzle->keyCollected, 0);
        // A need of 0 unlocks on this first use although the message says the key is missing:
        // nothing was collected, but 0 found already meets 0 needed.
        EXPECT_EQ(unlocks, c.unlocks);
        EXPECT_EQ(puzzle->isUnlocked, c.unlocks > 0);
        Frame();
        EXPECT_EQ(static_cast<bool>(point), c.unlocks == 0) << "the unlock removes the use point";
        if (point) {
            EXPECT_EQ(point->gameObject().layer, kInteractableLayer) << "a locked door stays usable";
        }
        // Takes the door and its remaining children away, so the next row starts with a door of
        // its own.
        engine::Destroy(&puzzle->gameObject());
        Frame();
    }
}

TEST_F(DoorPuzzleTest, TryingTheDoorFirstDoesNotStopTheKeyOpeningIt) {
    game::KeyDoorPuzzle* puzzle = MakeKeyDoor(1, 1);
    // A use without a key must leave the use point in place and usable, or the key picked up
    // afterwards could not open the door.
    usePoint->Interact();
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(usePoint->gameObject().layer, kInteractableLayer);
    keys[0]->Interact();
    // The same use point is used a second time and now finds one collected key, so 1 / 1 opens the
    // door.
    usePoint->Interact();
    EXPECT_EQ(Message(), "Kunci terkumpul <color=yellow>1 / 1");
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(puzzle->isUnlocked);
}

TEST_F(DoorPuzzleTest, ExtraLeversCountPastTheNeedAndUnlockAgain) {
    auto* puzzle = engine::CreateObject("LeverDoor")->AddComponent<game::LeverDoorPuzzle>();
    puzzle->keyAmountNeeded = 2;
    int progress = 0;
    puzzle->onUpdateProgress.AddSceneListener([&] { ++progress; });
    puzzle->onUnlocked.AddSceneListener([this] { ++unlocks; });
    std::vector<game::LeverInteractableObject*> levers;
    for (int i = 0; i < 3; ++i) {
        auto* lever = MakeInteractable<game::LeverInteractableObject>("Lever" + std::to_string(i));
        // Each pull reports progress straight to the puzzle, so three levers give three steps with
        // no door to use in between.
        lever->onInteract.AddSceneListener([puzzle] { puzzle->OnUpdateProgress(); });
        levers.push_back(lever);
    }
    Frame();

    levers[0]->Interact();
    EXPECT_EQ(Message(), "Tuas ditarik <color=yellow>1 / 2");
    EXPECT_EQ(unlocks, 0);
    levers[1]->Interact();
    EXPECT_EQ(Message(), "Sebuah Pintu Telah Terbuka..") << "the unlock message replaces the count";
    EXPECT_EQ(unlocks, 1);
    levers[2]->Interact();
    // The count is not capped at the need: the third pull makes it 3 of 2.
    EXPECT_EQ(puzzle->keyFound, 3);
    EXPECT_EQ(Message(), "Sebuah Pintu Telah Terbuka..");
    // The need is still met at 3, so onUnlocked is raised again; what is bound to it must stand
    // being called more than once.
    EXPECT_EQ(unlocks, 2);
    EXPECT_EQ(progress, 3);
    for (auto* lever : levers) {
        EXPECT_FALSE(lever->isOn) << "a once-only lever raises only onInteract";
        EXPECT_EQ(lever->gameObject().layer, 0) << "and leaves the interactable layer";
    }
}

TEST_F(DoorPuzzleTest, SwitchesThatMayBeUsedAgainToggle) {
    std::vector<std::string> events;
    auto* lever = MakeInteractable<game::LeverInteractableObject>("Lever");
    // Without this the lever would raise only onInteract and leave the usable layer after its
    // first use.
    lever->interactOnce = false;
    lever->onInteractOn.AddSceneListener([&] { events.push_back("lever on"); });
    lever->onInteractOff.AddSceneListener([&] { events.push_back("lever off"); });
    auto* onOff = engine::CreateObject("Switch")->AddComponent<game::OnOffLeverInteract>();
    onOff->onInteractOn.AddSceneListener([&] { events.push_back("switch on"); });
    onOff->onInteractOff.AddSceneListener([&] { events.push_back("switch off"); });
    Frame();
    lever->Interact();
    onOff->Interact();
    lever->Interact();
    onOff->Interact();
    // The uses are interleaved to show that each switch keeps its own state: the first use of
    // either turns it on, the second turns it off.
    EXPECT_EQ(events, (std::vector<std::string>{"lever on", "switch on", "lever off", "switch off"}));
    // A reusable lever keeps its layer, so it can be used again.
    EXPECT_EQ(lever->gameObject().layer, kInteractableLayer);
}

TEST_F(DoorPuzzleTest, EmptyNamesFallBackToTheObjectExceptForADoorUsePoint) {
    auto* key = MakeInteractable<game::KeyInteractableObject>("Kunci Emas");
    auto* bomb = MakeInteractable<game::InteractBomb>("Bom");
    auto* door = MakeInteractable<game::DoorInteractableObject>("DoorUsePoint");
    auto* named = MakeInteractable<game::LeverInteractableObject>("Lever");
    named->objName = "Tuas Tua";
    Frame();
    EXPECT_EQ(key->ObjName(), "Kunci Emas");
    EXPECT_EQ(bomb->ObjName(), "Bom");
    // The door use point returns its empty name as it is, where the key and the bomb fall back to
    // the name of their object.
    EXPECT_EQ(door->ObjName(), "");
    EXPECT_EQ(named->ObjName(), "Tuas Tua");
}

// Takes the place of the camera shake service while its object lives and writes down each request,
// so a test can check how often the bomb shakes the camera and with what strength.
class RecordingShaker : public engine::Component, public game::CameraShaker {
public:
    std::vector<std::vector<float>> shakes;
    std::vector<double> at;
    // Registered at creation and cleared with the same pointer on destruction, so the hook does
    // not keep pointing at a dead component.
    void OnCreate() override { game::ServiceHook<game::CameraShaker>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::CameraShaker>::Clear(this); }
    void Shake(float intensity, float amplitude, float duration) override {
        shakes.push_back({intensity, amplitude, duration});
        at.push_back(engine::Time::time);
    }
};

TEST_F(DoorPuzzleTest, BombTimeline) {
    auto* shaker = engine::CreateObject("MainCamera")->AddComponent<RecordingShaker>();
    auto* bomb = MakeInteractable<game::InteractBomb>("Bomb");
    // Two seconds leave room to check the state shortly before the explosion and again at it.
    bomb->delayExplode = 2.0f;
    // Both the blast and the effect start as inactive children of the bomb; the blast stays its
    // child, while the effect is detached when the bomb is used.
    engine::GameObject* blast = engine::CreateObject("Explosion", &bomb->gameObject());
    blast->SetActive(false);
    engine::GameObject* vfx = engine::CreateObject("ExplosionVfx", &bomb->gameObject());
    vfx->SetActive(false);
    bomb->bombObject = blast;
    bomb->bombVfx = vfx;
    // A negative value means not exploded yet, since game time does not go below 0.
    double explodedAt = -1.0;
    bool blastOnAtExplode = false;
    bomb->onExplode.AddSceneListener([&] {
        explodedAt = engine::Time::time;
        // Read inside the listener, because the order matters here: the blast has to be on already
        // when onExplode is raised.
        blastOnAtExplode = blast->activeSelf();
    });
    // Tracks the bomb's object by Ref, as the bomb destroys itself later in the test.
    const engine::Ref<engine::GameObject> bombObject = &bomb->gameObject();
    Frame();

    const double start = engine::Time::time;
    bomb->Interact();
    EXPECT_EQ(vfx->transform().parent(), nullptr) << "the effect is released at once";
    // Off the usable layer at once, so a lit bomb cannot be used a second time during its delay.
    EXPECT_EQ(bombObject->layer, 0);
    // Stops 0.1 s before the 2 s delay is over, when nothing may have gone off yet.
    RunFor(1.9f);
    EXPECT_LT(explodedAt, 0.0);
    EXPECT_FALSE(blast->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return explodedAt >= 0.0; }, 0.5f));
    EXPECT_NEAR(explodedAt - start, 2.0, 0.02);
    EXPECT_TRUE(blastOnAtExplode) << "the explosion is on when onExplode is raised";
    ASSERT_EQ(shaker->shakes.size(), 1u);
    // In the order of Shake's parameters: intensity 4, amplitude 4, duration 1.
    EXPECT_EQ(shaker->shakes[0], (std::vector<float>{4.0f, 4.0f, 1.0f}));
    EXPECT_TRUE(vfx->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return !bombObject; }, 0.5f));
    // The bomb's object goes about 0.3 s after the explosion, not together with it.
    EXPECT_NEAR(engine::Time::time - explodedAt, 0.3, 0.04);
    const engine::Ref<engine::GameObject> effect = vfx;
    EXPECT_TRUE(effect) << "the effect outlives the bomb";
}

// No shaker is registered here, so the shake is skipped with a log entry and the explosion must
// still be raised.
TEST_F(DoorPuzzleTest, ABombWithoutACameraStillExplodes) {
    auto* bomb = MakeInteractable<game::InteractBomb>("Bomb");
    int explosions = 0;
    bomb->onExplode.AddSceneListener([&] { ++explosions; });
    Frame();
    bomb->Interact();
    // The delay is left at its default, and the explosion is expected within this half second.
    RunFor(0.5f);
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(log.Contains("camera shake skipped"));
}

}  // namespace
