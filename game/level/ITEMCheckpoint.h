#pragma once
// The checkpoint of one area. A touch records the area as the next respawn, pays gems for a
// newly reached area, switches the level's area groups, unlocks and saves the checkpoint,
// banks what the player carries, and gives the player the area's skill and character.
// Scenes bind SetCheckPoint to the enter event of a trigger on the checkpoint.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkillSo.h"

namespace game {

class ITEMCheckpoint : public engine::Component {
public:
    static constexpr const char* kUnlockedLevelLog = "UNLOCKED NEW LEVEL: ";

    // The area index: the object's place among its siblings, taken before the first frame.
    int checkpointIndex = 0;
    std::vector<int> areasActiveOnThisCp;               // areas whose live content is on here
    std::vector<int> decorAndGroundAreasActiveOnThisCp;  // areas whose ground and decoration are on here
    engine::Ref<engine::GameObject> checkpointVfxLoop;  // idle effect until touched
    engine::Ref<engine::GameObject> checkpointHitVfx;   // switched on by a touch
    const SkillSo* skillActivatedOnThisCp = nullptr;    // none: the area has no skill
    const PlayableCharacterSo* characterSo = nullptr;   // the area's character
    bool checkUnlockFirst = false;                      // give the skill only once the player has it
    engine::Ref<engine::GameObject> prevAreaBlocker;    // closes the way back once touched
    const CheckpointSo* checkpointSo = nullptr;         // none: nothing is unlocked or recorded

    void OnCreate() override;
    void OnFirstFrame() override;

    // The checkpoint touch.
    void SetCheckPoint();
    // Opens a further level and saves; no level is refused.
    void UnlockLevel(const LevelSO* level);

private:
    void CheckSkillActivate();
    void SetPlayerCharacterModel();
};

}  // namespace game
