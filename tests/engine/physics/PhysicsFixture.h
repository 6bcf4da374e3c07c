#pragma once
// A world with helpers to place colliders, and a component that writes down the contacts it gets.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

namespace testing_support {

// Lines like "Zone enter Ball" in the order they come.
class ContactJournal : public engine::Component {
public:
    explicit ContactJournal(std::vector<std::string>& lines) : lines_(lines) {}
    void OnFirstFrame() override { lines_.push_back(gameObject().name + " first"); }
    void OnContactEnter(engine::Collider& other) override { Note("enter", other); }
    void OnContactStay(engine::Collider& other) override { Note("stay", other); }
    void OnContactExit(engine::Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider& other) {
        lines_.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
    std::vector<std::string>& lines_;
};

class PhysicsFixture : public WorldFixture {
protected:
    // Starts over in a new, empty world (for tables of cases).
    void FreshWorld() {
        world_.reset();
        world_ = std::make_unique<engine::World>();
        lines.clear();
    }
    // One fixed step is 1.2 frames; this runs exactly `steps` of them from a step boundary on.
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) world().Step(engine::Time::fixedDeltaTime);
    }

    engine::BoxCollider* Box(const std::string& name, const engine::Vec3& at, const engine::Vec3& size,
                             bool trigger = false) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        engine::Physics::SyncTransforms();  // the fields count now, as after a scene builder's batch
        return box;
    }
    engine::SphereCollider* Ball(const std::string& name, const engine::Vec3& at, float radius = 0.5f,
                                 bool trigger = false) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition(at);
        auto* ball = go->AddComponent<engine::SphereCollider>();
        ball->radius = radius;
        ball->isTrigger = trigger;
        engine::Physics::SyncTransforms();
        return ball;
    }
    // A walker whose feet are at its position: radius 0.5, height 2, centre 1 up.
    engine::CharacterController* Walker(const std::string& name, const engine::Vec3& feet) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition(feet);
        auto* cc = go->AddComponent<engine::CharacterController>();
        cc->center = engine::Vec3(0.0f, 1.0f, 0.0f);
        engine::Physics::SyncTransforms();
        return cc;
    }
    ContactJournal* Journal(engine::Component& on) { return on.gameObject().AddComponent<ContactJournal>(lines); }

    int CountOf(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    std::vector<std::string> lines;
};

}  // namespace testing_support
