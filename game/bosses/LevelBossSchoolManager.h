#pragma once
// The chase level's manager: the ghosts of the route register with it, the route's triggers
// start the chase (boss HUD and music) and its climax (music), and the finish kills every
// registered ghost, makes the player safe for the rest of the scene, pays and records the boss
// and goes back to the menu like a beaten boss, without the boss-dead event. The finish runs
// once per scene; a ghost gone before it is passed over.
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

struct BossSo;
class BossChaserTag;

class LevelBossSchoolManager : public engine::Component {
public:
    static constexpr float kChaseMusicVolume = 1.0f;

    // The manager of the current chase scene: the latest one created.
    static inline engine::Ref<LevelBossSchoolManager> Instance;

    const engine::AnimatorController* animController = nullptr;  // the ghosts' death states
    const engine::AudioClip* bgmStartChase = nullptr;
    const engine::AudioClip* bgmClimaxChase = nullptr;
    std::vector<engine::Ref<BossChaserTag>> ghostChasers;  // in order of registration
    std::string bossIcon;                                  // sprite
    const BossSo* bossData = nullptr;
    engine::Ref<engine::GameObject> explosionVfx;  // shown at the finish

    void OnCreate() override;
    void OnDestroyed() override;

    // The chase music, and the boss HUD with the boss's localized name and icon.
    void OnStartChase();
    void OnClimaxChase();
    void OnReachFinish();

    bool HasFinished() const { return finished_; }

private:
    void MakePlayerSafe();

    bool finished_ = false;
};

}  // namespace game
