#pragma once
// The player of a level with both hook skills rigged: a hook with its trigger and chain under
// each skill's own visuals, a rest point on the player and a range end 10 units ahead on the
// aiming pivot. Hookable crates are placed along the throw.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/PlayerDamager.h"
#include "game/player/PlayerPartsFixture.h"
#include "game/player/skills/HookTriggers.h"
#include "game/player/skills/HookableTag.h"

namespace player_testing {

// Stands in for a hazard carried by a hooked object.
class CountingDamager : public engine::Component, public game::PlayerDamager {
public:
    int hits = 0;
    void DamagePlayer() override { ++hits; }
};

class HookSkillFixture : public PlayerPartsFixture {
protected:
    static constexpr float kRestHeight = 1.0f;
    static constexpr float kRange = 10.0f;

    void SetUp() override {
        StartLevel();
        endPoint = engine::CreateObject("IndicatorEndPoint", pivot);
        endPoint->transform().localPosition = {0.0f, 0.0f, 1.0f};
        stickSkill->indicatorEndPoint = endPoint;
        Rig(*hook, "Flesh");
        Rig(*grapple, "Grapple");
        hook->hookSpeed = grapple->hookSpeed = 20.0f;
        grapple->pullPlayerSpeed = 10.0f;
    }

    void Rig(game::BaseHookSkill& skill, const std::string& name) {
        engine::GameObject* visuals = engine::CreateObject(name + "Hook", player);
        visuals->SetActive(false);
        skill.skillParent = visuals;
        engine::GameObject* rest = engine::CreateObject(name + "HookRest", player);
        rest->transform().localPosition = {0.0f, kRestHeight, 0.0f};
        skill.defaultHookPos = rest;
        engine::GameObject* hookObject = engine::CreateObject(name + "HookModel", visuals);
        hookObject->transform().localPosition = {0.0f, kRestHeight, 0.0f};
        hookObject->SetActive(false);
        skill.hookModel = hookObject;
        auto* trigger = hookObject->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.3f;
        trigger->SetEnabled(false);
        skill.hookTriggerCol = trigger;
        if (auto* flesh = dynamic_cast<game::SKILLHook*>(&skill)) {
            hookObject->AddComponent<game::HookTrigger>()->skillHook = flesh;
        } else {
            hookObject->AddComponent<game::GrapplingHookTrigger>()->skillGrapplingHook =
                dynamic_cast<game::SKILLGrapplingHook*>(&skill);
        }
        engine::GameObject* chain = engine::CreateObject(name + "Chain", visuals);
        chain->transform().localPosition = {0.0f, kRestHeight, 0.0f};
        chain->SetActive(false);
        skill.chainHookModel = chain;
        engine::GameObject* rangeEnd = engine::CreateObject(name + "RangeEnd", pivot);
        rangeEnd->transform().localPosition = {0.0f, kRestHeight, kRange};
        skill.maxRangePointHook = rangeEnd;
    }

    // A hookable crate `ahead` units along the throw, at the hook's height unless told.
    game::HookableTag* Crate(const std::string& name, float ahead, float height = kRestHeight) {
        engine::GameObject* crate = engine::CreateObject(name);
        crate->transform().SetPosition(Position() + engine::Vec3{0.0f, height, ahead});
        crate->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.0f, 1.0f};
        auto* tag = crate->AddComponent<game::HookableTag>();
        tag->onHooked.AddListener([this, name] { hooked.push_back(name); });
        tag->onArriveAtHooker.AddListener([this, name] { arrived.push_back(name); });
        return tag;
    }

    void Use(game::BasicSkills skill) {
        skills->ActivateSkill(&records[static_cast<std::size_t>(skill)]);
        Frame();
    }
    // Holds the aiming stick straight ahead for a few frames, then lets go: the release throws.
    void Throw() {
        world().input.widgets["aim"] = {0.0f, 1.0f};
        Frame(3);
        world().input.widgets.erase("aim");
        Frame();
    }
    float HookAhead(const game::BaseHookSkill& skill) const {
        return skill.hookModel->transform().position().z - Position().z;
    }

    std::array<game::SkillSo, 6> records = MakeSkillRecords();
    engine::GameObject* endPoint = nullptr;
    std::vector<std::string> hooked;
    std::vector<std::string> arrived;
};

}  // namespace player_testing
