/*
 * Exercises the pool, random, rotation, UI rectangle and tween helpers of UtilityCode, together
 * with record ids and the TweenUtility component, inside a simulated world that the tests advance
 * frame by frame. Random draws can be fed from a script, so a test lists them in the order the
 * helper consumes them and compares exact results. Pool tests start from one parent object and a
 * template that numbers its copies; rectangle tests add a root of known size with a stretched
 * child. Tween tests step the world, where 30 frames carry a one-second tween half way, so they
 * check the linear course as well as the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/support/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/RecordIds.h"
#include "game/services/TweenUtility.h"
#include "game/services/UtilityCode.h"
#include "support/WorldFixture.h"

using namespace engine;
namespace UtilityCode = game::UtilityCode;

namespace {

constexpr float kEps = 1e-3f;

// Checks the components one by one without stopping, so a single call can report up to three
// misses, all with the same label.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

class UtilityCodeTest : public testing_support::WorldFixture {
protected:
    // The draw script is set through static calls and so can outlive a test. Clearing it at both
    // ends keeps leftover draws from reaching the next test, whatever the order they run in.
    UtilityCodeTest() { Random::ClearScript(); }
    ~UtilityCodeTest() override { Random::ClearScript(); }

    int built = 0;
    // The builder creates the copy under the parent it is handed and uses the counter for its
    // name, so the first one is "Bullet 1". It captures this, so the template must not outlive the
    // fixture.
    Prefab bullet{"Bullet", [this](GameObject* parent) {
                      ++built;
                      return CreateObject("Bullet " + std::to_string(built), parent);
                  }};
    // Objects can be created in a member initializer here because the base fixture is constructed
    // before the members.
    GameObject* pool = CreateObject("Pool");

    // Reads the children's own flags in sibling order, so one comparison covers how many children
    // there are and which of them are in use.
    std::vector<bool> ActiveFlags() const {
        std::vector<bool> flags;
        for (Transform* c : pool->transform().children()) flags.push_back(c->gameObject().activeSelf());
        return flags;
    }
};

// ---------------------------------------------------------------- pools

TEST_F(UtilityCodeTest, PoolGrowAppendsInactiveCopies) {
    // An active child that was there first shows that growing appends and leaves it alone: the
    // flags read true, false, false.
    CreateObject("Existing", pool);
    UtilityCode::PoolGrow(bullet, pool->transform(), 2);
    ASSERT_EQ(pool->transform().childCount(), 3);
    EXPECT_EQ(pool->transform().GetChild(0)->gameObject().name, "Existing");
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, false, false}));
}

// Counts the activation steps of a pooled copy.
class Activations : public Component {
public:
    // Two counters catch what the active flag cannot: a copy that was live for a moment during the
    // build and was then switched off.
    int created = 0, activated = 0;
    void OnCreate() override { ++created; }
    void OnActivated() override { ++activated; }
};

TEST_F(UtilityCodeTest, PooledCopiesAreBuiltInactiveAndStartOnlyWhenTaken) {
    Prefab counted{"Counted", [](GameObject* parent) {
                       GameObject* go = CreateObject("Counted", parent);
                       // Adding the component to a copy under construction must not fire its
                       // hooks, so both counters still read 0 once the pool has grown.
                       go->AddComponent<Activations>();
                       return go;
                   }};
    UtilityCode::PoolGrow(counted, pool->transform(), 2);
    ASSERT_EQ(pool->transform().childCount(), 2);
    for (Transform* child : pool->transform().children()) {
        const auto* steps = child->gameObject().GetComponent<Activations>();
        EXPECT_EQ(steps->created, 0) << "a copy in the pool has not started";
        EXPECT_EQ(steps->activated, 0);
    }
    // Two free copies and a request for one: the first child starts, and the second must keep its
    // counter at 0.
    GameObject* taken = nullptr;
    UtilityCode::PoolSpawn(counted, pool->transform(), taken, 1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetComponent<Activations>()->created, 1);
    EXPECT_EQ(taken->GetComponent<Activations>()->activated, 1) << "taken from the pool: it starts once";
    EXPECT_EQ(pool->transform().GetChild(1)->gameObject().GetComponent<Activations>()->activated, 0);
}

// A pool in one scene grows in that scene, also while another scene is the active one.
TEST_F(UtilityCodeTest, APoolGrowsInItsOwnSceneWhicheverSceneIsActive) {
    world().registry().Register("Boss Arena", 5, [](Scene&) { CreateObject("Arena Pool"); });
    world().registry().Register("Next Level", 6, [](Scene&) {});
    world().LoadSceneAsync("Boss Arena");
    world().LoadSceneAsync("Next Level");
    // The loads are asynchronous. Both scenes must be in before they can be looked up by name and
    // one of them made active.
    Frame(5);
    Scene* arena = world().GetSceneByName("Boss Arena");
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(world().SetActiveScene(world().GetSceneByName("Next Level")));
    // The parent alone brings the copy into the pool's scene. The spark has no parent and goes to
    // the scene that counts as active while the builder runs, so it shows which scene that is
    // during the growth.
    Prefab withSpark{"Bullet", [](GameObject* parent) {
                         CreateObject("Spark");  // made loose, beside the copy
                         return CreateObject("Bullet", parent);
                     }};
    GameObject* arenaPool = arena->FindRoot("Arena Pool");
    UtilityCode::PoolGrow(withSpark, arenaPool->transform(), 1);
    ASSERT_EQ(arenaPool->transform().childCount(), 1);
    EXPECT_EQ(arenaPool->transform().GetChild(0)->gameObject().scene(), arena);
    EXPECT_NE(arena->FindRoot("Spark"), nullptr);
    EXPECT_EQ(world().GetSceneByName("Next Level")->FindRoot("Spark"), nullptr);
}

// Three copies with the middle one taken leave children 0 and 2 free. A request for three switches
// on 0, then 2, and grows child 3 for the last, so the builder has run 3 + 1 = 4 times.
TEST_F(UtilityCodeTest, PoolSpawnUsesFreeChildrenInOrderThenGrowsAndSkipsThoseInUse) {
    UtilityCode::PoolGrow(bullet, pool->transform(), 3);
    pool->transform().GetChild(1)->gameObject().SetActive(true);  // in use
    GameObject* last = nullptr;
    UtilityCode::PoolSpawn(bullet, pool->transform(), last, 3);
    ASSERT_EQ(pool->transform().childCount(), 4) << "two free children, one copy grown";
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(last, &pool->transform().GetChild(3)->gameObject()) << "the last one switched on is the new copy";
    EXPECT_EQ(built, 4);

    // A returned object (switched off) is reused before anything grows.
    GameObject* returned = &pool->transform().GetChild(2)->gameObject();
    // Switching the object off is all the test does to give it back. The next spawn finds it in
    // its old place, child 2, and the count stays at 4.
    returned->SetActive(false);
    UtilityCode::PoolSpawn(bullet, pool->transform(), last, 1);
    EXPECT_EQ(last, returned);
    EXPECT_EQ(pool->transform().childCount(), 4);

    // An amount of zero or less takes nothing and grows nothing, yet the out pointer is still
    // written: on the first pass it goes from the returned object to null.
    for (int amount : {0, -2}) {
        UtilityCode::PoolSpawn(bullet, pool->transform(), last, amount);
        EXPECT_EQ(last, nullptr) << amount;
        EXPECT_EQ(pool->transform().childCount(), 4) << amount;
    }
}

TEST_F(UtilityCodeTest, PoolSpawnWithATemplateThatBuildsNothingEndsWithALogLine) {
    Prefab empty{"Nothing", nullptr};
    // Starts out as a real object, so the null afterwards proves that the spawn wrote to it.
    GameObject* last = &pool->transform().root().gameObject();
    // There is no free child and the template cannot supply one, so the spawn has to give up after
    // a failed growth instead of trying again for ever.
    UtilityCode::PoolSpawn(empty, pool->transform(), last, 2);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(pool->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains("PoolGrow"));
}

// ---------------------------------------------------------------- random helpers

TEST_F(UtilityCodeTest, RandomRangesReachBothEndsAndAnglesStopAt359) {
    // The vector carries the low bound in x and the high bound in y. Draw 0 gives 2 and draw 1
    // gives 2 + 3 = 5, so the upper bound can be reached.
    Random::Script({0.0f, 1.0f});
    EXPECT_EQ(UtilityCode::GetRandomNumberVector2({2.0f, 5.0f}), 2.0f);
    EXPECT_EQ(UtilityCode::GetRandomNumberVector2({2.0f, 5.0f}), 5.0f);

    Transform& t = CreateObject("spinner")->transform();
    t.localPosition = {1.0f, 2.0f, 3.0f};
    // The highest draw stops one degree short of a full turn, since 360 would be the same heading
    // as 0.
    Random::Script({1.0f});
    UtilityCode::SetRandomRotationY(t);
    EXPECT_NEAR(t.localEulerAngles().y, 359.0f, kEps);
    EXPECT_NEAR(t.localEulerAngles().x, 0.0f, kEps);
    // Half of 359 would be 179.5; the expected 180 shows that the angle comes in whole degrees.
    Random::Script({0.5f});
    UtilityCode::SetRandomRotationY(t);
    EXPECT_NEAR(t.localEulerAngles().y, 180.0f, kEps);

    // The transform stands at (1, 2, 3) and is turned by 180 at this point, so both resets have
    // something to undo.
    UtilityCode::ResetTransform(t);
    ExpectNear(t.localPosition, kVecZero, "reset position");
    ExpectNear(t.localEulerAngles(), kVecZero, "reset angles");
}

TEST_F(UtilityCodeTest, RandomStringDrawsFromLettersAndDigits) {
    // A draw picks one of 36 characters, a to z and then 0 to 9, as draw * 36 rounded down: 0.5
    // gives index 18, 's'; 0.73 gives 26, the first digit; 0.9999 gives 35, '9'.
    Random::Script({0.0f, 0.9999f, 0.5f, 0.73f, 0.79f, 0.84f});
    EXPECT_EQ(UtilityCode::GetRandomString(6), "a9s024");
    // Zero and negative lengths give an empty string, not an error.
    EXPECT_EQ(UtilityCode::GetRandomString(0), "");
    EXPECT_EQ(UtilityCode::GetRandomString(-3), "");
    // The script held six values and all were spent above, so these 40 characters are not known in
    // advance and only their number and alphabet are checked.
    const std::string id = UtilityCode::GetRandomString(40);
    ASSERT_EQ(id.size(), 40u);
    for (char c : id) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
}

TEST_F(UtilityCodeTest, NewRecordIdsAreTheKindTheNameAndTenRandomCharacters) {
    game::CheckpointSo checkpoint;
    checkpoint.name = "Gerbang";
    game::TreasureSo treasure;
    treasure.name = "Keris Emas";
    struct Case {
        std::string id, stored, prefix, name;
    };
    // Held as a separate string because the record's own id is replaced when a new one is
    // generated at the end.
    const std::string checkpointId = game::GenerateId(checkpoint);
    const std::string treasureId = game::GenerateTreasureId(treasure);
    for (const Case& c : {Case{checkpointId, checkpoint.id, "CHECKPOINT_ID_", "Gerbang"},
                          Case{treasureId, treasure.id, "TREASURE_ID_", "Keris Emas"}}) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(c.id, c.stored) << "the record keeps the id it was given";
        // The lengths are 14 + 7 + 1 + 10 = 32 for the checkpoint and 12 + 10 + 1 + 10 = 33 for
        // the treasure, whose name keeps its space. The test must stop here on a mismatch: with an
        // id shorter than ten characters, size() - 10 below would wrap round and substr would
        // throw.
        ASSERT_EQ(c.id.size(), c.prefix.size() + c.name.size() + 1 + 10);
        EXPECT_EQ(c.id.substr(0, c.prefix.size() + c.name.size() + 1), c.prefix + c.name + "_");
        const std::string tail = c.id.substr(c.id.size() - 10);
        EXPECT_EQ(tail.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << tail;
    }
    EXPECT_NE(game::GenerateId(checkpoint), checkpointId) << "a new draw, a new id";
}

TEST_F(UtilityCodeTest, RandomPointInBoxFollowsTheBoxRotationButNotItsParentScale) {
    // Axis-aligned: the draws go to x, y, z in that order.
    Random::Script({0.0f, 0.5f, 1.0f});
    // A draw runs from one face of the box to the opposite one, as centre + (draw - 0.5) * size: x
    // = 10 - 1 = 9, y = 0 and z = 0 + 3 = 3.
    ExpectNear(UtilityCode::RandomPointInBox({10.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f}), {9.0f, 0.0f, 3.0f},
               "axis-aligned box");

    GameObject* parent = CreateObject("big parent");
    // If the helper used the world scale, this factor of 10 would stretch the offsets below from 1
    // and 2 to 10 and 20.
    parent->transform().localScale = Vec3(10.0f);
    GameObject* boxObject = CreateObject("box", parent);
    Transform& box = boxObject->transform();
    box.SetPosition({5.0f, 1.0f, 0.0f});
    box.localScale = {2.0f, 1.0f, 4.0f};  // the box's size
    box.SetRotation(QuatFromEuler({0.0f, 90.0f, 0.0f}));

    // The x size now spans world z, the z size world x.
    Random::Script({1.0f, 0.5f, 0.5f});
    // Half of the x size is 1, and the quarter turn carries local x to world -z, so z goes from 0
    // to -1.
    ExpectNear(UtilityCode::RandomPointInBox(box), {5.0f, 1.0f, -1.0f}, "x edge of a turned box");
    Random::Script({0.5f, 0.5f, 1.0f});
    // Half of the z size is 2, and local z now points along world x: 5 + 2 = 7.
    ExpectNear(UtilityCode::RandomPointInBox(box), {7.0f, 1.0f, 0.0f}, "z edge of a turned box");
}

TEST_F(UtilityCodeTest, LookAtYOnlyNeverTiltsTheSource) {
    Transform& source = CreateObject("source")->transform();
    source.SetPosition({0.0f, 1.0f, 0.0f});
    Transform& target = CreateObject("target")->transform();
    // The target is 49 units higher and just 3 away along x and z, so looking straight at it would
    // point steeply up. Without the height, the diagonal (1, 0, 1) remains.
    target.SetPosition({3.0f, 50.0f, 3.0f});

    UtilityCode::LookAtYOnly(source, target);
    EXPECT_NEAR(source.forward().y, 0.0f, kEps);
    ExpectNear(source.forward(), glm::normalize(Vec3(1.0f, 0.0f, 1.0f)), "faces the target on the ground plane");

    UtilityCode::LookAtYOnly(source, Vec3(-4.0f, -20.0f, 0.0f));
    ExpectNear(source.forward(), {-1.0f, 0.0f, 0.0f}, "toward a point below");
}

// ---------------------------------------------------------------- UI rectangles

class UtilityCodeRectTest : public UtilityCodeTest {
protected:
    // A 800 x 600 root with an element that fills it.
    RectTransform* root = nullptr;
    RectTransform* rect = nullptr;
    void SetUp() override {
        root = CreateObject("Canvas")->AddComponent<RectTransform>();
        // The canvas has no parent rectangle, so its sizeDelta is its size, and the stretched
        // frame takes over the same 800 x 600.
        root->sizeDelta = {800.0f, 600.0f};
        rect = CreateObject("Frame", &root->gameObject())->AddComponent<RectTransform>();
        UtilityCode::StretchAllUI(*rect);
    }
};

TEST_F(UtilityCodeRectTest, StretchAllUIFillsTheParent) {
    EXPECT_EQ(rect->rect().size(), Vec2(800.0f, 600.0f));
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0.0f));
    EXPECT_EQ(rect->offsetMin(), Vec2(0.0f));
    EXPECT_EQ(rect->offsetMax(), Vec2(0.0f));
}

TEST_F(UtilityCodeRectTest, SideSettersMoveOneEdgeAndKeepTheOthers) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> set;
        // offsetMin belongs to the bottom-left corner and offsetMax to the top-right one, so
        // insets from the right and the top come out negative. A left inset of 40 gives offsetMin
        // (40, 0), a width of 800 - 40 = 760 and a centre moved by 20.
        Vec2 offsetMin, offsetMax, size, anchoredPosition;
    };
    const std::vector<Case> cases = {
        {"left", [](RectTransform& r) { UtilityCode::SetRectLeft(r, 40.0f); }, {40, 0}, {0, 0}, {760, 600}, {20, 0}},
        {"right", [](RectTransform& r) { UtilityCode::SetRectRight(r, 40.0f); }, {0, 0}, {-40, 0}, {760, 600},
         {-20, 0}},
        {"top", [](RectTransform& r) { UtilityCode::SetRectTop(r, 30.0f); }, {0, 0}, {0, -30}, {800, 570}, {0, -15}},
        {"bottom", [](RectTransform& r) { UtilityCode::SetRectBottom(r, 30.0f); }, {0, 30}, {0, 0}, {800, 570},
         {0, 15}},
        {"all", [](RectTransform& r) { UtilityCode::SetRectAll(r, 10.0f); }, {10, 10}, {-10, -10}, {780, 580},
         {0, 0}},
        {"left then all", [](RectTransform& r) {
             // The second call must replace this inset of 100 and not add to it: the width ends at
             // 800 - 5 - 5 = 790.
             UtilityCode::SetRectLeft(r, 100.0f);
             UtilityCode::SetRectAll(r, 5.0f);
         }, {5, 5}, {-5, -5}, {790, 590}, {0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one rectangle, so the insets of the case before are taken out first.
        UtilityCode::StretchAllUI(*rect);
        c.set(*rect);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin) << c.name;
        EXPECT_EQ(rect->offsetMax(), c.offsetMax) << c.name;
        EXPECT_EQ(rect->rect().size(), c.size) << c.name;
        EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition) << c.name;
        // the rectangle's centre sits where the insets put it, in the parent's space
        const Vec2 centre = Vec2(rect->transform().localPosition) + rect->rect().center();
        // The parent's centre is the origin, so equal insets on opposite sides cancel out, while a
        // top inset of 30 alone gives (0, -15).
        EXPECT_EQ(centre, (c.offsetMin + c.offsetMax) * 0.5f) << c.name;
    }
}

TEST_F(UtilityCodeRectTest, OffsetsOfAnUnstretchedElementStayConsistent) {
    RectTransform* icon = CreateObject("Icon", &root->gameObject())->AddComponent<RectTransform>();
    // With both anchors on one point nothing is stretched: sizeDelta is the size itself, and the
    // offsets count from the parent's top-right corner.
    icon->anchorMin = icon->anchorMax = {1.0f, 1.0f};  // top-right corner
    icon->pivot = {1.0f, 1.0f};
    icon->sizeDelta = {50.0f, 20.0f};
    icon->SetAnchoredPosition({-10.0f, -10.0f});
    // The pivot is the top-right corner too, so offsetMax equals the anchored position and
    // offsetMin is that less the size: -10 - 50 = -60 and -10 - 20 = -30.
    EXPECT_EQ(icon->offsetMin(), Vec2(-60.0f, -30.0f));
    EXPECT_EQ(icon->offsetMax(), Vec2(-10.0f, -10.0f));
    // Measured from its centre, the 800 x 600 parent has this corner at (400, 300).
    EXPECT_EQ(Vec2(icon->transform().localPosition), Vec2(390.0f, 290.0f)) << "the parent's top-right, less 10";
    UtilityCode::SetRectLeft(*icon, -100.0f);
    // The left edge moves to -100 and the right edge stays at -10, which leaves a width of 90.
    EXPECT_EQ(icon->sizeDelta, Vec2(90.0f, 20.0f));
    EXPECT_EQ(icon->offsetMax(), Vec2(-10.0f, -10.0f)) << "the other corner stays";
}

TEST_F(UtilityCodeRectTest, SnapScrollRectViewBringsTheTargetToTheViewportOrigin) {
    GameObject* scrollObject = CreateObject("Scroll", &root->gameObject());
    scrollObject->AddComponent<RectTransform>();
    auto* scroll = scrollObject->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateObject("Viewport", scrollObject)->AddComponent<RectTransform>();
    RectTransform* content = CreateObject("Content", &viewport->gameObject())->AddComponent<RectTransform>();
    RectTransform* item = CreateObject("Item 7", &content->gameObject())->AddComponent<RectTransform>();
    scroll->viewport = viewport;
    scroll->content = content;
    viewport->transform().localPosition = {10.0f, 20.0f, 0.0f};
    content->transform().localPosition = {3.0f, 4.0f, 5.0f};
    item->transform().localPosition = {100.0f, -300.0f, 0.0f};

    UtilityCode::SnapScrollRectView(*scroll, *content, *item);
    // The result is minus the sum of the viewport's and the item's local positions: -(10 + 100) =
    // -110 and -(20 - 300) = 280. The content's former (3, 4, 5) plays no part.
    EXPECT_EQ(content->transform().localPosition, Vec3(-110.0f, 280.0f, 0.0f));

    // Without a viewport the scroll view's own rectangle stands in.
    scroll->viewport.Reset();
    scrollObject->transform().localPosition = {1.0f, 2.0f, 0.0f};
    UtilityCode::SnapScrollRectView(*scroll, *content, *item);
    // Now -(1 + 100) = -101 and -(2 - 300) = 298. The first snap had already moved the content,
    // and that does not add up either.
    EXPECT_EQ(content->transform().localPosition, Vec3(-101.0f, 298.0f, 0.0f));
}

// ---------------------------------------------------------------- tweens

TEST_F(UtilityCodeTest, PopScaleGrowsThenSettles) {
    Transform& bomb = CreateObject("bomb")->transform();
    // Two legs of half a second each: from the scale of 1 up to 2, then down to the final 1. After
    // 15 frames, a quarter of a second, the first leg is half done at 1.5.
    UtilityCode::PopScale(bomb, Vec3(2.0f), Vec3(1.0f), 0.5f, 0.5f);
    Frame(15);
    EXPECT_NEAR(bomb.localScale.x, 1.5f, kEps) << "linear";
    Frame(15);
    EXPECT_NEAR(bomb.localScale.x, 2.0f, kEps);
    // A little longer than the second leg's 0.5 seconds, so the check does not hang on the exact
    // last frame.
    RunFor(0.6f);
    ExpectNear(bomb.localScale, Vec3(1.0f), "final size");
}

TEST_F(UtilityCodeTest, APopCutOffByItsObjectsEndStopsThere) {
    // The object goes before any frame has run, half way through the growing leg, and half way
    // through the settling leg, which spans frames 30 to 60.
    for (const int framesBeforeTheEnd : {0, 15, 45}) {
        SCOPED_TRACE(framesBeforeTheEnd);
        GameObject* bomb = CreateObject("bomb");
        UtilityCode::PopScale(bomb->transform(), Vec3(2.0f), Vec3(1.0f), 0.5f, 0.5f);
        Frame(framesBeforeTheEnd);
        Destroy(bomb);
        Frame(60);  // past both legs: nothing may run on the object that went
        EXPECT_FALSE(log.Contains("exception in"));
        // A count of 0 means that the tween was dropped with its object and is not still running
        // without effect.
        EXPECT_EQ(engine::TweenSystem::Of(world()).ActiveCount(), 0u);
    }
}

TEST_F(UtilityCodeTest, RotateInteractTurnsLinearlyTheShortestWay) {
    Transform& lever = CreateObject("lever")->transform();
    // From 300 to 20 it is 80 degrees forward through 0 or 280 back. Half way, the short route is
    // at 340, while plain interpolation of the two numbers would be at 160.
    lever.SetLocalEulerAngles({0.0f, 300.0f, 0.0f});
    UtilityCode::RotateInteract(lever, {0.0f, 20.0f, 0.0f}, 1.0f);
    Frame(30);
    EXPECT_NEAR(lever.localEulerAngles().y, 340.0f, 0.05f);
    Frame(30);
    EXPECT_NEAR(lever.localEulerAngles().y, 20.0f, 0.05f);
}

TEST_F(UtilityCodeTest, TweenUtilityMovesToWhereTheTargetWasAndRaisesItsEvent) {
    GameObject* door = CreateObject("door");
    auto* mover = CreateObject("mover")->AddComponent<game::TweenUtility>();
    mover->objectToMove = door;
    // Acts as the duration in seconds, not as a speed: the 4 units take 60 frames, so 30 frames
    // cover 2.
    mover->moveSpeed = 1.0f;
    int arrived = 0;
    mover->onCompleteMove.AddListener([&] { ++arrived; });
    Transform& goal = CreateObject("goal")->transform();
    goal.SetPosition({4.0f, 0.0f, 0.0f});

    mover->DoMove(goal);
    goal.SetPosition({100.0f, 0.0f, 0.0f});  // read at the call, not followed
    Frame(30);
    EXPECT_NEAR(door->transform().position().x, 2.0f, kEps) << "linear";
    Frame(30);
    EXPECT_EQ(arrived, 1);
    ExpectNear(door->transform().position(), {4.0f, 0.0f, 0.0f}, "arrived");

    mover->objectToMove.Reset();
    mover->DoLocalMoveVec3();
    EXPECT_TRUE(log.Contains("no objectToMove"));
}

TEST_F(UtilityCodeTest, TweenUtilityTurnsToTheTargetsWorldAnglesAndMovesInItsParentsSpace) {
    // The moved object hangs under a frame that is turned a quarter and stands away from the origin.
    GameObject* frame = CreateObject("frame");
    // Moved and turned, so that local and world values differ; under a frame left at the origin,
    // mixing up the two spaces would go unnoticed.
    frame->transform().SetPosition({10.0f, 0.0f, 0.0f});
    frame->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject* hatch = CreateObject("hatch", frame);
    // World 300 is local 210 under this frame, and the world target of 20 is local 290. Taking the
    // target's angles as local ones would end at world 110.
    hatch->transform().SetEulerAngles({0.0f, 300.0f, 0.0f});
    auto* mover = CreateObject("mover")->AddComponent<game::TweenUtility>();
    mover->objectToMove = hatch;
    mover->rotateSpeed = 1.0f;
    mover->moveSpeed = 1.0f;
    mover->targetMoveVec3 = {2.0f, 0.0f, 0.0f};
    int moved = 0;
    int turned = 0;
    mover->onCompleteMove.AddListener([&] { ++moved; });
    mover->onCompleteRotate.AddListener([&] { ++turned; });

    Transform& facing = CreateObject("facing")->transform();
    facing.SetEulerAngles({0.0f, 20.0f, 0.0f});
    mover->DoRotate(facing);
    facing.SetEulerAngles({0.0f, 180.0f, 0.0f});  // read at the call, not followed
    Frame(30);
    EXPECT_NEAR(hatch->transform().eulerAngles().y, 340.0f, 0.05f) << "linear, the short way round";
    Frame(30);
    EXPECT_NEAR(hatch->transform().eulerAngles().y, 20.0f, 0.05f) << "the target's angles in the world";
    EXPECT_EQ(turned, 1);
    // Finishing the turn raises its own event and must leave the move's count alone; the same is
    // checked the other way round at the end.
    EXPECT_EQ(moved, 0);

    mover->DoLocalMoveVec3();
    Frame(30);
    ExpectNear(hatch->transform().localPosition, {1.0f, 0.0f, 0.0f}, "half way, in the frame's space");
    Frame(30);
    ExpectNear(hatch->transform().localPosition, {2.0f, 0.0f, 0.0f}, "arrived");
    // The frame's quarter turn carries local (2, 0, 0) to (0, 0, -2), so the world position is
    // (10, 0, -2).
    ExpectNear(hatch->transform().position(), frame->transform().TransformPoint({2.0f, 0.0f, 0.0f}), "in the world");
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(turned, 1);
}

}  // namespace
