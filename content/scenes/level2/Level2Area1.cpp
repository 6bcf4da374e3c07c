// Level 2, area 1: spikes that blink in the east lane, and a red-light round in the west lane
// that only runs while the player stands in it.
#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level/PlayerRig.h"
#include "content/scenes/level2/Level2Parts.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/render/Light.h"
#include "game/hazards/FlickeringObject.h"
#include "game/hazards/RLGLKillPlayer.h"
#include "game/hazards/TrafficLightController.h"

namespace content::scenes::level2 {
namespace {

using level::Bounds;

const Bounds kFlickerSpikes = level::EastLane(8.0f, 10.0f);
const Bounds kTrafficLightZone = level::WestLane(16.0f, 24.0f);
const engine::Vec3 kTrafficLamp{-3.2f, 2.5f, 25.0f};

// The FlickeringObject sits on the parent and not on the blades: it switches the blades off and
// must itself stay active to switch them on again. The warning hangs beside the blades for the
// same reason, so it can show while they are off.
void BuildFlickerSpikes(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("FlickerSpikes", area);
    auto* flicker = go->AddComponent<game::FlickeringObject>();
    engine::GameObject* blades = engine::CreateObject("FlickerSpikesBlades", go);
    level::AddKillingVolume(*blades, kFlickerSpikes, "obstacle_spike");
    level::Model("FlickerSpikesModel", "SpikeIron", blades);
    engine::GameObject* warning = level::Model("FlickerSpikesWarning", "WarningGlow", go);
    // Put at the middle of the killing volume, on the floor; with z from 8 to 10 that is z = 9.
    warning->transform().SetPosition({kFlickerSpikes.Center().x, 0.0f, kFlickerSpikes.Center().z});
    flicker->objectToFlicker = blades;
    flicker->flickerIndicator = warning;
    flicker->delayOnStart = 1.0f;
    flicker->timerOn = {1.0f, 2.0f};
    flicker->timerOff = {1.0f, 2.0f};
    flicker->disableIndicatorOnFlicker = true;
}

// Both captures are by value, so the listener does not depend on this call's arguments staying
// alive.
void Switch(engine::Event<>& event, engine::GameObject* go, bool on) {
    event.AddSceneListener(engine::WeakCallback(go, [go, on] { go->SetActive(on); }));
}

void BuildTrafficLight(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("TrafficLight", area);
    go->SetActive(false);  // the zone runs it
    auto* lights = go->AddComponent<game::TrafficLightController>();
    // Every pattern opens on green and has a yellow before its first red, so the player gets a
    // warning before moving turns deadly.
    lights->inputPatternList = {"GGYR", "GYRR", "GGGYR"};
    lights->minInputDelay = 0.8f;
    lights->maxInputDelay = 1.2f;
    lights->startDelay = 0.5f;
    engine::GameObject* lamp = level::Model("TrafficLamp", "LampGlass", go);
    lamp->transform().SetPosition(kTrafficLamp);
    lights->lightList.emplace_back(lamp->AddComponent<engine::Light>());

    // Red is the part that kills whoever moves.
    engine::GameObject* red = engine::CreateObject("RedLight", go);
    red->SetActive(false);
    auto* judge = red->AddComponent<game::RLGLKillPlayer>();
    auto* hazard = red->AddComponent<game::DamageObject>();
    hazard->obstacleSo = level::FindObstacle("obstacle_red_light");
    // The judge decides when to kill, and the DamageObject beside it does the damage with the
    // red-light obstacle record.
    judge->onKillPlayer.AddSceneListener(engine::WeakCallback(hazard, &game::DamageObject::DamagePlayer));
    // Red is active only between a red light and the next green or yellow. Without the two off
    // switches it would go on judging after the light had changed.
    Switch(lights->onRed, red, true);
    Switch(lights->onGreen, red, false);
    Switch(lights->onYellow, red, false);

    // The zone hangs under the area and not under the lights, which start inactive: as their child
    // it could not switch them on. It is not limited to one use, so each visit runs the round
    // again.
    engine::GameObject* zoneObject = engine::CreateObject("TrafficLightZone", area);
    game::BaseTrigger* zone = level::AddTriggerVolume(*zoneObject, kTrafficLightZone, {level::kPlayerTag});
    zone->onTriggerEnter.AddSceneListener(engine::WeakCallback(go, [go](engine::Collider&) { go->SetActive(true); }));
    zone->onTriggerExit.AddSceneListener(engine::WeakCallback(go, [go, red](engine::Collider&) {
        // Red is reset as well, so that leaving during a red light does not leave the killing part
        // on for the next visit.
        red->SetActive(false);
        go->SetActive(false);
    }));
}

}  // namespace

// Hazards go under the area's dynamic objects and the lanterns under its ground and decoration
// parent, so the two groups can be switched separately.
void BuildArea1(game::AreaTag& area) {
    engine::GameObject* objects = area.dynamicObjParent.Get();
    BuildFlickerSpikes(objects);
    BuildTrafficLight(objects);
    level::Decoration("Lanterns1", {level::kWestLane, 0.0f, 4.0f}, "LanternGlow", area.groundAndDecorParent.Get());
}

}  // namespace content::scenes::level2
