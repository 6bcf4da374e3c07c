// Rays, sphere casts and overlaps: what they find, in which order, through which layers.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Hit order and repeats are kept, so comparing the result with a list checks the order as well as
// the members. It reads through each hit's collider, so call it while those colliders still exist.
Names NamesOf(const std::vector<RaycastHit>& hits) {
    Names out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject().name);
    return out;
}
Names NamesOf(const std::vector<Collider*>& found) {
    Names out;
    for (const Collider* c : found) out.push_back(c->gameObject().name);
    return out;
}

// Adds nothing to the fixture; the subclass gives these tests a suite name of their own.
class QueryTest : public testing_support::PhysicsFixture {};

TEST_F(QueryTest, RaycastAllGivesTheNearestFirst) {
    // Made far to near; unit boxes on the z axis.
    Box("Far", Vec3(0.0f, 0.0f, 9.0f), Vec3(1.0f));
    Box("Near", Vec3(0.0f, 0.0f, 3.0f), Vec3(1.0f));
    Box("Middle", Vec3(0.0f, 0.0f, 6.0f), Vec3(1.0f));
    // The direction is 2 long on purpose. Distances must still come out in world units: Near is
    // centred at z 3 with half a unit to its face, so 2.5, where an unnormalised direction would
    // give 1.25.
    const auto hits = Physics::RaycastAll(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f));
    ASSERT_EQ(NamesOf(hits), (Names{"Near", "Middle", "Far"}));
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f) << "the normal faces the ray";

    const auto first = Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->collider->gameObject().name, "Near");
    // Middle's face at 5.5 lies within the limit of 6, Far's at 8.5 beyond it. What counts is
    // where the ray enters, not the centre: Middle's centre is at 6 itself.
    EXPECT_EQ(NamesOf(Physics::RaycastAll(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 6.0f)), (Names{"Near", "Middle"}))
        << "the length limit";
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f)).has_value()) << "no direction, no hit";
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), -1.0f).has_value());
}

// Room spans z -2 to 2 around the origin. Its far wall must not be reported on the way out either,
// so the one hit is Beyond, entered at 4.5.
TEST_F(QueryTest, ARayDoesNotHitWhatItStartsInside) {
    Box("Room", Vec3(0.0f), Vec3(4.0f));
    Box("Beyond", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
    EXPECT_EQ(NamesOf(Physics::RaycastAll(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f))), (Names{"Beyond"}));
}

TEST_F(QueryTest, LayerMasksAndTriggersChooseWhatIsSeen) {
    // The name has to be in the table before NameToLayer looks it up below, since an unknown name
    // gives -1.
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Unseen"));
    Box("Plain", Vec3(0.0f, 0.0f, 2.0f), Vec3(1.0f));
    BoxCollider* hidden = Box("Hidden", Vec3(0.0f, 0.0f, 4.0f), Vec3(1.0f));
    hidden->gameObject().layer = LayerMask::NameToLayer("Ignore Raycast");
    BoxCollider* unseen = Box("Unseen", Vec3(0.0f, 0.0f, 6.0f), Vec3(1.0f));
    unseen->gameObject().layer = LayerMask::NameToLayer("Unseen");
    Box("Zone", Vec3(0.0f, 0.0f, 8.0f), Vec3(1.0f), true);

    const Vec3 o(0.0f), fwd(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(NamesOf(Physics::RaycastAll(o, fwd)), (Names{"Plain", "Unseen", "Zone"}))
        << "every layer but Ignore Raycast, triggers included";
    EXPECT_EQ(NamesOf(Physics::RaycastAll(o, fwd, Physics::kInfinity, kAllLayers)),
              (Names{"Plain", "Hidden", "Unseen", "Zone"}));
    // The order of names in the mask has no effect on the order of hits, which stays by distance.
    // Zone is found because it was left on the default layer.
    EXPECT_EQ(NamesOf(Physics::RaycastAll(o, fwd, Physics::kInfinity, LayerMask::GetMask("Unseen", "Default"))),
              (Names{"Plain", "Unseen", "Zone"}));
    EXPECT_EQ(NamesOf(Physics::RaycastAll(o, fwd, Physics::kInfinity, LayerMask::GetMask("Unseen"))), (Names{"Unseen"}));
    // Two filters act together here: the default layers drop Hidden, and ignoring triggers drops
    // Zone.
    EXPECT_EQ(NamesOf(Physics::RaycastAll(o, fwd, Physics::kInfinity, kDefaultQueryLayers, TriggerQuery::Ignore)),
              (Names{"Plain", "Unseen"}));

    // A layer change counts at once, before any step.
    world().Find("Plain")->layer = LayerMask::kIgnoreRaycast;
    EXPECT_EQ(NamesOf(Physics::RaycastAll(o, fwd)), (Names{"Unseen", "Zone"}));
    // The sphere reaches from z 1 to z 9 and so meets all four boxes. A name missing from the
    // result was filtered out, not missed by the shape.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 5.0f), 4.0f)), (Names{"Unseen", "Zone"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 5.0f), 4.0f, kAllLayers, TriggerQuery::Ignore)),
              (Names{"Plain", "Hidden", "Unseen"}));
}

TEST_F(QueryTest, TheLayerTableNamesLayersOnceAndRefusesBadNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    // Must run before the name is given to layer 6 on the next line; -1 is the answer for a name
    // no layer has.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(6, "Player"));
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 6);
    // One bit per layer number: layer 6 gives 64 and layer 0 gives 1, so the mask is 65.
    EXPECT_EQ(LayerMask::GetMask("Player", "Default").value, (1u << 6) | 1u);

    EXPECT_FALSE(LayerMask::SetLayerName(7, "Player")) << "one layer per name";
    EXPECT_FALSE(LayerMask::SetLayerName(2, "Water")) << "the fixed layers keep their names";
    // 32 and -1 are the nearest numbers on either side of the range 0 to 31.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Below"));
    EXPECT_FALSE(LayerMask::SetLayerName(9, ""));
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask("Nowhere").value, 0u);
    EXPECT_TRUE(log.Contains("no layer is named \"Nowhere\""));
    // An unknown name adds no bit but does not spoil the rest of the list, so Player's 64 remains.
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Player", "Nowhere"}).value, 1u << 6);

    // An object on a layer that does not exist counts as "Default".
    BoxCollider* odd = Box("Odd", Vec3(0.0f, 0.0f, 2.0f), Vec3(1.0f));
    // Set after Box has synced and with no sync following. The mask in the query holds layer 0
    // alone, so a hit means the object was counted there.
    odd->gameObject().layer = 40;
    EXPECT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 10.0f, LayerMask::Of(0)).has_value());
}

TEST_F(QueryTest, OverlapsListCollidersInCreationOrder) {
    // Made in an order unlike their places, so the broadphase's order is not the answer.
    for (const auto& [name, x] : std::vector<std::pair<std::string, float>>{
             {"C", 2.0f}, {"A", -2.0f}, {"E", 0.6f}, {"B", 3.0f}, {"D", -1.0f}})
        Ball(name, Vec3(x, 0.0f, 0.0f), 0.4f);
    Box("Far", Vec3(0.0f, 20.0f, 0.0f), Vec3(1.0f));
    // B is centred at x 3 with radius 0.4, so it reaches in to 2.6 and counts although its centre
    // is on the sphere's surface.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f), 3.0f)), (Names{"C", "A", "E", "B", "D"}));
    // The second argument is half the box's size: x runs from -2.5 to 2.5. C begins at 1.6 and is
    // in, B begins at 2.6 and is out. Read as a full size, the box would end at 1.25 and lose C
    // and A too.
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vec3(0.0f), Vec3(2.5f, 1.0f, 1.0f))), (Names{"C", "A", "E", "D"}));
    // E's near side is at 0.6 - 0.4 = 0.2, just where the box ends, so this is the touching case.
    // D comes no closer than -0.6.
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vec3(0.0f), Vec3(0.2f, 1.0f, 1.0f))), (Names{"E"}))
        << "a touching or overlapping collider counts, a clear one does not";

    // Turned 90 degrees about y, a long thin box lies across the x axis instead of along it.
    const Quat turned = QuatFromEuler(Vec3(0.0f, 90.0f, 0.0f));
    // The half length of 3 now runs along x and reaches B at 2.6. Unturned, as in the next check,
    // the box ends at x 0.1 and misses even E at 0.2.
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vec3(0.0f), Vec3(0.1f, 0.1f, 3.0f), turned)), (Names{"C", "A", "E", "B", "D"}));
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vec3(0.0f), Vec3(0.1f, 0.1f, 3.0f))), (Names{}));
}

TEST_F(QueryTest, AnOverlapFindsWhatLiesWhollyInsideIt) {
    Ball("Pebble", Vec3(0.0f), 0.1f);
    CapsuleCollider* pillar = CreateObject("Pillar")->AddComponent<CapsuleCollider>();
    pillar->transform().SetPosition(Vec3(1.0f, 0.0f, 0.0f));
    // The pillar is built without the fixture's helpers, so nothing has synced its new position
    // yet.
    Physics::SyncTransforms();
    // Pebble sits at the centre, 4.9 away from the sphere's surface. A test of surfaces alone
    // would miss it.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f), 5.0f)), (Names{"Pebble", "Pillar"}));
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vec3(0.5f, 0.0f, 0.0f), Vec3(3.0f))), (Names{"Pebble", "Pillar"}));
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
    Box("Wall", Vec3(0.0f, 0.0f, 5.5f), Vec3(4.0f, 4.0f, 1.0f));  // face at z 5
    Box("Around", Vec3(0.0f), Vec3(1.0f));                         // the cast starts inside it
    const auto hit = Physics::SphereCast(Vec3(0.0f), 0.5f, Vec3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name, "Wall");
    // The distance is how far the sphere's centre travels: the face at 5 less the radius of 0.5.
    // That is also why the limit of 4 below finds nothing.
    EXPECT_NEAR(hit->distance, 4.5f, 5e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast(Vec3(0.0f), 0.5f, Vec3(0.0f, 0.0f, 1.0f), 4.0f).has_value());
    // The wall ends at x 2, so the centre passes 0.3 beside it, less than the radius of 0.5.
    // Around ends at x 0.5 and is clear of this path.
    EXPECT_TRUE(Physics::SphereCast(Vec3(2.3f, 0.0f, 0.0f), 0.5f, Vec3(0.0f, 0.0f, 1.0f)).has_value())
        << "the sphere's side catches the wall's edge that the ray misses";
    EXPECT_FALSE(Physics::Raycast(Vec3(2.3f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());
}

TEST_F(QueryTest, QueriesSeeTheWorldOfTheLastStepUntilSynced) {
    BoxCollider* crate = Box("Crate", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
    // Box has already synced the crate at z 5; this move reaches the transform but not yet the
    // physics world.
    crate->transform().SetPosition(Vec3(10.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value()) << "where the world last had it";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());
    crate->transform().SetPosition(Vec3(0.0f, 0.0f, 5.0f));
    Steps(1);
    EXPECT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value()) << "a step takes the new pose";

    // Switching a collider off or on counts at once, unlike a move: neither a sync nor a step
    // comes before the checks.
    crate->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value()) << "disabled: out of the world";
    crate->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());

    const auto hit = Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f));
    Destroy(&crate->gameObject());
    // The frame runs between Destroy and the checks, so both look at the world after the removal
    // has been carried out.
    Frame();
    EXPECT_FALSE(hit->collider) << "a kept hit reads null once its collider is gone";
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());
}

TEST_F(QueryTest, CollidersFollowParentsScaleAndRotation) {
    GameObject* parent = CreateObject("Parent");
    parent->transform().localScale = Vec3(2.0f);
    parent->transform().SetPosition(Vec3(0.0f, 0.0f, 10.0f));
    GameObject* child = CreateObject("Child", parent);
    child->transform().localPosition = Vec3(0.0f, 0.0f, -1.0f);  // at z 8 in the world
    auto* box = child->AddComponent<BoxCollider>();
    box->center = Vec3(0.0f, 0.0f, -0.5f);  // at z 7 in the world, 2 across
    Physics::SyncTransforms();
    auto hit = Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(hit.has_value());
    // The parent's scale doubles the unit box as well as the offsets, so its near face is at 7 - 1
    // = 6. Were the size not scaled, the distance would be 6.5.
    EXPECT_NEAR(hit->distance, 6.0f, 1e-3f);

    // The box's centre is 3 in front of the parent. The turn carries that offset onto the x axis,
    // so the box spans x -4 to -2 and the ray along z passes it.
    parent->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // the box swings off the z axis
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());
}

TEST_F(QueryTest, ABrokenPoseIsLoggedOnceAndTheColliderStaysWhereItWas) {
    BoxCollider* crate = Box("Crate", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
    // Transforms refuse NaN themselves, so the broken value comes through the collider's own size.
    crate->size = Vec3(std::nanf(""), 1.0f, 1.0f);
    // Three steps and one sync each meet the broken size, yet a single log line is expected for
    // the four of them.
    Steps(3);
    Physics::SyncTransforms();
    EXPECT_EQ(log.Count("collider on \"Crate\""), 1);
    // The last good shape, the unit box at z 5, stays in the world and can still be hit. The next
    // check breaks the ray's origin instead, which gives no hit.
    EXPECT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());
    EXPECT_FALSE(Physics::Raycast(Vec3(std::nanf("")), Vec3(0.0f, 0.0f, 1.0f)).has_value());
    crate->size = Vec3(1.0f);
    crate->transform().SetPosition(Vec3(0.0f, 0.0f, 8.0f));
    Steps(1);
    // The crate at z 8 has its face at 7.5. A distance of 4.5 would mean the old shape was still
    // in use.
    EXPECT_NEAR(Physics::Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f))->distance, 7.5f, 1e-3f) << "a sound pose counts again";
}

}  // namespace
