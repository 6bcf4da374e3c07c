#pragma once
// The save-all routine and the resets of the one keyed save file, and the progress keys.
// Persistent singleton of the base scene. Every read and write goes through
// engine::SaveFile with its default settings; nothing here carries an encryption key.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace game {

class SaveManager : public engine::Component {
public:
    static inline engine::Ref<SaveManager> Instance;

    // Progress keys, in the order of the save file's table. Other subsystems name keys through these.
    static constexpr const char* CHECKPOINT = "CHECKPOINT";
    static constexpr const char* MONEY = "MONEY";
    static constexpr const char* GEM = "GEM";
    static constexpr const char* LIFE = "LIFE";
    static constexpr const char* VIP_XP = "VIP_XP";
    static constexpr const char* VIP_LEVEL = "VIP_LEVEL";
    static constexpr const char* TOTAL_DEATH = "TOTAL_DEATH";
    static constexpr const char* UNLOCKED_LEVEL_ID = "UNLOCKED_LEVEL_ID";
    static constexpr const char* AVAIL_UNLOCKED_LEVEL_ID = "AVAIL_UNLOCKED_LEVEL_ID";
    static constexpr const char* UNLOCKED_LEVEL_ID_BOSS = "UNLOCKED_LEVEL_ID_BOSS";
    static constexpr const char* BEATEN_BOSS_ID = "BEATEN_BOSS_ID";
    static constexpr const char* BEATEN_LEVEL_ID = "BEATEN_LEVEL_ID";
    static constexpr const char* UNLOCKED_SKIN_ID = "UNLOCKED_SKIN_ID";
    static constexpr const char* UNLOCKED_BUNDLE_SKIN_ID = "UNLOCKED_BUNDLE_SKIN_ID";
    static constexpr const char* UNLOCKED_CHAR_ID = "UNLOCKED_CHAR_ID";
    static constexpr const char* UNLOCKED_SKILL = "UNLOCKED_SKILL";
    static constexpr const char* COLLECTED_TREASURE = "COLLECTED_TREASURE";
    static constexpr const char* COLLECTED_CHECKPOINT = "COLLECTED_CHECKPOINT";
    static constexpr const char* UNLOCKED_WALKTHROUGH_CP = "UNLOCKED_WALKTHROUGH_CP";
    static constexpr const char* VIP_REWARD_CLAIM = "VIP_REWARD_CLAIM";
    static constexpr const char* UNLOCKED_WALKTHROUGH_TREASURE_CP = "UNLOCKED_WALKTHROUGH_TREASURE_CP";
    static constexpr const char* WALKTHROUGH_PROGRESS_ADS = "WALKTHROUGH_PROGRESS_ADS";
    static constexpr const char* TASK_PROGRESS = "TASK_PROGRESS";
    static constexpr const char* CUR_BORVIK_SKIN = "CUR_BORVIK_SKIN";
    static constexpr const char* CUR_TOV_SKIN = "CUR_TOV_SKIN";
    static constexpr const char* CUR_SELTO_SKIN = "CUR_SELTO_SKIN";
    static constexpr const char* CUR_LUMEA_SKIN = "CUR_LUMEA_SKIN";
    static constexpr const char* CUR_DOREK_SKIN = "CUR_DOREK_SKIN";
    static constexpr const char* CUR_JEV_SKIN = "CUR_JEV_SKIN";

    // Seconds a save-all run keeps the saving indicator up.
    static constexpr float kIndicatorSeconds = 0.5f;

    bool autoLoad = false;       // designer: LoadGame at the first frame
    engine::Event<> onSave;      // once per save-all run, after its writes
    engine::Event<> onLoad;      // by LoadGame
    bool isSaving = false;       // from the start of a run to the end of the first run to end

    void OnCreate() override;    // singleton rule
    void OnFirstFrame() override;

    // Writes the whole progress at once, then keeps the indicator up for 0.5 s of game time.
    // Runs may overlap; the first to end hides the shared indicator. Needs no SaveManager
    // object: the run is tied to none.
    static void SaveAll();
    void LoadGame();
    void DeleteSaveFile(const std::string& key);
    void DeleteAllSaveFile();

    // The save-all's writes alone (no indicator, no event), from GameManager::Instance.
    static void WriteAllKeys();

private:
    static engine::Routine SaveAllRoutine();
};

}  // namespace game
