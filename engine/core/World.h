#pragma once
// The world: scenes, objects, the frame loop and its schedulers. One exists at a time;
// the static facades (Time, SceneManager, Input, ...) reach the current one.
//
// A frame, World::Step(dt):
//   1 time      2 input snapshot      3 OnFirstFrame of new components
//   4 physics: fixed 1/50 s steps of game time, as many as the frame's game time needs (at most
//     one second's worth): systems' start of step, FixedTick, systems' fixed step
//   5 Tick      6 due delayed calls, then routines whose wait has ended, then the
//               services' step (the advertising service reports what it did)
//   7 animation (systems)   8 tweens (systems)   9 LateTick, then systems that follow it (camera)
//   10 scene operations advance   11 deferred destruction, systems' end of frame (save flush)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneOperation.h"
#include "engine/core/SceneRegistry.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/core/Scheduler.h"

namespace engine {

// A part of the platform that takes its turn in the frame (physics, animation, tweens, audio, save file).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFixedStep() {} // phase 4, before FixedTick
    virtual void FixedStep() {}      // phase 4, after FixedTick
    virtual void ServiceStep() {}    // phase 6, after the routines; runs at any time scale
    virtual void Animate() {}        // phase 7
    virtual void UpdateTweens() {}   // phase 8
    virtual void AfterLateTick() {}  // phase 9, after every LateTick
    virtual void EndOfFrame() {}     // phase 11, after destruction
    virtual void OnQuit() {}
};

struct ApplicationEvents {
    Event<> focusLost, focusGained, paused, resumed, quitting;
};

class World {
public:
    // A frame runs the fixed steps of at most this much game time; a longer frame drops the rest.
    static constexpr double kMaxFixedTimePerFrame = 1.0;
    static constexpr int kSceneOperationFrames = 2;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    void Step(float dt);
    // Raises the quitting event, lets the systems finish (the save file flushes) and marks the world ended.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, GameObject* parent = nullptr);
    // As a root object of that scene (a spawner's own), whichever scene is active; null (logged)
    // for a scene that is not loaded.
    GameObject* Instantiate(const Prefab& prefab, Scene& scene);
    // The same, placed; null (logged) for a scene that is not loaded.
    GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Scene& scene);
    void Destroy(Object* object, float delay = 0.0f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Find(std::string_view name) const;  // first active object of that name

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](GameObject& go) {
            if (found == nullptr) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits objects of every loaded scene, then the persistent scene, depth first; stop by returning false.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // Scenes.
    SceneRegistry& registry() { return registry_; }
    SceneOp LoadSceneAsync(const std::string& name);
    SceneOp UnloadSceneAsync(const std::string& name);
    SceneOp LoadScene(int buildIndex);
    SceneOp LoadScene(const std::string& name);
    bool SetActiveScene(Scene* scene);
    Scene* GetActiveScene() const { return active_; }
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<Scene*>& LoadedScenes() const { return loaded_; }
    Scene& persistentScene() { return *persistent_; }
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    Scheduler& scheduler() { return scheduler_; }
    ApplicationEvents& applicationEvents() { return appEvents_; }

    // Input for the frames to come; the snapshot is taken at the start of each frame.
    InputState input;

    template <typename T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

private:
    // The object model calls in through these; nothing else may.
    friend class GameObject;
    friend class Component;
    friend class Transform;
    // Read-only statistics for tests and benchmarks (defined in tests/support).
    friend class WorldProbe;

    void Attach(GameObject& go, Component& component, std::uint8_t dispatch);
    void SetActive(GameObject& go, bool value);
    void SetEnabled(Component& component, bool value);
    void Reparent(GameObject& go, GameObject* newParent);
    // Components in the Tick list that are active.
    std::size_t TickingCount() const;

    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };

    Scene* CreationScene();
    Scene* NewScene(const std::string& name, int buildIndex);
    void Refresh(const std::vector<GameObject*>& roots);
    void BeginBatch() { ++batchDepth_; }
    void EndBatch(std::vector<GameObject*> roots);
    void UpdateActive(Component& c);
    void UpdateHierarchyFlags(GameObject& go);
    static void CollectTree(GameObject& root, std::vector<Ref<GameObject>>& out);

    void RunFirstFrames();
    void RunFixedSteps();
    // A dispatch entry carries what the walk tests, so a skipped component is never read.
    struct DispatchEntry {
        Component* component = nullptr;
        bool ready = false;  // active and past its first frame
    };
    template <typename Fn>
    void Dispatch(std::vector<DispatchEntry>& list, const char* step, Fn&& call);
    void AdvanceSceneOperations();
    void ExecuteSceneOperation(SceneOperation& op);
    void BuildScene(const SceneRegistry::Entry& entry);
    void UnloadNow(Scene& scene);
    void RunDelayedDestroys();
    void RunDestruction();
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void Unregister(Component& c);
    void CompactDispatch();
    void SyncDispatch(const Component& c);
    void MoveToScene(GameObject& go, Scene& scene);
    std::unique_ptr<GameObject> ReleaseFromScene(GameObject& go);

    SceneRegistry registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // every scene ever made; unloaded ones stay so pointers hold
    std::unique_ptr<Scene> persistent_;
    std::vector<Scene*> loaded_;
    Scene* active_ = nullptr;
    std::vector<Scene*> building_;
    std::vector<SceneOp> sceneOps_;
    int nextSceneHandle_ = 1;

    std::vector<DispatchEntry> fixedList_, tickList_, lateList_;
    std::vector<Ref<Component>> firstFrame_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<PendingDestroy> delayedDestroys_;
    std::size_t dispatchHoles_ = 0;
    int batchDepth_ = 0;
    std::vector<GameObject*> batchRoots_;
    double fixedAccumulator_ = 0.0;

    Scheduler scheduler_;
    ApplicationEvents appEvents_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine
