/*
 * Runs the frame and owns the scenes, the scheduler and the systems. Step drives the phases in a
 * fixed order, and the tick phases walk the dispatch lists that Attach fills. Changes to activity
 * pass through Refresh and UpdateActive, which call the component hooks and keep the lists' ready
 * flags in step. Destroy only queues, and the objects are freed near the end of Step, while
 * DestroyImmediate frees inside the call. Hooks can create, destroy or reparent in the middle of a
 * walk, so trees are held as Refs and dispatch slots are emptied first and compacted later.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/support/Time.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;

std::string Describe(const Component& c, const char* step) {
    return std::string(step) + " of \"" + c.gameObject().name + "\"";
}
}  // namespace

World::World() {
    if (g_current != nullptr) Log::Warning("a second world was made; the newest one is current");
    g_current = this;
    Time::Reset();
    Input::Reset();
    // Kept out of loaded_, so loading a single scene does not unload it, GetSceneByName does not
    // find it and SetActiveScene refuses it.
    persistent_ = std::make_unique<Scene>(kPersistentSceneName, -1, 0);
    persistent_->loaded_ = true;
}

World::~World() {
    // Keeps UnloadNow from raising sceneUnloaded during teardown.
    shuttingDown_ = true;
    // Scenes close first so OnDeactivated/OnDestroyed can still reach the schedulers and systems.
    for (Scene* s : std::vector<Scene*>(loaded_)) UnloadNow(*s);
    UnloadNow(*persistent_);
    scheduler_.Clear();
    systems_.clear();
    // Cleared last, so hooks run by the teardown above can still call Current(). A newer world
    // that has taken over is left in place.
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    if (g_current == nullptr) {
        // Facades used without a world are a programming error; fail loudly in one place.
        Log::Error("no world exists");
        std::terminate();
    }
    return *g_current;
}

World* World::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- frame

void World::Step(float dt) {
    // Clamped so that game time cannot run backwards.
    if (dt < 0.0f) dt = 0.0f;
    // 1 time
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    // A time scale of 0 pauses scaled time: deltaTime is 0 and no fixed time builds up, while the
    // unscaled clock goes on. With dt 0.02 and scale 0.5, deltaTime is 0.01.
    Time::deltaTime = dt * std::max(0.0f, Time::timeScale);
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    // 2 input
    Input::Snapshot(input);
    // 3 first frames
    RunFirstFrames();
    // 4 physics
    RunFixedSteps();
    // 5 tick
    Dispatch(tickList_, "Tick", [](Component& c) { c.Tick(); });
    // 6 delayed calls, routines, then the services
    RunDelayedDestroys();
    // The delayed destroys handled just before have only been queued, so those objects still exist
    // for the calls, routines and late ticks of this frame.
    scheduler_.RunDueInvokes();
    scheduler_.ResumeRoutines();
    // Walks by index and rereads the size, so a system added during a call joins the same pass and
    // a growing vector invalidates nothing.
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("services", [&] { systems_[i]->ServiceStep(); });
    // 7, 8 animation and tweens
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("animation", [&] { systems_[i]->Animate(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("tweens", [&] { systems_[i]->UpdateTweens(); });
    // 9 late tick
    Dispatch(lateList_, "LateTick", [](Component& c) { c.LateTick(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("after late tick", [&] { systems_[i]->AfterLateTick(); });
    // 10 scene operations
    AdvanceSceneOperations();
    // 11 destruction, then the systems' end of frame
    RunDestruction();
    // Compacting moves entries and rewrites slots, so it waits until no Dispatch walk is under
    // way.
    CompactDispatch();
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("end of frame", [&] { systems_[i]->EndOfFrame(); });
}

void World::Quit() {
    // Set before the event is raised, so a listener that calls Quit again returns here.
    if (quitRequested_) return;
    quitRequested_ = true;
    appEvents_.quitting.Invoke();
    for (auto& s : systems_) Guarded("quit", [&] { s->OnQuit(); });
}

// Calls one hook on the ready components of a list. The walk can hold an index and a fixed count
// because a component destroyed on the way leaves an empty slot and does not shorten the list.
template <typename Fn>
void World::Dispatch(std::vector<DispatchEntry>& list, const char* step, Fn&& call) {
    // Components added during the walk join at the next phase.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!list[i].ready) continue;
        Component* c = list[i].component;
        try {
            call(*c);
        } catch (...) {
            // An exception costs this component its call; the walk goes on with the next.
            ReportException(Describe(*c, step), std::current_exception());
        }
    }
}

void World::RunFirstFrames() {
    std::vector<Ref<Component>> waiting;
    // The size is reread, so a component activated by another's OnFirstFrame gets its own in this
    // same pass.
    for (std::size_t i = 0; i < firstFrame_.size(); ++i) {
        Component* c = firstFrame_[i].Get();
        if (c == nullptr || c->firstFrameDone_) continue;
        if (!c->active_) {
            // firstFramePending_ stays set while it waits, which keeps UpdateActive from queueing
            // it a second time on reactivation.
            waiting.push_back(c);  // comes before its first tick, whenever that is
            continue;
        }
        // Marked before the call, so OnFirstFrame is not repeated even when it throws.
        c->firstFrameDone_ = true;
        c->firstFramePending_ = false;
        // Makes the component ready at once, so its fixed, normal and late ticks can run in this
        // same frame. If OnFirstFrame disables it, UpdateActive clears the flag again.
        SyncDispatch(*c);
        try {
            c->OnFirstFrame();
        } catch (...) {
            ReportException(Describe(*c, "OnFirstFrame"), std::current_exception());
        }
    }
    firstFrame_ = std::move(waiting);
}

void World::RunFixedSteps() {
    // Every step the game time needs runs, whatever the frame rate, so results never depend on it.
    const float frameDelta = Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    // Time left over carries into the next frame. With a step of 0.02 and frames of 0.05, the
    // first frame runs two steps and keeps 0.01, the next has 0.06 and runs three. Frame time
    // above the cap is dropped.
    fixedAccumulator_ += std::min(double(frameDelta), kMaxFixedTimePerFrame);
    // The small tolerance lets a sum that rounding left just under a full step still count as one.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        // Code called from a fixed step reads the step length as deltaTime; the frame's own value
        // is put back after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("physics", [&] { systems_[i]->BeginFixedStep(); });
        Dispatch(fixedList_, "FixedTick", [](Component& c) { c.FixedTick(); });
        for (std::size_t i = 0; i < systems_.size(); ++i) Guarded("physics", [&] { systems_[i]->FixedStep(); });
    }
    Time::deltaTime = frameDelta;
}

// ---------------------------------------------------------------- objects

Scene* World::CreationScene() {
    // The innermost scene under construction wins over the active one, so parentless objects land
    // in the scene being built.
    if (!building_.empty()) return building_.back();
    if (active_ == nullptr) {
        // Objects made before any scene was loaded live in an untitled scene, as a new world would have.
        Scene* s = NewScene("Untitled", -1);
        loaded_.push_back(s);
        active_ = s;
    }
    return active_;
}

// Makes and owns the scene but does not list it in loaded_; the caller does that. UnloadNow leaves
// the scene in scenes_, so pointers to an unloaded scene still point at an object whose loaded_ is
// false.
Scene* World::NewScene(const std::string& name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex, nextSceneHandle_++));
    scenes_.back()->loaded_ = true;
    return scenes_.back().get();
}

// The scene owns children and roots alike; the parent and child links own nothing. Only a
// parentless object enters the scene's root list.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
    Scene* scene = parent != nullptr ? parent->scene() : CreationScene();
    auto owned = std::make_unique<GameObject>(std::move(name), *scene);
    GameObject* go = owned.get();
    scene->Adopt(std::move(owned));
    if (parent != nullptr) {
        go->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&go->transform_);
        // Copied from the parent so that Attach knows at once whether to create the components
        // added next.
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        scene->AddRoot(*go);
    }
    return go;
}

GameObject* World::Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) {
        Log::Warning("Instantiate: empty template \"" + prefab.name + "\"");
        return nullptr;
    }
    // Holds back the component hooks until the whole template stands, so OnCreate can find the
    // objects and components built beside it.
    BeginBatch();
    GameObject* root = nullptr;
    Guarded("template \"" + prefab.name + "\"", [&] { root = prefab.build(parent); });
    // Must run even without a root: a batch left open would keep later Refresh calls collecting
    // roots and never activating them.
    EndBatch(root != nullptr ? std::vector<GameObject*>{root} : std::vector<GameObject*>{});
    return root;
}

GameObject* World::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, GameObject* parent) {
    // Passes the empty template on for its warning and null result.
    if (!prefab) return Instantiate(prefab, parent);
    BeginBatch();
    GameObject* root = nullptr;
    Guarded("template \"" + prefab.name + "\"", [&] { root = prefab.build(parent); });
    if (root != nullptr) {
        // Posed while the batch is open, so OnCreate and OnActivated already see the final world
        // position and rotation.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    EndBatch(root != nullptr ? std::vector<GameObject*>{root} : std::vector<GameObject*>{});
    return root;
}

GameObject* World::Instantiate(const Prefab& prefab, Scene& scene) {
    if (!scene.isLoaded()) {
        Log::Warning("Instantiate: scene \"" + scene.name() + "\" is not loaded; \"" + prefab.name + "\" is not made");
        return nullptr;
    }
    // What the template and its first steps make without a parent lands in that scene too.
    building_.push_back(&scene);
    GameObject* root = Instantiate(prefab, nullptr);
    building_.pop_back();
    return root;
}

GameObject* World::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Scene& scene) {
    if (!scene.isLoaded()) {
        Log::Warning("Instantiate: scene \"" + scene.name() + "\" is not loaded; \"" + prefab.name + "\" is not made");
        return nullptr;
    }
    // Stays pushed until the inner call returns, so it covers the hooks which that call runs as
    // well as the build.
    building_.push_back(&scene);
    GameObject* root = Instantiate(prefab, position, rotation, nullptr);
    building_.pop_back();
    return root;
}

void World::Destroy(Object* object, float delay) {
    if (object == nullptr || !object->IsAlive()) return;
    if (delay > 0.0f) {
        // Due in scaled time, so a pause also holds the destruction back. At time 10 a delay of 2
        // is due at 12, when RunDelayedDestroys calls Destroy again without a delay.
        delayedDestroys_.push_back({object, Time::time + delay});
        return;
    }
    // Keeps an object asked for twice from being queued twice.
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.push_back(object);
}

// Runs the hooks and frees the object before returning, so the caller's pointer must not be used
// afterwards. For a game object this takes its children too.
void World::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    object->destroyPending_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*c);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    // The whole hierarchy moves, not just the object passed in, because scene membership follows
    // the root.
    GameObject& root = object->transform_.root().gameObject();
    if (root.scene_ == persistent_.get()) return;
    MoveToScene(root, *persistent_);
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    // Sees active objects only. A false return from the visitor stops the walk, so the first match
    // is the one returned.
    ForEachObject(false, [&](GameObject& go) {
        if (go.name == name) found = &go;
        return found == nullptr;
    });
    return found;
}

// Visits parents before children, through the loaded scenes in order and then the persistent one.
// The visitor returns false to stop everything.
void World::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& go) {
        // Skips the whole subtree yet returns true, so the siblings are still visited.
        if (!includeInactive && !go.activeInHierarchy()) return true;
        if (!visit(go)) return false;
        for (Transform* child : go.transform().children())
            if (!walk(child->gameObject())) return false;
        return true;
    };
    std::vector<Scene*> order(loaded_);
    order.push_back(persistent_.get());
    for (Scene* s : order)
        for (GameObject* root : s->GetRootGameObjects())
            if (!walk(*root)) return;
}

void World::Attach(GameObject& go, Component& c, std::uint8_t dispatch) {
    c.owner_ = &go;
    c.dispatch_ = dispatch;
    if (dispatch & Component::kFixed) {
        // The slot remembers the entry's index, so SyncDispatch and Unregister reach it without a
        // search. Entries start not ready and wait for the first frame.
        c.fixedSlot_ = static_cast<int>(fixedList_.size());
        fixedList_.push_back({&c, false});
    }
    if (dispatch & Component::kTick) {
        c.tickSlot_ = static_cast<int>(tickList_.size());
        tickList_.push_back({&c, false});
    }
    if (dispatch & Component::kLate) {
        c.lateSlot_ = static_cast<int>(lateList_.size());
        lateList_.push_back({&c, false});
    }
    // On an active object, outside a batch, OnCreate and OnActivated run before Attach returns. On
    // an inactive one they wait for activation.
    if (go.activeInHierarchy_) Refresh({&go});
}

// Counts active components, including those whose first frame has yet to come.
std::size_t World::TickingCount() const {
    return static_cast<std::size_t>(
        std::count_if(tickList_.begin(), tickList_.end(),
                      [](const DispatchEntry& e) { return e.component != nullptr && e.component->active_; }));
}

// ---------------------------------------------------------------- activation

void World::EndBatch(std::vector<GameObject*> roots) {
    // Nested batches pool their roots. With two open, the inner end lowers the depth to 1 and
    // returns, and the outer end activates everything together.
    batchRoots_.insert(batchRoots_.end(), roots.begin(), roots.end());
    if (--batchDepth_ > 0) return;
    std::vector<GameObject*> all;
    // Emptied before Refresh, because a hook may open a batch of its own and fill the list again.
    all.swap(batchRoots_);
    Refresh(all);
}

// Lists parents before children. The Refs let callers notice objects that a hook destroys after
// the list was made.
void World::CollectTree(GameObject& root, std::vector<Ref<GameObject>>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_.children_) CollectTree(child->gameObject(), out);
}

void World::UpdateHierarchyFlags(GameObject& go) {
    const Transform* parent = go.transform_.parent_;
    // Reads the parent's finished flag, so the walk must go from the top down. An object with
    // activeSelf_ true under an inactive parent comes out inactive, and so do its children.
    go.activeInHierarchy_ = go.activeSelf_ && (parent == nullptr || parent->owner_->activeInHierarchy_);
    for (Transform* child : go.transform_.children_) UpdateHierarchyFlags(child->gameObject());
}

// Brings whole trees up to date in three stages: flags, then OnCreate, then activation or
// deactivation. Inside a batch it only notes the roots.
void World::Refresh(const std::vector<GameObject*>& roots) {
    if (batchDepth_ > 0) {
        batchRoots_.insert(batchRoots_.end(), roots.begin(), roots.end());
        return;
    }
    std::vector<Ref<GameObject>> order;
    for (GameObject* r : roots) {
        if (r == nullptr || !r->IsAlive()) continue;
        UpdateHierarchyFlags(*r);
        CollectTree(*r, order);
    }
    // Every component that becomes active is created first, then all are activated.
    for (const Ref<GameObject>& ref : order) {
        GameObject* go = ref.Get();
        if (go == nullptr || !go->activeInHierarchy_ || go->silentDestroy_) continue;
        // Walks by index with the size reread, since OnCreate may add components to this same
        // object.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // enabled_ is not asked, so a disabled component on an active object still gets
            // OnCreate; only OnActivated waits until it is enabled.
            if (c->created_ || c->destroyPending_) continue;
            // Set before the call, so a Refresh started from inside OnCreate does not create it
            // again, and a throwing OnCreate is not retried.
            c->created_ = true;
            try {
                c->OnCreate();
            } catch (...) {
                ReportException(Describe(*c, "OnCreate"), std::current_exception());
            }
            // OnCreate may have freed the object, so the Ref is asked before go is touched again.
            if (ref.Get() == nullptr) break;
            if (go->destroyPending_) {
                go->silentDestroy_ = true;  // destroyed while being created: nothing more reaches it
                break;
            }
        }
    }
    // Objects that are now inactive pass through here too; this is where their components get
    // OnDeactivated.
    for (const Ref<GameObject>& ref : order) {
        GameObject* go = ref.Get();
        if (go == nullptr) continue;
        for (std::size_t i = 0; i < go->components_.size() && ref.Get() != nullptr; ++i)
            UpdateActive(*go->components_[i]);
    }
}

// The one place where active_ turns on. It compares the wanted state with the current one and
// calls a hook only on a change, so repeated calls do nothing.
void World::UpdateActive(Component& c) {
    GameObject& go = *c.owner_;
    const bool want = c.created_ && c.enabled_ && go.activeInHierarchy_ && !go.silentDestroy_ && c.IsAlive();
    if (want == c.active_) return;
    // Changed before the hook runs, so a nested call finds the new state and does not raise the
    // same hook twice.
    c.active_ = want;
    SyncDispatch(c);
    if (want) {
        // Queued once in a component's life; later activations raise OnActivated alone.
        if (!c.firstFrameDone_ && !c.firstFramePending_) {
            c.firstFramePending_ = true;
            firstFrame_.push_back(&c);
        }
        try {
            c.OnActivated();
        } catch (...) {
            ReportException(Describe(c, "OnActivated"), std::current_exception());
        }
    } else {
        try {
            c.OnDeactivated();
        } catch (...) {
            ReportException(Describe(c, "OnDeactivated"), std::current_exception());
        }
    }
}

void World::SetActive(GameObject& go, bool value) {
    if (go.activeSelf_ == value) return;
    // Records the object's own switch even when an inactive ancestor keeps it out of play; Refresh
    // works out the effective state.
    go.activeSelf_ = value;
    Refresh({&go});
}

void World::SetEnabled(Component& c, bool value) {
    if (c.enabled_ == value) return;
    c.enabled_ = value;
    if (batchDepth_ > 0) return;  // the batch's end settles it
    // Needs Refresh rather than UpdateActive, because OnCreate must come before OnActivated.
    if (!c.created_ && c.owner_->activeInHierarchy_) {
        Refresh({c.owner_});
        return;
    }
    UpdateActive(c);
}

// Moves the links, the root lists and, when needed, the scene, then refreshes activity. The local
// pose is untouched; Transform::SetParent corrects it afterwards. The object becomes its new
// parent's last child.
void World::Reparent(GameObject& go, GameObject* newParent) {
    Transform& t = go.transform_;
    if (t.parent_ != nullptr) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    } else if (go.scene_ != nullptr) {
        go.scene_->RemoveRoot(go);
    }
    // Set before MoveToScene, which reads parent_ to decide whether the object belongs in a root
    // list.
    t.parent_ = newParent != nullptr ? &newParent->transform_ : nullptr;
    if (newParent != nullptr) {
        newParent->transform_.children_.push_back(&t);
        if (newParent->scene_ != go.scene_) MoveToScene(go, *newParent->scene_);
    } else {
        go.scene_->AddRoot(go);
    }
    Refresh({&go});
}

void World::MoveToScene(GameObject& go, Scene& scene) {
    // Ownership of the whole subtree follows its root.
    std::vector<Ref<GameObject>> tree;
    CollectTree(go, tree);
    const bool wasRoot = go.transform_.parent_ == nullptr;
    // Leaves the old root list before ownership moves, while scene_ still names the old scene.
    if (wasRoot && go.scene_ != nullptr) go.scene_->RemoveRoot(go);
    for (const Ref<GameObject>& ref : tree) {
        GameObject* g = ref.Get();
        // Objects are owned one by one by their scene, so the whole subtree has to be handed over
        // individually, not just its root.
        std::unique_ptr<GameObject> owned = g->scene_->Release(*g);
        scene.Adopt(std::move(owned));
    }
    if (wasRoot) scene.AddRoot(go);
}

// ---------------------------------------------------------------- destruction

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    // Entries not yet due stay in front in their order and the due ones gather at the back. They
    // leave the list before Destroy runs.
    auto split = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                       [](const PendingDestroy& p) { return p.due > Time::time + 1e-9; });
    due.assign(split, delayedDestroys_.end());
    delayedDestroys_.erase(split, delayedDestroys_.end());
    for (PendingDestroy& p : due) Destroy(p.object.Get());
}

void World::RunDestruction() {
    // OnDestroyed may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        // Swapped out so that hooks can queue more without disturbing this walk.
        queue.swap(destroyQueue_);
        for (const Ref<Object>& ref : queue) {
            Object* o = ref.Get();
            // Freed earlier in this pass, for example along with its parent.
            if (o == nullptr) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

// Tears a tree down in stages: mark all, deactivate all, call OnDestroyed, retire all, then free.
// Finishing each stage for the whole tree lets an OnDestroyed still reach the other objects in it.
void World::DestroyObjectNow(GameObject& root) {
    std::vector<Ref<GameObject>> tree;
    CollectTree(root, tree);
    for (const Ref<GameObject>& ref : tree) {
        // Marked up front, so a hook that calls Destroy on part of this tree queues nothing.
        if (GameObject* g = ref.Get()) g->destroyPending_ = true;
    }
    for (const Ref<GameObject>& ref : tree) {
        GameObject* g = ref.Get();
        if (g == nullptr) continue;
        // Clearing the flag makes UpdateActive want every component off, so OnDeactivated comes
        // before the first OnDestroyed.
        g->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < g->components_.size() && ref.Get() != nullptr; ++i) UpdateActive(*g->components_[i]);
    }
    for (const Ref<GameObject>& ref : tree) {
        GameObject* g = ref.Get();
        // An object destroyed during its own creation gets no OnDestroyed, not even for components
        // whose OnCreate ran.
        if (g == nullptr || g->silentDestroy_) continue;
        for (std::size_t i = 0; i < g->components_.size() && ref.Get() != nullptr; ++i) {
            Component* c = g->components_[i].get();
            // A component that never had OnCreate gets no OnDestroyed.
            if (!c->created_ || !c->IsAlive()) continue;
            try {
                c->OnDestroyed();
            } catch (...) {
                ReportException(Describe(*c, "OnDestroyed"), std::current_exception());
            }
        }
    }
    if (!root.IsAlive()) return;  // an OnDestroyed destroyed it at once
    // From here on every Ref to the tree reads null.
    for (const Ref<GameObject>& ref : tree) {
        GameObject* g = ref.Get();
        if (g == nullptr) continue;
        // Empties the dispatch slots before the memory goes, so a tick walk under way does not
        // reach a freed component.
        for (auto& c : g->components_) Unregister(*c);
        g->Retire();
    }
    std::unique_ptr<GameObject> owned = ReleaseFromScene(root);
    // Children are owned by the scene too; free them along with the root.
    std::vector<std::unique_ptr<GameObject>> rest;
    // Children are taken before their parent, and rest keeps them alive until the walk is over, so
    // the transform links it follows stay valid.
    std::function<void(GameObject&)> take = [&](GameObject& g) {
        for (Transform* child : g.transform_.children_) {
            take(child->gameObject());
            rest.push_back(child->gameObject().scene_->Release(child->gameObject()));
        }
    };
    take(root);
}

// Unlinks the object from its parent or root list and hands ownership to the caller, who frees it
// by letting the pointer go.
std::unique_ptr<GameObject> World::ReleaseFromScene(GameObject& go) {
    Transform& t = go.transform_;
    if (t.parent_ != nullptr) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t.parent_ = nullptr;
    } else {
        go.scene_->RemoveRoot(go);
    }
    return go.scene_->Release(go);
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    c.destroyPending_ = true;
    // Forces UpdateActive to turn the component off, so an active one gets OnDeactivated before
    // OnDestroyed.
    c.enabled_ = false;
    UpdateActive(c);
    if (c.created_) {
        try {
            c.OnDestroyed();
        } catch (...) {
            ReportException(Describe(c, "OnDestroyed"), std::current_exception());
        }
    }
    if (!c.IsAlive()) return;
    Unregister(c);
    // Retired before the erase, so Refs read null by the time the component is freed. After the
    // erase c must not be used.
    c.Retire();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// Leaves holes instead of erasing, which keeps the other components' slots right and allows
// removal during a Dispatch walk.
void World::Unregister(Component& c) {
    auto clear = [&](std::vector<DispatchEntry>& list, int& slot) {
        if (slot >= 0) {
            list[static_cast<std::size_t>(slot)] = DispatchEntry{};
            slot = -1;
            ++dispatchHoles_;
        }
    };
    clear(fixedList_, c.fixedSlot_);
    clear(tickList_, c.tickSlot_);
    clear(lateList_, c.lateSlot_);
    c.active_ = false;
}

void World::SyncDispatch(const Component& c) {
    // Ticks need both an active component and a finished first frame. Turning either off takes
    // effect within the current walk.
    const bool ready = c.active_ && c.firstFrameDone_;
    if (c.fixedSlot_ >= 0) fixedList_[static_cast<std::size_t>(c.fixedSlot_)].ready = ready;
    if (c.tickSlot_ >= 0) tickList_[static_cast<std::size_t>(c.tickSlot_)].ready = ready;
    if (c.lateSlot_ >= 0) lateList_[static_cast<std::size_t>(c.lateSlot_)].ready = ready;
}

void World::CompactDispatch() {
    // A few holes cost less than moving the lists each frame, so they pile up to 64 first.
    if (dispatchHoles_ < 64) return;
    auto compact = [](std::vector<DispatchEntry>& list, int Component::*slot) {
        std::size_t w = 0;
        for (const DispatchEntry& e : list)
            if (e.component != nullptr) {
                // Live entries slide down in order and learn their new index: with a hole between
                // A and B, B moves from slot 2 to 1. The write position never passes the read
                // position.
                e.component->*slot = static_cast<int>(w);
                list[w++] = e;
            }
        list.resize(w);
    };
    compact(fixedList_, &Component::fixedSlot_);
    compact(tickList_, &Component::tickSlot_);
    compact(lateList_, &Component::lateSlot_);
    dispatchHoles_ = 0;
}

// ---------------------------------------------------------------- scenes

SceneOp World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    op->kind = SceneOperation::Kind::Load;
    op->sceneName = name;
    if (registry_.Find(name) == nullptr) {
        Log::Error("scene \"" + name + "\" is not registered; nothing was loaded");
        // The operation comes back already done, so a caller waiting on isDone is not stuck and
        // can tell the outcome from failed.
        op->failed = op->isDone = true;
        return op;
    }
    op->framesLeft = kSceneOperationFrames;
    sceneOps_.push_back(op);
    return op;
}

SceneOp World::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    op->kind = SceneOperation::Kind::Unload;
    op->sceneName = name;
    if (GetSceneByName(name) == nullptr) {
        Log::Warning("scene \"" + name + "\" is not loaded; nothing to unload");
        // Unloading a scene that is not there counts as done, not as failed.
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    op->framesLeft = kSceneOperationFrames;
    sceneOps_.push_back(op);
    return op;
}

SceneOp World::LoadScene(int buildIndex) {
    const SceneRegistry::Entry* entry = registry_.FindByIndex(buildIndex);
    auto op = std::make_shared<SceneOperation>();
    op->kind = SceneOperation::Kind::LoadSingle;
    op->buildIndex = buildIndex;
    if (entry == nullptr) {
        Log::Error("no scene has build index " + std::to_string(buildIndex) + "; nothing was loaded");
        op->failed = op->isDone = true;
        return op;
    }
    op->sceneName = entry->name;
    // One frame means the next scene phase to start, usually in this same frame. The objects now
    // loaded stay in place until then.
    op->framesLeft = 1;
    sceneOps_.push_back(op);
    return op;
}

SceneOp World::LoadScene(const std::string& name) {
    const SceneRegistry::Entry* entry = registry_.Find(name);
    if (entry == nullptr) {
        Log::Error("scene \"" + name + "\" is not registered; nothing was loaded");
        auto op = std::make_shared<SceneOperation>();
        op->kind = SceneOperation::Kind::LoadSingle;
        op->sceneName = name;
        op->failed = op->isDone = true;
        return op;
    }
    // From here the build index, not the name, decides which scene is built.
    return LoadScene(entry->buildIndex);
}

bool World::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->isLoaded() || scene == persistent_.get()) return false;
    // Changes where parentless objects are made once no scene is under construction.
    active_ = scene;
    return true;
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (Scene* s : loaded_)
        if (s->name() == name) return s;
    return nullptr;
}

void World::AdvanceSceneOperations() {
    if (sceneOps_.empty()) return;
    std::vector<SceneOp> ops;
    ops.swap(sceneOps_);  // operations asked for during this phase start next frame
    std::vector<SceneOp> waiting;
    for (SceneOp& op : ops) {
        if (--op->framesLeft > 0) {
            // Progress climbs in equal parts but stays at or below 0.9 until the work is done. A
            // length of 3 frames would show 0.3, 0.6 and then 1.
            op->progress = std::min(0.9f, op->progress + 0.9f / kSceneOperationFrames);
            waiting.push_back(op);
            continue;
        }
        ExecuteSceneOperation(*op);
        op->progress = 1.0f;
        // Set on failure as well, so callers must also look at failed.
        op->isDone = true;
    }
    // Older operations stay ahead of those requested during this phase.
    waiting.insert(waiting.end(), sceneOps_.begin(), sceneOps_.end());
    sceneOps_ = std::move(waiting);
}

void World::ExecuteSceneOperation(SceneOperation& op) {
    switch (op.kind) {
        case SceneOperation::Kind::Load: {
            // Looked up again, as the registry may have changed since the request.
            const SceneRegistry::Entry* entry = registry_.Find(op.sceneName);
            if (entry == nullptr) {
                op.failed = true;
                return;
            }
            BuildScene(*entry);
            return;
        }
        case SceneOperation::Kind::Unload: {
            Scene* s = GetSceneByName(op.sceneName);
            if (s == nullptr) {
                Log::Warning("scene \"" + op.sceneName + "\" is not loaded; nothing to unload");
                return;
            }
            UnloadNow(*s);
            return;
        }
        case SceneOperation::Kind::LoadSingle: {
            const SceneRegistry::Entry* entry = registry_.FindByIndex(op.buildIndex);
            // Checked before anything is unloaded, so a failed load leaves the current scenes
            // standing.
            if (entry == nullptr) {
                op.failed = true;
                return;
            }
            // Walks a copy, because UnloadNow erases from loaded_.
            for (Scene* s : std::vector<Scene*>(loaded_)) UnloadNow(*s);
            // Lets BuildScene make the new scene the active one.
            active_ = nullptr;
            BuildScene(*entry);
            return;
        }
    }
}

void World::BuildScene(const SceneRegistry::Entry& entry) {
    Scene* scene = NewScene(entry.name, entry.buildIndex);
    loaded_.push_back(scene);
    // A scene loaded beside others does not take over as the active one.
    if (active_ == nullptr) active_ = scene;
    building_.push_back(scene);
    BeginBatch();
    Guarded("scene builder \"" + entry.name + "\"", [&] { entry.build(*scene); });
    // Popped before activation, so parentless objects made by OnCreate go to the scene
    // CreationScene then picks, normally the active one.
    building_.pop_back();
    EndBatch(scene->GetRootGameObjects());
    sceneLoaded.Invoke(*scene);
}

void World::UnloadNow(Scene& scene) {
    // Walks a copy, since destroying a root takes it off the scene's list.
    for (GameObject* root : std::vector<GameObject*>(scene.GetRootGameObjects()))
        if (root->IsAlive()) DestroyObjectNow(*root);
    // The persistent scene is emptied but stays loaded.
    if (&scene == persistent_.get()) return;
    scene.loaded_ = false;
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &scene), loaded_.end());
    // The longest-loaded remaining scene takes over; with none left, CreationScene makes an
    // untitled one on demand.
    if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
    if (!shuttingDown_) sceneUnloaded.Invoke(scene);
}

}  // namespace engine
