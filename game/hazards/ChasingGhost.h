#pragma once
// A ghost that hunts the player over the ground with its navigation agent: it starts when the
// player comes within checkRange and gives up beyond outRange; in between it keeps doing what
// it did. It always faces the player about the vertical axis. Its agent may be removed (a
// chaser's death takes it) while the ghost lives on: it then only turns.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/records/HostileSo.h"
#include "game/player/PlayerManager.h"

namespace game {

class ChasingGhost : public engine::Component {
public:
    float checkRange = 5.0f;  // units: a chase starts within it
    float moveSpeed = 3.0f;   // units per second
    float outRange = 10.0f;   // units: a chase stops beyond it
    const HostileSo* hostileData = nullptr;  // replaces the three above at the first frame
    engine::Ref<PlayerManager> player;       // the scene's hub when left empty
    engine::Ref<engine::NavAgent> navigationAgent;  // the ghost's own when left empty
    bool isChasing = false;
    float distanceToPlayer = 0.0f;
    engine::Ref<engine::GameObject> targetPlayer;
    std::vector<const engine::AudioClip*> sfxsOnStartChasing;  // one plays as a chase begins
    engine::Ref<engine::AudioSource> audioSource;              // the ghost's own, taken at creation

    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    void Chase();
    void StopChase();
};

}  // namespace game
