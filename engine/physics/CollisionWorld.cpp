/*
 * Mirrors the registered colliders in a Bullet collision world and answers rays, sweeps, overlaps,
 * penetration tests and trigger contacts from that mirror. Add builds a shape and a Bullet object
 * from the collider's transform, Sync rewrites them when something changed, and Remove frees them;
 * the collider's proxy_ holds its slot index, or -1 outside the world. Geometry comes from the
 * last Sync, so a moved transform shows up only after the next one, while Impl::Passes reads layer
 * and trigger state live. Ray, Sweep and DeepestPenetration pass Bullet a collector that filters
 * and converts results; Overlap and TouchingTriggerPairs gather candidates by bounding box and
 * settle each with Touch.
 */
#include "engine/physics/CollisionWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

static_assert(sizeof(btScalar) == sizeof(float), "the physics layer is built on Bullet's float build");

namespace engine {
namespace {

// Floor for the sizes MakeShape hands to Bullet, so a zero or unusable size gives a tiny solid and
// not a degenerate one.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;
// Shapes closer than this touch.
constexpr float kTouchTolerance = 1e-4f;
// A sweep hit counts only when the motion runs into the surface at least this much.
constexpr float kApproach = 1e-4f;

btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quat& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

// The finite test comes first because an infinite value would pass the size test; zero, negative
// and NaN sizes all come out as kMinExtent.
float Clean(float v) { return std::isfinite(v) && v > kMinExtent ? v : kMinExtent; }

// Checks every size field whatever the kind, and accepts zero. The answer only decides whether
// Usable warns: MakeShape repairs the sizes by itself.
bool Sound(const ColliderShape& s) {
    return Finite(s.offset) && Finite(s.halfExtents) && s.halfExtents.x >= 0 && s.halfExtents.y >= 0 &&
           s.halfExtents.z >= 0 && std::isfinite(s.radius) && s.radius >= 0 && std::isfinite(s.height) &&
           s.height >= 0;
}

// Never returns null and accepts unchecked sizes, so queries can pass a caller's shape straight
// in.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const Vec3 half(Clean(s.halfExtents.x), Clean(s.halfExtents.y), Clean(s.halfExtents.z));
            // The margin is capped at a fifth of the thinnest half extent. Half extents (0.5,
            // 0.05, 0.5) give 0.2 × 0.05 = 0.01, while a cube of half extent 0.5 would allow 0.1
            // and keeps 0.04.
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin lies inside the box; a thin box needs a thin one.
            box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(Clean(s.radius));
        case ColliderShape::Kind::Capsule: {
            const float r = Clean(s.radius);
            // Bullet wants the distance between the cap centres, not the full height: radius 0.5
            // and height 2 give 1. A height below two radii is raised to that, which leaves 0
            // between the centres and so a sphere.
            const float h = std::isfinite(s.height) ? std::max(s.height, 2.0f * r) : 2.0f * r;
            return std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
        }
    }
    // Reached only when kind holds a value outside the enum; callers still get a shape they can
    // use.
    return std::make_unique<btSphereShape>(kMinExtent);
}

// The offset turns with the object even for an upright shape; upright drops only the rotation of
// the solid itself. With offset (0, 0, 1) and a half turn about y, the origin lies 1 behind the
// position on z in both cases.
btTransform WorldTransform(const ColliderShape& s, const Pose& p) {
    const Vec3 origin = p.position + p.rotation * s.offset;
    return btTransform(s.upright ? btQuaternion::getIdentity() : ToBt(p.rotation), ToBt(origin));
}

// Whether two convex shapes touch or overlap: a distance between their cores (GJK, no penetration depth).
bool Touch(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btGjkEpaSolver2::sResults r;
    btVector3 guess = tb.getOrigin() - ta.getOrigin();
    // The guess is the direction the solver starts from, and two shapes with the same origin would
    // give it a zero vector, so any fixed axis stands in.
    if (guess.length2() < 1e-12f) guess = btVector3(1, 0, 0);
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r)) return true;  // the cores overlap
    // The distance is between the cores, without margins, so both margins come off. A sphere's
    // margin is its radius: two of radius 0.5 with centres 1.00005 apart leave 0.00005, within the
    // tolerance, and touch.
    return r.distance - a.getMargin() - b.getMargin() <= kTouchTolerance;
}

// Clips a segment to a box; false when it misses it.
bool Clip(btVector3& from, btVector3& to, const btVector3& lo, const btVector3& hi) {
    const btVector3 d = to - from;
    // t0 and t1 bound the part of the segment inside the box, as fractions of its length. Each
    // axis narrows the range, and an empty range means a miss.
    float t0 = 0.0f, t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // Along an axis with almost no motion the division below would blow up, so it is enough
        // that the start lies between the two faces.
        if (std::abs(d[i]) < 1e-12f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - from[i]) / d[i], b = (hi[i] - from[i]) / d[i];
        // Moving in the negative direction meets the high face first, so the two crossings are put
        // in order.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    const btVector3 start = from;
    // On an axis bounded by -50 and 50, a segment from 0 to 1000 gets t1 = 0.05 and ends at 50.
    to = start + d * t1;  // only the far end moves: distances stay measured from the origin
    return true;
}

// A layer number that IsLayer refuses counts as the default layer, so Add and Sync never shift a
// bit by the raw value.
int LayerOf(const Collider& c) {
    const int layer = c.gameObject().layer;
    return LayerMask::IsLayer(layer) ? layer : LayerMask::kDefault;
}

}  // namespace

struct CollisionWorld::Impl {
    // Bullet keeps raw pointers to the object, the shape and this proxy, so each proxy lives on
    // the heap and its address holds while slots grows. desc and pose are the last values
    // accepted, which Sync compares against.
    struct Proxy {
        Collider* collider = nullptr;
        int id = 0;
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btConvexShape> shape;
        ColliderShape desc;
        Pose pose;
        int layer = -1;
        // Lasts as long as the proxy: a collider that leaves and enters again can warn once more.
        bool warned = false;
    };

    // Declared first, so the proxies outlive the world that points at them.
    std::vector<std::unique_ptr<Proxy>> slots;
    // Indices of emptied slots, reused by Add. Slots are never erased, since that would shift the
    // indices other colliders hold in proxy_.
    std::vector<int> freeSlots;
    std::size_t count = 0;
    // The dispatcher is built on this and the world on all that follow, so the declaration order
    // of these members matters for both construction and destruction.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    // Pairs are never cached: contacts are asked for per trigger, so the broadphase only keeps its trees.
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    // The body runs before any member is destroyed, so the world and its broadphase are still
    // there to let go of each object.
    ~Impl() {
        for (auto& p : slots)
            if (p && p->object) world.removeCollisionObject(p->object.get());
    }

    // Null for an object without a user pointer, such as the one in QueryObject; Passes turns a
    // null proxy away.
    static Proxy* ProxyOf(const btCollisionObject* object) {
        return object != nullptr ? static_cast<Proxy*>(object->getUserPointer()) : nullptr;
    }
    static Proxy* ProxyOf(const btBroadphaseProxy* handle) {
        return handle != nullptr ? ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject)) : nullptr;
    }

    // The collectors call this from needsCollision, before Bullet does the exact test. The trigger
    // state is asked of the collider too, so switching isTrigger takes effect without a Sync.
    static bool Passes(const Proxy* p, const CollisionFilter& f) {
        if (p == nullptr) return false;
        const Collider& c = *p->collider;
        if (&c == f.ignore) return false;
        if (!f.triggers && c.IsTriggerVolume()) return false;
        if (!f.layers.Contains(LayerOf(c))) return false;  // the layer as it is now
        if (f.ignoreTree != nullptr && c.transform().IsChildOf(*f.ignoreTree)) return false;
        // A binary search, so the list must be in ascending order or ids in it can be missed.
        if (f.ignoreIds != nullptr && std::binary_search(f.ignoreIds->begin(), f.ignoreIds->end(), p->id)) return false;
        return true;
    }

    // Writes to the caller's variables and not to the proxy, so Add and Sync can check the values
    // before storing them.
    static void Read(const Proxy& p, Pose& pose, ColliderShape& desc) {
        const Transform& t = p.collider->transform();
        pose.position = t.position();
        pose.rotation = t.rotation();
        desc = p.collider->Shape(t.lossyScale());
    }

    // False (with one log line) when a pose or shape read from the object cannot be used.
    static bool Usable(Proxy& p, const Pose& pose, const ColliderShape& desc) {
        // Only a bad pose is refused. A bad size still returns true after the warning, because
        // MakeShape clamps it.
        const bool placed = Finite(pose.position) && Finite(pose.rotation);
        if ((!placed || !Sound(desc)) && !p.warned) {
            p.warned = true;
            Log::Warning("collider on \"" + p.collider->gameObject().name +
                         "\" has a position, rotation or size that is not a finite number; " +
                         (placed ? "its size is taken as the smallest there is" : "it stays where it was"));
        }
        return placed;
    }

    // Moves the object but not its broadphase box: Add gets that from addCollisionObject, Sync
    // from updateSingleAabb.
    void Place(Proxy& p) {
        p.object->setWorldTransform(WorldTransform(p.desc, p.pose));
    }

    // Every collider on a ray.
    struct RayCollector : btCollisionWorld::RayResultCallback {
        RayCollector(const CollisionFilter& f, const btVector3& a, const btVector3& b, bool nearest,
                     std::vector<SweepHit>& o)
            : filter(f), from(a), to(b), nearestOnly(nearest), out(o) {
            m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // exact, not the quick estimate
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(ProxyOf(proxy), filter); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.length2() > 0) n.normalize();
            SweepHit hit;
            // The fraction refers to the segment after Clip, which is why the collector holds the
            // same two ends that rayTest gets: a quarter along a segment clipped to 60 is 15.
            hit.distance = r.m_hitFraction * (to - from).length();
            hit.point = FromBt(from.lerp(to, r.m_hitFraction));
            hit.normal = FromBt(n);
            hit.collider = ProxyOf(r.m_collisionObject)->collider;
            out.push_back(hit);
            // Only nearer hits matter now, and ties (kept apart by collider id later).
            if (nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction + 1e-6f);
            return m_closestHitFraction;
        }
        const CollisionFilter& filter;
        btVector3 from, to;
        // When set, each hit lowers the limit for later ones, but hits already stored stay. Found
        // in the order 0.8, 0.3, 0.5, the first two end up in out and the third is skipped. When
        // clear, the limit is not touched and farther colliders are reported too.
        bool nearestOnly;
        std::vector<SweepHit>& out;
    };

    // Every collider a moving shape runs into.
    struct SweepCollector : btCollisionWorld::ConvexResultCallback {
        SweepCollector(const CollisionFilter& f, const btVector3& m, std::vector<SweepHit>& o)
            : filter(f), motion(m), length(m.length()), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(ProxyOf(proxy), filter); }
        // The limit is not lowered here, so colliders behind the nearest one are reported as well
        // and SweepNearest has to choose.
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.length2() <= 0) return m_closestHitFraction;
            // Needs unit length for the test below. Walking (1, 0, 0) over a floor with normal (0,
            // 1, 0) gives a dot of 0 and is dropped; falling (0, -1, 0) gives -1 and counts.
            n.normalize();
            // Sliding along or leaving a surface it touches is no hit.
            if (n.dot(motion) >= -kApproach * length) return m_closestHitFraction;
            SweepHit hit;
            hit.distance = r.m_hitFraction * length;
            hit.point = FromBt(r.m_hitPointLocal);
            hit.normal = FromBt(n);
            hit.collider = ProxyOf(r.m_hitCollisionObject)->collider;
            out.push_back(hit);
            return m_closestHitFraction;
        }
        const CollisionFilter& filter;
        btVector3 motion;
        float length;
        std::vector<SweepHit>& out;
    };

    // How deep a shape not in the world is in what it overlaps.
    struct ContactCollector : btCollisionWorld::ContactResultCallback {
        ContactCollector(const CollisionFilter& f, const btCollisionObject* q) : filter(f), query(q) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(ProxyOf(proxy), filter); }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Negative when the shapes overlap, so its opposite is the depth.
            const float distance = cp.getDistance();
            if (distance > kTouchTolerance) return 0;
            // Bullet may pass the query as either side, and the push must move the query. Sunk
            // 0.05 into a floor as B, it sees normal (0, -1, 0), and times -0.05 that is a push of
            // 0.05 upwards.
            const bool queryIsA = a->getCollisionObject() == query;
            if (-distance > deepest) {
                deepest = -distance;
                // The normal points from B to A; A leaves B along it.
                push = FromBt(cp.m_normalWorldOnB) * (queryIsA ? deepest : -deepest);
            }
            return 0;
        }
        const CollisionFilter& filter;
        const btCollisionObject* query;
        // Starts at 0, so points that merely touch leave the push at zero.
        float deepest = 0.0f;
        Vec3 push{0.0f};
    };

    // Everything whose box meets a box.
    struct BoxCandidates : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            if (Proxy* p = ProxyOf(proxy)) found.push_back(p);
            return true;
        }
        // Grows with each test and is not emptied by the struct; whoever reuses it must clear it
        // first.
        std::vector<Proxy*> found;
    };

    // A shape, not in the world, at a pose: what penetration tests use.
    struct QueryObject {
        // The object is never added to the world, so other queries cannot meet it. It points at
        // the shape, which must live as long.
        QueryObject(const ColliderShape& s, const Pose& pose) : shape(MakeShape(s)) {
            object.setCollisionShape(shape.get());
            object.setWorldTransform(WorldTransform(s, pose));
        }
        std::unique_ptr<btConvexShape> shape;
        btCollisionObject object;
    };
};

CollisionWorld::CollisionWorld() : impl_(std::make_unique<Impl>()) {
    // Sync refreshes the box of each collider that changed, so Bullet need not recompute them all.
    impl_->world.setForceUpdateAllAabbs(false);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
CollisionWorld::~CollisionWorld() = default;

std::size_t CollisionWorld::Count() const { return impl_->count; }

void CollisionWorld::Add(Collider& collider) {
    // Adding twice is harmless: the second call finds the slot index set and stops.
    if (collider.proxy_ >= 0) return;
    Impl& w = *impl_;
    int slot;
    if (!w.freeSlots.empty()) {
        slot = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        slot = static_cast<int>(w.slots.size());
        w.slots.emplace_back();
    }
    auto p = std::make_unique<Impl::Proxy>();
    p->collider = &collider;
    p->id = collider.id();
    Pose pose;
    ColliderShape desc;
    Impl::Read(*p, pose, desc);
    // There is no earlier pose to keep yet, so an unusable one is replaced by the origin without
    // rotation until a Sync reads a good one.
    if (!Impl::Usable(*p, pose, desc)) pose = Pose{};
    p->pose = pose;
    p->desc = desc;
    p->layer = LayerOf(collider);
    p->shape = MakeShape(desc);
    p->object = std::make_unique<btCollisionObject>();
    p->object->setCollisionShape(p->shape.get());
    // Stays valid when p is moved into its slot below, since only the ownership moves.
    p->object->setUserPointer(p.get());
    // Must come before addCollisionObject, which computes the broadphase box from the shape and
    // transform.
    w.Place(*p);
    w.world.addCollisionObject(p->object.get(), int(1u << p->layer), btBroadphaseProxy::AllFilter);
    collider.proxy_ = slot;
    w.slots[static_cast<std::size_t>(slot)] = std::move(p);
    ++w.count;
}

void CollisionWorld::Remove(Collider& collider) {
    if (collider.proxy_ < 0) return;
    Impl& w = *impl_;
    const int slot = collider.proxy_;
    auto& p = w.slots[static_cast<std::size_t>(slot)];
    // Bullet has to let go of the object before reset frees it together with its shape.
    w.world.removeCollisionObject(p->object.get());
    p.reset();
    w.freeSlots.push_back(slot);
    collider.proxy_ = -1;
    --w.count;
}

bool CollisionWorld::Sync(Collider& collider) {
    if (collider.proxy_ < 0) return false;
    Impl& w = *impl_;
    Impl::Proxy& p = *w.slots[static_cast<std::size_t>(collider.proxy_)];
    const int layer = LayerOf(collider);
    // Handled before the early return, so a new layer is stored even when nothing moved. A change
    // of layer alone does not make the result true.
    if (layer != p.layer) {
        p.layer = layer;
        p.object->getBroadphaseHandle()->m_collisionFilterGroup = int(1u << layer);
    }
    Pose pose;
    ColliderShape desc;
    Impl::Read(p, pose, desc);
    // Exact comparison, without a tolerance: even the smallest change is taken over, so slow drift
    // cannot pile up unseen.
    const bool reshaped = !(desc == p.desc);
    const bool moved = pose.position != p.pose.position || pose.rotation != p.pose.rotation;
    if (!reshaped && !moved) return false;
    // Nothing has been stored at this point, so a refused pose leaves the last good one in place
    // and the next Sync tries again.
    if (!Impl::Usable(p, pose, desc)) return false;
    if (reshaped) {
        p.desc = desc;
        // This frees the old shape, so the object must get the new one before the world is used
        // again.
        p.shape = MakeShape(desc);
        p.object->setCollisionShape(p.shape.get());
    }
    p.pose = pose;
    w.Place(p);
    // Comes last because the box depends on both shape and transform. Queries find candidates by
    // box, so a stale one would hide the collider from them.
    w.world.updateSingleAabb(p.object.get());
    return true;
}

void CollisionWorld::SyncAll() {
    for (std::size_t i = 0; i < impl_->slots.size(); ++i)
        if (auto& p = impl_->slots[i]) Sync(*p->collider);
}

// The null pair cache keeps no pairs, so nothing is found here; the call is made for the upkeep
// Bullet does on its trees along the way.
void CollisionWorld::Maintain() { impl_->broadphase.calculateOverlappingPairs(&impl_->dispatcher); }


// ---------------------------------------------------------------- queries

void CollisionWorld::Ray(const Vec3& from, const Vec3& to, const CollisionFilter& filter, bool nearestOnly,
                         std::vector<SweepHit>& out) const {
    // A segment of no length has no direction and finds nothing. Hits are appended, so what out
    // already holds stays.
    if (!Finite(from) || !Finite(to) || from == to) return;
    btVector3 a = ToBt(from), b = ToBt(to);
    // A long ray stops where the world's colliders end.
    btVector3 lo, hi;
    impl_->broadphase.getBroadphaseAabb(lo, hi);
    if (!Clip(a, b, lo, hi)) return;
    Impl::RayCollector collector(filter, a, b, nearestOnly, out);
    impl_->world.rayTest(a, b, collector);
}

void CollisionWorld::Sweep(const ColliderShape& shape, const Pose& pose, const Vec3& motion,
                           const CollisionFilter& filter, std::vector<SweepHit>& out) const {
    if (!Finite(pose.position) || !Finite(motion) || glm::dot(motion, motion) <= 0.0f) return;
    const std::unique_ptr<btConvexShape> cast = MakeShape(shape);
    const btTransform from = WorldTransform(shape, pose);
    // Only the origin differs between the two transforms: the shape keeps its orientation
    // throughout the sweep.
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(motion));
    Impl::SweepCollector collector(filter, ToBt(motion), out);
    impl_->world.convexSweepTest(cast.get(), from, to, collector);
}

std::optional<SweepHit> CollisionWorld::SweepNearest(const ColliderShape& shape, const Pose& pose, const Vec3& motion,
                                                     const CollisionFilter& filter) const {
    std::vector<SweepHit> hits;
    Sweep(shape, pose, motion, filter, hits);
    if (hits.empty()) return std::nullopt;
    // Breaking ties by id keeps the result independent of the order in which Bullet visits its
    // trees.
    return *std::min_element(hits.begin(), hits.end(), [](const SweepHit& a, const SweepHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->id() < b.collider->id();
    });
}

std::optional<SweepHit> CollisionWorld::SweepCollider(const Collider& collider, const Vec3& motion,
                                                      const CollisionFilter& filter) const {
    if (collider.proxy_ < 0) return std::nullopt;
    const Impl::Proxy& p = *impl_->slots[static_cast<std::size_t>(collider.proxy_)];
    // Starts from the stored pose, not the object's current transform. The filter goes through as
    // it is, so the collider's own proxy is a candidate unless the filter leaves it out.
    return SweepNearest(p.desc, p.pose, motion, filter);
}

void CollisionWorld::Overlap(const ColliderShape& shape, const Pose& pose, const CollisionFilter& filter,
                             std::vector<Collider*>& out) const {
    if (!Finite(pose.position) || !Finite(pose.rotation)) return;
    const std::unique_ptr<btConvexShape> probe = MakeShape(shape);
    const btTransform at = WorldTransform(shape, pose);
    btVector3 lo, hi;
    probe->getAabb(at, lo, hi);
    Impl::BoxCandidates candidates;
    // Boxes can meet where the shapes do not, so this gives too many rather than too few, and
    // Touch decides below.
    impl_->broadphase.aabbTest(lo, hi, candidates);
    for (Impl::Proxy* p : candidates.found) {
        if (!Impl::Passes(p, filter)) continue;
        if (Touch(*probe, at, *p->shape, p->object->getWorldTransform())) out.push_back(p->collider);
    }
}

std::optional<Vec3> CollisionWorld::DeepestPenetration(const ColliderShape& shape, const Pose& pose,
                                                       const CollisionFilter& filter) const {
    if (!Finite(pose.position) || !Finite(pose.rotation)) return std::nullopt;
    Impl::QueryObject query(shape, pose);
    Impl::ContactCollector collector(filter, &query.object);
    impl_->world.contactTest(&query.object, collector);
    // A depth of up to 0.0001 counts as resting contact and gives no push. Otherwise the push
    // answers the single deepest contact, and shallower ones may remain after it.
    if (collector.deepest <= kTouchTolerance) return std::nullopt;
    return collector.push;
}

void CollisionWorld::TouchingTriggerPairs(std::vector<std::pair<Collider*, Collider*>>& out) const {
    Impl& w = *impl_;
    Impl::BoxCandidates candidates;
    for (const auto& slot : w.slots) {
        if (!slot || !slot->collider->IsTriggerVolume()) continue;
        Impl::Proxy& trigger = *slot;
        const btBroadphaseProxy* handle = trigger.object->getBroadphaseHandle();
        candidates.found.clear();
        // Uses the box the broadphase already holds, so pairs reflect the poses of the last Sync.
        // No CollisionFilter applies, and layers play no part.
        w.broadphase.aabbTest(handle->m_aabbMin, handle->m_aabbMax, candidates);
        for (Impl::Proxy* other : candidates.found) {
            // The trigger's own box always meets itself.
            if (other == &trigger) continue;
            // Colliders of one object are one thing; they never report each other.
            if (&other->collider->gameObject() == &trigger.collider->gameObject()) continue;
            // Two triggers: the one made first finds the pair.
            if (other->collider->IsTriggerVolume() && other->id < trigger.id) continue;
            if (!Touch(*trigger.shape, trigger.object->getWorldTransform(), *other->shape,
                       other->object->getWorldTransform()))
                continue;
            // Triggers 5 and 9: the pass for 9 skips 5, and the pass for 5 adds (5, 9). A solid
            // collider 3 touching trigger 9 is found by the trigger and added as (3, 9).
            if (trigger.id < other->id)
                out.emplace_back(trigger.collider, other->collider);
            else
                out.emplace_back(other->collider, trigger.collider);
        }
    }
}

}  // namespace engine
