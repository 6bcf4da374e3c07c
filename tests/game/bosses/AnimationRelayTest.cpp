// The animation relays on boss models: designer events raised by id, camera shakes read from
// numbers or text, sounds, switching the model off, and the Suster's knife throw.
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/bosses/AnimationEvent.h"
#include "game/bosses/BossSusterController.h"
#include "game/bosses/BossSusterEvent.h"
#include "game/core/ServiceHooks.h"
#include "game/services/AudioManager.h"
#include "game/services/CameraShaker.h"
#include "support/WorldFixture.h"

namespace {

using game::Velkarino::AnimationEvent;
using game::Velkarino::BossSusterEvent;

// Stands in for the camera during a test. It registers itself as the shaker service when created
// and withdraws when destroyed, so no later test is left with a hook to a dead object. Tests read
// the recorded shakes in the order they came.
class FakeShaker : public engine::Component, public game::CameraShaker {
public:
    std::vector<float> shakes;  // intensities
    void OnCreate() override { game::ServiceHook<game::CameraShaker>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::CameraShaker>::Clear(this); }
    void Shake(float intensity, float amplitude, float duration) override {
        // The relay has one number to give, so it must arrive as intensity, amplitude and duration
        // alike. Recording the intensity alone then loses nothing.
        EXPECT_EQ(intensity, amplitude);
        EXPECT_EQ(intensity, duration);
        shakes.push_back(intensity);
    }
};

// A bare model with a relay on it and a camera that records shakes. Each test adds the entries,
// sources or controller it needs, then either calls the relay directly or lets a playing clip call
// it.
class AnimationRelayTest : public testing_support::WorldFixture {
protected:
    AnimationRelayTest() {
        shaker = engine::CreateObject("Camera")->AddComponent<FakeShaker>();
        model = engine::CreateObject("Model");
        relay = model->AddComponent<AnimationEvent>();
        Frame();
    }

    // Binds an action to an id by appending to the relay's own list, so the order of calls here is
    // the order of raising. The returned reference points into that list and should not be kept
    // across another call, which grows it.
    game::Velkarino::AnimationEventEntry& Entry(const std::string& id, std::function<void()> action) {
        auto& e = relay->animationEventEntries.emplace_back();
        e.animationEventId = id;
        // An empty function is not bound, which leaves an entry with an id and no listener.
        // Binding it would make raising the event call an empty std::function, and that throws.
        if (action) e.eventAction.AddSceneListener(std::move(action));
        return e;
    }

    // The positioned source on the model that Play3DSound uses.
    engine::AudioSource* Give3DSource() {
        // The source is a child object named "Voice", so the audio log can tell it from the shared
        // "SFX" source by name.
        auto* source = engine::CreateObject("Voice", model)->AddComponent<engine::AudioSource>();
        source->spatialBlend = 1.0f;
        relay->audioSource3D = source;
        return source;
    }
    // The model plays the controller's entry state from now on.
    void Animate(engine::AnimatorController controller) {
        // The name is copied first because the controller is moved into the registry on the next
        // line, and a moved-from string can no longer be relied on to name it.
        const std::string name = controller.name;
        engine::AnimatorControllers::Register(std::move(controller));
        model->AddComponent<engine::Animator>()->SetController(name);
    }

    FakeShaker* shaker = nullptr;
    engine::GameObject* model = nullptr;
    AnimationEvent* relay = nullptr;
};

// Four entries share the id "Slam": one that records, one that throws, one with nothing bound and
// one more that records. Getting "first" and "second" shows that neither the exception nor the
// empty entry ends the walk through the list. The exception is logged and does not reach the
// caller.
TEST_F(AnimationRelayTest, AnIdRaisesEveryExactMatchInOrderPastAFailingOne) {
    std::vector<std::string> raised;
    Entry("Slam", [&] { raised.push_back("first"); });
    Entry("Roar", [&] { raised.push_back("roar"); });
    Entry("Slam", [] { throw std::runtime_error("bound call failed"); });
    Entry("Slam", nullptr);  // an entry nothing is bound to
    Entry("Slam", [&] { raised.push_back("second"); });
    Entry("slam", [&] { raised.push_back("lower case"); });

    relay->InvokeAnimationEvent("Slam");
    EXPECT_EQ(raised, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.Contains("bound call failed"));
    raised.clear();
    relay->InvokeAnimationEvent("Stomp");
    EXPECT_TRUE(raised.empty());
    relay->InvokeAnimationEvent("slam");
    EXPECT_EQ(raised, (std::vector<std::string>{"lower case"})) << "ids match case and all";
    relay->animationEventEntries.clear();
    relay->InvokeAnimationEvent("Slam");  // an empty list does nothing
}

// Switches the number format to a decimal-comma locale for one test and back at its end.
class DecimalCommaLocale {
public:
    // Tries each locale in turn and stops at the first that really uses a comma. If none does,
    // switched() stays false and the test must check it, since with a decimal point in force the
    // readings below would prove nothing.
    DecimalCommaLocale() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale with a null name only asks for the current setting. The text it returns may be
        // overwritten by the next setlocale call, so it is copied into a string before the loop
        // makes one.
        restore_ = previous != nullptr ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "id_ID.UTF-8", "fr_FR.UTF-8"}) {
            // A null result means the locale is not installed, and the setting is then unchanged,
            // so the next name can be tried.
            if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
            // An installed name is not taken as proof: the decimal point actually in force is
            // compared with a comma.
            switched_ = std::string(std::localeconv()->decimal_point) == ",";
            if (switched_) return;
        }
    }
    // The numeric locale belongs to the whole process, so it has to be put back however the test
    // ends. A failed ASSERT returns from the test body, and this destructor still runs then.
    ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, restore_.c_str()); }
    // A copy would restore the locale a second time at its own end, possibly in the middle of
    // another test.
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    bool switched() const { return switched_; }

private:
    std::string restore_;
    bool switched_ = false;
};

TEST_F(AnimationRelayTest, ShakeTextsReadInvariantlyAndABadOneShakesNothing) {
    // The platform's locale must not turn "0.5" into 0 or 5 (a decimal-comma machine).
    const DecimalCommaLocale commaLocale;
    ASSERT_TRUE(commaLocale.switched()) << "no decimal-comma locale is installed (tools/install-deps generates one)";

    // Blanks around the number, an exponent and a leading plus sign are all accepted: "1e-1"
    // shakes with 0.1 and " 2 " with 2.
    const std::vector<std::pair<std::string, float>> good{{"0.5", 0.5f}, {" 2 ", 2.0f}, {"1e-1", 0.1f}, {"+3.25", 3.25f}};
    for (const auto& [text, value] : good) {
        shaker->shakes.clear();
        relay->CamShakeString(text);
        ASSERT_EQ(shaker->shakes.size(), 1u) << text;
        EXPECT_FLOAT_EQ(shaker->shakes[0], value) << text;
    }
    shaker->shakes.clear();
    // The whole text must be one finite number. "0,5" is refused even while the comma is the
    // locale's decimal point, "0.5x" is not cut down to 0.5, and "nan" and "inf", which C's own
    // number parsing accepts, are refused too.
    for (const char* bad : {"", "0,5", "abc", "0.5x", "nan", "inf"}) {
        // Cleared for each text, so that a message left by the one before cannot satisfy the
        // check.
        log.Clear();
        relay->CamShakeString(bad);
        EXPECT_TRUE(log.Contains("is not a number")) << bad;
    }
    EXPECT_TRUE(shaker->shakes.empty());
}

// One clip drives the handlers by their names. The unreadable shake at 0.2 comes before the other
// shakes and the sounds on purpose: these arrive only if the bad event leaves the rest of the clip
// running.
TEST_F(AnimationRelayTest, ClipEventsReachTheRelayByNameAndABadShakeStopsNoLaterEvent) {
    std::vector<std::string> raised;
    Entry("Land", [&] { raised.push_back("land"); });
    engine::AudioClips::Define("RelayThud", 0.5f);
    Give3DSource();

    engine::AnimatorController c("Relay Test", "Attack");
    c.AddState("Attack", "BossAttack", 1.0f)
        .AddEvent(engine::ClipEvent(0.1f, "InvokeAnimationEvent").WithText("Land"))
        .AddEvent(engine::ClipEvent(0.2f, "CamShakeString").WithText("loud"))
        .AddEvent(engine::ClipEvent(0.3f, "CamShakeString").WithText("0.75"))
        .AddEvent(engine::ClipEvent(0.4f, "CamShake").WithFloat(1.5f))
        .AddEvent(engine::ClipEvent(0.5f, "Play3DSound").WithObject("RelayThud"))
        .AddEvent(engine::ClipEvent(0.52f, "Play3DSound").WithObject("RelayThud").WithFloat(0.25f))
        .AddEvent(engine::ClipEvent(0.54f, "Play3DSound").WithObject("RelayThud").WithFloat(0.0f))
        .AddEvent(engine::ClipEvent(0.9f, "DisableGO"));
    // The entries and the 3D source are in place before the animator starts, so the earliest
    // event, at 0.1, already finds what it needs.
    Animate(std::move(c));

    // The state lasts one second, so this passes the events up to 0.54 and stops short of
    // DisableGO at 0.9. The 0.4 seconds run further down bring the total to 1.0 and pass that one
    // as well.
    RunFor(0.6f);
    EXPECT_EQ(raised, (std::vector<std::string>{"land"}));
    EXPECT_TRUE(log.Contains("\"loud\" is not a number"));
    // "loud" adds no entry, not even a shake of 0. What remains is 0.75 from the text event and
    // 1.5 from the number event, in clip order.
    EXPECT_EQ(shaker->shakes, (std::vector<float>{0.75f, 1.5f}));
    std::vector<float> volumes;
    for (const engine::AudioLogEntry& e : engine::AudioLog::Current().Entries())
        if (e.clip == "RelayThud") volumes.push_back(e.volume);
    // An event without a number plays at full volume, while one carrying 0.0 plays at 0. The relay
    // therefore has to tell a missing number from a zero and cannot treat 0 as "not set".
    EXPECT_EQ(volumes, (std::vector<float>{1.0f, 0.25f, 0.0f})) << "a number is the volume, and 0 is a number";
    EXPECT_TRUE(model->activeSelf());
    RunFor(0.4f);
    EXPECT_FALSE(model->activeSelf()) << "the relay switched its own model off";

    relay->audioSource3D = nullptr;
    relay->Play3DSound(engine::AudioClips::Find("RelayThud"), 0.5f);  // nothing to play on: nothing
    // Still the three sounds of the clip: the direct call without a source added none.
    EXPECT_EQ(engine::AudioLog::Current().Count("RelayThud"), 3);
}

// First the sound is asked for while no AudioManager exists, which is logged and plays nothing.
// Then the service is added and a clip asks twice.
TEST_F(AnimationRelayTest, AClipsPlaySoundSoundsOnceOnTheSharedSourceNotTheModelsOwn) {
    engine::AudioClips::Define("RelayRoar", 1.0f);
    relay->PlaySound(engine::AudioClips::Find("RelayRoar"));
    EXPECT_TRUE(log.Contains("no audio service for a sound"));
    EXPECT_EQ(engine::AudioLog::Current().Count("RelayRoar"), 0);

    engine::GameObject* audioObject = engine::CreateObject("AudioManager");
    auto* audio = audioObject->AddComponent<game::AudioManager>();
    engine::AudioSource* shared = engine::CreateObject("SFX", audioObject)->AddComponent<engine::AudioSource>();
    audio->audioSource = shared;
    // The model gets a 3D source of its own so that a wrong choice would show: the entries would
    // then name "Voice" and be spatial.
    Give3DSource();
    engine::AnimatorController c("Relay Sound Test", "Roar");
    c.AddState("Roar", "BossRoar", 1.0f)
        .AddEvent(engine::ClipEvent(0.1f, "PlaySound").WithObject("RelayRoar"))
        .AddEvent(engine::ClipEvent(0.2f, "PlaySound").WithObject("RelayRoar"));
    Animate(std::move(c));
    RunFor(0.5f);

    const std::vector<engine::AudioLogEntry> played = engine::AudioLog::Current().Entries();
    // Two events give exactly two entries. The log is not filtered by clip here, so a stray sound
    // from anywhere else would fail the count, as would one event sounding twice.
    ASSERT_EQ(played.size(), 2u);
    for (const engine::AudioLogEntry& e : played) {
        EXPECT_EQ(e.clip, "RelayRoar");
        EXPECT_EQ(e.source, "SFX") << "the shared 2D source, never the model's 3D one";
        EXPECT_FALSE(e.spatial);
    }
    EXPECT_EQ(shared->clip(), nullptr) << "a one-shot leaves the source's own clip alone";
}

// Sets the scene for the throw with easy numbers. The hand is at (1, 1.5, 0) and the player at (4,
// 0, 4), so with height left out the way between them is (3, 0, 4), of length 5, and the direction
// is (0.6, 0, 0.8).
class KnifeThrowTest : public testing_support::WorldFixture {
protected:
    KnifeThrowTest() {
        engine::AudioClips::Define("KnifeWhoosh", 0.3f);
        player = engine::CreateObject("Player");
        player->transform().SetPosition({4.0f, 0.0f, 4.0f});
        // The controller's fight is not started here: only what the throw reads of it is set.
        engine::GameObject* susterObject = engine::CreateObject("Suster");
        // The object is switched off before the controller is added, so the component is never on
        // an active object and its fight does not begin. Reversing the two lines would give it an
        // active one.
        susterObject->SetActive(false);
        suster = susterObject->AddComponent<game::BossSusterController>();
        suster->throwKnifeSfx = engine::AudioClips::Find("KnifeWhoosh");
        // The voice sits on an object of its own, outside the inactive Suster, so it stays active
        // and the throw's sound can play.
        suster->audioSource = engine::CreateObject("SusterVoice")->AddComponent<engine::AudioSource>();
        suster->targetAttack = player;

        engine::GameObject* model = engine::CreateObject("SusterModel");
        relay = model->AddComponent<BossSusterEvent>();
        relay->susterBossController = suster;
        pool = engine::CreateObject("KnifePool");
        relay->knifeParent = pool;
        hand = engine::CreateObject("Hand");
        hand->transform().SetPosition({1.0f, 1.5f, 0.0f});
        relay->knifeSpawnPoint = hand;
        // The template counts how often it is built. Together with the pool's child count this
        // separates a knife taken again from a new one.
        relay->currentPhaseKnifeThrowTemplate = engine::Prefab{"Knife", [this](engine::GameObject* parent) {
                                                                  ++built;
                                                                  return engine::CreateObject("Knife", parent);
                                                              }};
        Frame();
    }

    // Knives are numbered in the order they joined the pool. The index must be below the pool's
    // child count, because the child is dereferenced without a check.
    engine::GameObject* Knife(int index) { return &pool->transform().GetChild(index)->gameObject(); }

    engine::GameObject* player = nullptr;
    game::BossSusterController* suster = nullptr;
    BossSusterEvent* relay = nullptr;
    engine::GameObject* pool = nullptr;
    engine::GameObject* hand = nullptr;
    int built = 0;
};

// Throws three times: into an empty pool, with one knife free, and with none free. The first gives
// the plain aim, the second the turned aim on the same object, the third a second knife.
TEST_F(KnifeThrowTest, AKnifeLeavesTheHandLevelAndFacingThePlayer) {
    relay->ThrowKnife();
    ASSERT_EQ(pool->transform().childCount(), 1);
    engine::GameObject* knife = Knife(0);
    EXPECT_TRUE(knife->activeSelf());
    const engine::Vec3 at = knife->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    const engine::Vec3 forward = knife->transform().forward();
    // The hand is 1.5 above the player's position, so aiming straight at it would tilt the knife
    // down and shorten the flat parts below 0.6 and 0.8.
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << "level, whatever the heights";
    EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
    EXPECT_NEAR(knife->transform().eulerAngles().z, 0.0f, 1e-4f);
    EXPECT_EQ(engine::AudioLog::Current().Count("KnifeWhoosh"), 1);

    // An offset turns it about the vertical only.
    relay->spawnKnifeAngleOffset = {90.0f, 90.0f};
    // Switching a knife off is what marks it free. Without this line the next throw would build
    // another, and the pointer used below would still show the old direction.
    knife->SetActive(false);
    relay->ThrowKnife();
    EXPECT_EQ(pool->transform().childCount(), 1) << "a free knife is taken again";
    EXPECT_EQ(built, 1);
    const engine::Vec3 turned = knife->transform().forward();
    // A quarter turn about the vertical takes (x, z) to (z, -x), so (0.6, 0.8) becomes (0.8,
    // -0.6). The height part stays 0.
    EXPECT_NEAR(turned.x, 0.8f, 1e-4f);
    EXPECT_NEAR(turned.z, -0.6f, 1e-4f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5f);

    // The first knife was switched on again by the second throw, so nothing in the pool is free
    // now.
    relay->ThrowKnife();
    EXPECT_EQ(pool->transform().childCount(), 2) << "the pool grows while every knife flies";
    EXPECT_TRUE(Knife(1)->activeSelf());
}

// The clip finds ThrowKnife on the derived relay and CamShake, a handler of the plain relay, on
// the same component.
TEST_F(KnifeThrowTest, TheClipCallsTheThrowAndTheBaseHandlersStillWork) {
    auto* shaker = engine::CreateObject("Camera")->AddComponent<FakeShaker>();
    engine::AnimatorController c("Suster Throw Test", "Throw");
    // Event times are fractions of the loop. In a loop of 0.5 seconds the throw falls at 0.25 and
    // 0.75 seconds and the shake at 0.3 and 0.8, so 1.1 seconds hold two of each; the third throw
    // would come at 1.25.
    c.AddState("Throw", "SusterThrow", 0.5f, true)
        .AddEvent(engine::ClipEvent(0.5f, "ThrowKnife"))
        .AddEvent(engine::ClipEvent(0.6f, "CamShake").WithFloat(0.2f));
    engine::AnimatorControllers::Register(std::move(c));
    // The animator goes on the relay's own object, where the clip's events look for their
    // handlers.
    relay->gameObject().AddComponent<engine::Animator>()->SetController("Suster Throw Test");
    RunFor(1.1f);
    EXPECT_EQ(pool->transform().childCount(), 2) << "one knife a loop, none free";
    EXPECT_EQ(shaker->shakes.size(), 2u);
}

// Takes away one needed part at a time and expects a log line naming it, no knife and no sound. A
// missing player is different: the throw goes ahead without a target.
TEST_F(KnifeThrowTest, WithoutATemplatePoolHandOrControllerNoKnifeIsThrown) {
    // Kept aside because the first case empties the relay's own template.
    const engine::Prefab knife = relay->currentPhaseKnifeThrowTemplate;
    struct Case {
        const char* missing;
        std::function<void(BossSusterEvent&)> breakIt;
    };
    const std::vector<Case> cases{
        {"a knife template", [](BossSusterEvent& r) { r.currentPhaseKnifeThrowTemplate = {}; }},
        {"a knife pool", [](BossSusterEvent& r) { r.knifeParent = nullptr; }},
        {"a knife spawn point", [](BossSusterEvent& r) { r.knifeSpawnPoint = nullptr; }},
        {"the Suster's controller", [](BossSusterEvent& r) { r.susterBossController = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // All four parts are put back before one is broken, so each case lacks exactly the part it
        // names and the order of the cases does not matter.
        relay->currentPhaseKnifeThrowTemplate = knife;
        relay->knifeParent = pool;
        relay->knifeSpawnPoint = hand;
        relay->susterBossController = suster;
        c.breakIt(*relay);
        log.Clear();
        relay->ThrowKnife();
        EXPECT_TRUE(log.Contains(std::string("no knife is thrown without ") + c.missing));
        // The pool is shared by all the cases, so it must still be empty after each one.
        EXPECT_EQ(pool->transform().childCount(), 0);
        EXPECT_EQ(engine::AudioLog::Current().Count("KnifeWhoosh"), 0);
    }

    // No player to aim at: the knife still flies, logged.
    relay->currentPhaseKnifeThrowTemplate = knife;
    relay->knifeParent = pool;
    relay->knifeSpawnPoint = hand;
    relay->susterBossController = suster;
    // Only the target is missing now; the four required parts were just restored.
    suster->targetAttack = nullptr;
    relay->ThrowKnife();
    EXPECT_EQ(pool->transform().childCount(), 1);
    EXPECT_TRUE(log.Contains("no player to aim at"));
}

}  // namespace
