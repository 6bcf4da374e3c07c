/*
 * Applies everything a checkpoint touch changes. SetCheckPoint first settles the reward and death
 * count of the stretch just finished, then switches the level's areas, records this checkpoint in
 * the GameManager, and swaps the effects and the blocker. After that it banks carried treasure and
 * hands over the area's skill and character, and it saves last. The GameManager is required for a
 * touch; the level run and the player are optional, and their steps are skipped with a warning
 * when absent.
 */
#include "game/level/ITEMCheckpoint.h"

#include <algorithm>
#include <string>

#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/level/GameplayManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"

namespace game {

using engine::Log;

namespace {

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

}  // namespace

// The way back stays open until the touch switches the blocker on.
void ITEMCheckpoint::OnCreate() { SetVisible(prevAreaBlocker, false); }

// Sibling order is therefore data: reordering checkpoints in the scene changes the area index that
// a touch stores in the GameManager.
void ITEMCheckpoint::OnFirstFrame() { checkpointIndex = transform().GetSiblingIndex(); }

void ITEMCheckpoint::SetCheckPoint() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("checkpoint " + gameObject().name + ": the touch needs the GameManager");
        return;
    }
    GameplayManager* run = GameplayManager::Instance.Get();
    if (run == nullptr) Log::Warning("checkpoint " + gameObject().name + ": no level run; nothing is paid or switched");

    // The touch that starts a run (the spawn checkpoint, after a load or a death) pays nothing.
    if (run != nullptr && run->canHitNewCheckpoint) {
        run->GivePlayerGemRewardOnCp();  // still with the previous checkpoint's extra range
        gm->totalDeathThisCp = 0;
        gm->OnGetCheckpoint();
    }
    if (run != nullptr) {
        // Set only after the payment test above: a touch that finds the flag false pays nothing,
        // but leaves it true so the next touch can pay.
        run->canHitNewCheckpoint = true;
        run->SetActivateDyanmicObjAreas(areasActiveOnThisCp);
        run->SetActivateGroundAndDecorAreas(decorAndGroundAreasActiveOnThisCp);
    }
    gm->currentAreaIndex = checkpointIndex;
    gm->OnGetCheckpoint();
    gm->currentCpSo = checkpointSo;
    // A checkpoint already unlocked skips this block, so touching it again after a respawn does
    // not unlock it twice.
    if (checkpointSo != nullptr && !gm->CheckArea(checkpointSo)) {
        gm->UnlockNewCheckpoint(checkpointSo, true);
        SaveManager::SaveAll();
    }

    SetVisible(checkpointVfxLoop, false);
    SetVisible(checkpointHitVfx, true);
    SetVisible(prevAreaBlocker, true);

    if (PlayerManager* player = PlayerManager::Instance.Get(); player != nullptr && player->playerTreasure)
        player->playerTreasure->OnHitCheckpointWithTreasure();
    else
        Log::Warning("checkpoint " + gameObject().name + ": no carried treasure to bank (no player treasure holder)");
    CheckSkillActivate();
    SetPlayerCharacterModel();

    if (run != nullptr) run->currentCheckpointSo = checkpointSo;
    // Treasure, skill and character were handled after the save above, which also runs only for a
    // newly unlocked checkpoint, so this one is needed on every touch.
    SaveManager::SaveAll();
}

// An area without a skill takes the current one away. An area whose skill must be unlocked first,
// and is not, leaves the player's current skill as it was. The manager is used unchecked, since
// SetCheckPoint has already returned when there is none.
void ITEMCheckpoint::CheckSkillActivate() {
    PlayerManager* player = PlayerManager::Instance.Get();
    PlayerSkill* skills = player != nullptr ? player->playerSkill.Get() : nullptr;
    if (skills == nullptr) {
        Log::Warning("checkpoint " + gameObject().name + ": the player has no skill holder");
        return;
    }
    if (skillActivatedOnThisCp == nullptr) {
        skills->DeactivateSkill();
        return;
    }
    const GameManager* gm = GameManager::Instance.Get();
    const IdList& unlocked = gm->unlockedSkillsId;
    if (!checkUnlockFirst || std::find(unlocked.begin(), unlocked.end(), skillActivatedOnThisCp->id) != unlocked.end())
        skills->ActivateSkill(skillActivatedOnThisCp);
}

// Relies on SetCheckPoint having checked the manager. The area's character is unlocked even when
// the player's own choice is kept.
void ITEMCheckpoint::SetPlayerCharacterModel() {
    GameManager* gm = GameManager::Instance.Get();
    if (characterSo == nullptr) {
        Log::Error("checkpoint " + gameObject().name + " has no character; the player keeps character and skin");
        return;
    }
    gm->UnlockNewChar(characterSo, true);
    // A VIP perk keeps the player's own choice.
    if (!gm->allowChangeCharacter) gm->currentSelectedChar = characterSo;

    // Read after the assignment above, so the skin belongs to whoever is now selected: the area's
    // character, or the player's own choice when changing is allowed.
    const PlayableCharacterSo* wearer = gm->currentSelectedChar;
    PlayerManager* player = PlayerManager::Instance.Get();
    PlayerModelController* model = player != nullptr ? player->playerModel.Get() : nullptr;
    if (wearer == nullptr) Log::Warning("checkpoint " + gameObject().name + ": no character is selected; the skin stays");
    else if (model == nullptr) Log::Warning("checkpoint " + gameObject().name + ": the player has no model to dress");
    else model->ChangeSkin(gm->GetCharacterSkin(wearer->playableCharacterType));
    // Comes after the selection is final, because the HUD reads currentSelectedChar when this
    // event reaches it.
    gm->OnChangeCharIcon();
}

void ITEMCheckpoint::UnlockLevel(const LevelSO* level) {
    if (level == nullptr) {
        Log::Warning("checkpoint " + gameObject().name + ": UnlockLevel has no level; nothing is unlocked");
        return;
    }
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("checkpoint " + gameObject().name + ": UnlockLevel needs the GameManager");
        return;
    }
    gm->UnlockNewLevel(level, true);
    Log::Info(kUnlockedLevelLog + level->id);
}

}  // namespace game
