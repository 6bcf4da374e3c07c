// The gate of every gameplay trigger: which colliders pass, how triggerOnce closes it, and
// what begin, stay and end raise, driven by real contacts of the collision world.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/support/Time.h"
#include "game/player/BaseTrigger.h"
#include "support/WorldFixture.h"

namespace {

using Lines = std::vector<std::string>;
// Builds a trigger box and a ball, moves the ball in and out by setting its position, and compares
// the lines its listeners recorded with an expected list. Build has to run before InOutInOut,
// because it sets the trigger and ball pointers that the movement and the assertions rely on. Each
// move is followed by at least one step of the world, which is what turns a new position into
// contacts.
const engine::Vec3 kInside{0.0f, 0.0f, 0.0f};
const engine::Vec3 kOutside{10.0f, 0.0f, 0.0f};

class BaseTriggerTest : public testing_support::WorldFixture {
protected:
    // A trigger box 4 wide at the origin, and a ball outside it.
    void Build(std::vector<std::string> tags, bool once, const std::string& ballTag) {
        engine::GameObject* zone = engine::CreateObject("Zone");
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->size = engine::Vec3(4.0f);
        box->isTrigger = true;
        trigger = zone->AddComponent<game::BaseTrigger>();
        trigger->tags = std::move(tags);
        trigger->triggerOnce = once;
        trigger->onTriggerEnter.AddSceneListener([this](engine::Collider& c) { Note("enter", c); });
        trigger->onTriggerStay.AddSceneListener([this](engine::Collider& c) { Note("stay", c); });
        trigger->onTriggerExit.AddSceneListener([this](engine::Collider& c) { Note("exit", c); });
        ball = engine::CreateObject("Ball");
        ball->tag = ballTag;
        ball->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        ball->transform().SetPosition(kOutside);
        // Runs one step with the ball at x = 10, well clear of the box face at x = 2, so that the
        // first recorded line comes from the test's own move.
        Steps(1);
    }
    // Keeps the name beside the event, so a line also shows that the listener was handed the ball
    // and not the zone.
    void Note(const char* what, engine::Collider& c) { lines.push_back(std::string(what) + " " + c.gameObject().name); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world().Step(engine::Time::fixedDeltaTime);
    }
    // In for three steps (enter, stay, stay), out (exit), in again (enter), out (exit).
    void InOutInOut() {
        ball->transform().SetPosition(kInside);
        Steps(3);
        ball->transform().SetPosition(kOutside);
        Steps(1);
        ball->transform().SetPosition(kInside);
        Steps(1);
        ball->transform().SetPosition(kOutside);
        Steps(1);
    }

    game::BaseTrigger* trigger = nullptr;
    engine::GameObject* ball = nullptr;
    Lines lines;
};

TEST_F(BaseTriggerTest, GateTable) {
    // The second visit lasts a single step, so it has an enter and an exit but no stay.
    const Lines everything{"enter Ball", "stay Ball", "stay Ball", "exit Ball", "enter Ball", "exit Ball"};
    struct Case {
        const char* what;
        std::vector<std::string> tags;
        bool once;
        const char* ballTag;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"no tags: anything passes, a projectile too", {}, false, "Untagged", everything},
        {"a listed tag passes", {"Enemy", "Player"}, false, "Player", everything},
        {"an unlisted tag does nothing", {"Player"}, false, "Untagged", {}},
        {"once: the first entry closes it for stay, exit and a second entry", {}, true, "Player", {"enter Ball"}},
        {"once with a failing tag stays open", {"Player"}, true, "Enemy", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset, make_unique would construct the new world while the old one still
        // lived, since the assignment lets go of the old one last.
        world_.reset();
        world_ = std::make_unique<engine::World>();
        lines.clear();
        log.Clear();
        Build(c.tags, c.once, c.ballTag);
        InOutInOut();
        EXPECT_EQ(lines, c.expected);
        // Comes to two where everything passes, one for the trigger that closes, and zero where
        // the tag fails.
        const int entries = static_cast<int>(std::count(c.expected.begin(), c.expected.end(), "enter Ball"));
        EXPECT_EQ(log.Count("Zone touch Ball"), entries) << "one log line per passing entry";
        EXPECT_EQ(trigger->hasTriggered, !c.expected.empty());
        // The ball is outside again by now, so the reference has to outlive the exit.
        EXPECT_EQ(trigger->collidedObject.Get(), c.expected.empty() ? nullptr : ball);
        // A once trigger is used up by a passing entry; one that turned the ball away can still
        // trigger.
        EXPECT_EQ(trigger->CanTrigger(), !(c.once && !c.expected.empty()));
    }
}

TEST_F(BaseTriggerTest, ACheckWithoutTagsAcceptsAnyTag) {
    Build({}, false, "Untagged");
    EXPECT_TRUE(trigger->CheckTag("Untagged"));
    trigger->tags = {"Player"};
    EXPECT_TRUE(trigger->CheckTag("Player"));
    EXPECT_FALSE(trigger->CheckTag("player")) << "tags match exactly";
}

TEST_F(BaseTriggerTest, AListenerThatRemovesTheTriggerAtOnceEndsTheStep) {
    Build({}, false, "Untagged");
    // The zone is destroyed inside its own enter callback, while the world is still stepping. Two
    // steps inside would otherwise give an enter and a stay, so the lone enter line shows that
    // nothing was raised after the removal.
    trigger->onTriggerEnter.AddSceneListener([this](engine::Collider&) { engine::DestroyImmediate(&trigger->gameObject()); });
    ball->transform().SetPosition(kInside);
    Steps(2);
    EXPECT_EQ(lines, (Lines{"enter Ball"}));
}

}  // namespace
