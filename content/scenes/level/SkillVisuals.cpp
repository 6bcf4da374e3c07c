/*
 * Gives the button skills their visible parts by filling fields on skill components the player
 * already has. Parts come in two kinds: hidden objects that are switched on when needed, and
 * effects whose objects stay on but wait to be played. The skills are reached through the holder,
 * so its fields must be set before this runs. The gauntlet and boots hang from the model, the
 * other parts from the player.
 */
#include "content/scenes/level/SkillVisuals.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/skills/SkillShamanVisionArea.h"

namespace content::scenes::level {
namespace {

constexpr float kBurstSeconds = 0.5f;

engine::GameObject* HiddenPart(const char* name, engine::GameObject* parent, const char* material) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->SetActive(false);
    // With a null material the object gets no renderer and is just a switchable holder.
    if (material != nullptr) go->AddComponent<engine::MeshRenderer>()->material = material;
    return go;
}

// Stays switched on and plays only when a skill tells it to.
engine::ParticleEffect* Effect(const char* name, engine::GameObject* parent) {
    auto* effect = engine::CreateObject(name, parent)->AddComponent<engine::ParticleEffect>();
    effect->playOnActivation = false;
    effect->duration = kBurstSeconds;
    return effect;
}

void AddBoulder(engine::GameObject& player, engine::GameObject* model, game::SKILLGuardianBoulder& boulder) {
    boulder.rockGauntlet = HiddenPart("RockGauntlet", model, "RockGauntlet");
    // Named by the header's constant, so other code can find the armour by the same string. It
    // hangs from the player, while the gauntlet follows the model.
    boulder.rockArmor = HiddenPart(kRockArmor, &player, "RockArmor");
    boulder.skillVfx = Effect("RockArmorBreakVfx", &player);
}

void AddVision(engine::GameObject& player, game::SKILLShamanVision& vision) {
    engine::GameObject* go = HiddenPart("ShamanVision", &player, "ShamanVisionGlow");
    // The area sits on the same object as the glow, so one switch turns the look and the reach on
    // and off together. A radius of 6 covers a circle 12 units across.
    go->AddComponent<game::SkillShamanVisionArea>()->radius = kVisionRadius;
    vision.visionGo = go;
    vision.visionDuration = kVisionSeconds;
}

void AddLeap(engine::GameObject& player, engine::GameObject* model, game::SKILLLeap& leap) {
    leap.skillModel = HiddenPart("LeapBoots", model, "LeapBoots");
    leap.jumpTrailVfx = Effect("JumpTrailVfx", &player);
    // Filled with a duration in seconds, despite the field's name, so a larger value means a
    // longer leap.
    leap.leapSpeed = kLeapSeconds;
    leap.leapHeight = kLeapHeight;
}

void AddTimelapse(engine::GameObject& player, game::SKILLTimelapse& flash) {
    flash.timelapseIndicator = HiddenPart("TimelapseIndicator", &player, "TimelapseMarker");
    flash.timelapseTrailIndicator = HiddenPart("TimelapseTrail", &player, "TimelapseTrail");
    flash.timelapsePortalVfx1 = Effect("TimelapsePortalStart", &player);
    flash.timelapsePortalVfx2 = Effect("TimelapsePortalEnd", &player);
    flash.timelapseTrailVfx = Effect("TimelapseTrailVfx", &player);
}

}  // namespace

void AddSkillVisuals(engine::GameObject& player, const game::PlayerSkill& holder) {
    engine::Transform* modelTransform = player.transform().Find("Model");
    // Without a "Model" child the worn parts go on the player itself, so the skills' fields are
    // still filled.
    engine::GameObject* model = modelTransform != nullptr ? &modelTransform->gameObject() : &player;
    // A skill missing from the holder is passed over, and the others still get their parts.
    if (auto* boulder = holder.skillGuardianBoulder.Get()) AddBoulder(player, model, *boulder);
    if (auto* vision = holder.skillShamanVision.Get()) AddVision(player, *vision);
    if (auto* leap = holder.skillLeap.Get()) AddLeap(player, model, *leap);
    if (auto* flash = holder.skillTimeLapse.Get()) AddTimelapse(player, *flash);
}

}  // namespace content::scenes::level
