/*
 * Builds a complete small level in code and lets tests enter it like a real scene. The fixture's
 * constructor fills the records, makes the global screens and registers BuildRunLevel as the
 * loader of the level scene; EnterLevel switches to that scene, which runs the builder, and a
 * reload runs it again. Each build replaces the pointers in `level`, while the records, `layout`
 * and the event counters belong to the fixture and outlast it. Tests therefore change layout and
 * records before entering, and read `level` afresh after a reload.
 */
#pragma once
// A level scene as level scenes are built, over a started GameManager with a save file: a
// walled-off corridor along +z with three areas ("Area1" to "Area3", each with its live and
// ground groups), three checkpoints under "Checkpoints" at z = 0, 30 and 60 (a "Player"-only,
// once-only trigger bound to SetCheckPoint; live and ground lists: the areas k-1, k, k+1 that
// exist; characters Borvik, Jev, Lumea; a skill in area 1 only; each later checkpoint's
// blocker 2 units south of it), the goal at z = 90, one decoration, the treasures and reminder dialogue a test asks for,
// the player (hub, health, skill holder, treasure carrier, model), the in-level canvas with the walkthrough button's animation, and the global screens with the gem
// pop-up and the refill window. The level is entered through SwitchScene, as from the menu.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "game/core/records/BossSo.h"
#include "game/core/records/DialogueGroupSo.h"
#include "game/core/records/SkillSo.h"
#include "game/core/records/TreasureSo.h"
#include "game/level/AreaTag.h"
#include "game/level/ChangeSceneTrigger.h"
#include "game/level/DecorationTag.h"
#include "game/level/DialogueController.h"
#include "game/level/GameplayManager.h"
#include "game/level/ITEMCheckpoint.h"
#include "game/level/TreasureInteractable.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"
#include "game/services/SettingManager.h"
#include "game/ui/CurrencyNotifier.h"
#include "game/ui/UIManager.h"
#include "LevelUiFixture.h"

namespace level_testing {

// Used for the registered loader, for the switch and for the level record's sceneName; these have
// to agree for the level to be found again.
inline constexpr const char* kRunLevelScene = "SCENE Level Run";
// Sizes the per-area arrays and bounds the build loops. The character list names three entries and
// the goal's distance is written as 3 spacings, so a change here touches those too.
inline constexpr int kAreas = 3;
inline constexpr float kCheckpointSpacing = 30.0f;
inline constexpr const char* kTreasureMaterial = "mat_treasure";
inline constexpr const char* kTreasureSeeThrough = "mat_treasure_transparent";

// Keeps the amounts in the order they were paid, so a test can compare the last one with the
// change in gems, or find the list empty when nothing was paid.
class FakeGemPopUp : public engine::Component, public game::CurrencyNotifier {
public:
    std::vector<std::int64_t> shown;
    void NotifGetNewCurrency(std::int64_t amount) override { shown.push_back(amount); }
};

// Plain pointers into the level that was built last; nothing here owns an object. Once that level
// is unloaded they must not be followed until the next build has replaced them.
struct RunLevel {
    game::GameplayManager* run = nullptr;
    LevelCanvas canvas;
    engine::Animator* walkthroughAnim = nullptr;
    engine::GameObject* player = nullptr;
    game::PlayerManager* hub = nullptr;
    game::PlayerSkill* skill = nullptr;
    game::PlayerTreasureCollect* treasure = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayerModelController* model = nullptr;
    std::array<game::AreaTag*, kAreas> areas{};
    std::array<game::ITEMCheckpoint*, kAreas> checkpoints{};
    std::array<game::BaseTrigger*, kAreas> checkpointTriggers{};
    std::array<engine::GameObject*, kAreas> hitVfx{};
    std::array<engine::GameObject*, kAreas> loopVfx{};
    // Entry 0 stays null, since the first checkpoint has no area before it to close off.
    std::array<engine::GameObject*, kAreas> blockers{};
    game::ChangeSceneTrigger* goal = nullptr;
    engine::GameObject* teleportVfx = nullptr;
    engine::GameObject* decoration = nullptr;
    std::vector<game::TreasureInteractable*> treasures;
    game::DialogueController* reminder = nullptr;
};

class LevelRunFixture : public LevelUiFixture {
protected:
    LevelRunFixture() {
        // Comes before the loader is registered, because BuildRunLevel hands out the addresses of
        // these records.
        MakeLevelRecords();
        // With the scripted draw 0.5 this range gives 2 + 0.5 * 2 = 3, the base amount the reward
        // tests count on.
        gm->defaultRewardGemOnCp = {2.0f, 4.0f};
        gm->currentSelectedChar = &borvik;
        engine::CreateObject("Settings")->AddComponent<game::SettingManager>();
        MakeGlobalScreens();
        world().registry().Register(kRunLevelScene, 5, [this](engine::Scene&) { BuildRunLevel(); });
        Frame();
    }
    // The script is shared by the whole process, so draws left over from a test that stopped early
    // would otherwise be used by the next one.
    ~LevelRunFixture() override { engine::Random::ClearScript(); }

    // From the menu into the level, as an area button does; runs until the switch has ended.
    void EnterLevel() {
        gm->SwitchScene(kRunLevelScene);
        // The wait ends when no switch is running, which is also the case when the level sent the
        // player straight back to the menu. It does not prove that the level is the active scene,
        // and a failure here leaves only this helper, not the calling test.
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    }

    // Walks the player (a teleport, the way the spawn places it) into a checkpoint's trigger
    // and steps until the touch has happened.
    void TouchCheckpoint(int k) {
        // TouchCheckpoint(1) places the player at z = 30, the centre of the second box. The
        // triggers fire once only, so a second touch in the same build does nothing; a reload
        // makes new triggers.
        PlaceAt(k * kCheckpointSpacing);
        Frame(4);
    }
    void PlaceAt(float z) {
        engine::CharacterController* cc = level.hub->characterController.Get();
        // The controller is off while the position is written, so this is a jump and not a walk
        // through the triggers on the way. x = 0 and y = 1 are those of the checkpoints and the
        // goal, so z alone decides what is touched.
        cc->SetEnabled(false);
        level.player->transform().SetPosition({0.0f, 1.0f, z});
        cc->SetEnabled(true);
    }

    std::int64_t Gem() const { return gm->Gem(); }
    bool Listed(const game::IdList& list, const std::string& id) const {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    // What each built level gets before its objects switch on; tests change it before entering.
    struct Layout {
        // When false, level.goal and level.teleportVfx stay null.
        bool withGoal = true;
        int treasureCount = 0;  // treasures in area 1: model, glow and burst
        bool decorations = true;
        bool reminderDialogue = false;
    } layout;

    RunLevel level;  // the level last built
    // The checkpoints point at these elements, so a record keeps its address over reloads and
    // tests can compare the run's current record with &cpRecords[0].
    std::array<game::CheckpointSo, kAreas> cpRecords;
    game::PlayableCharacterSo jev;
    game::PlayableCharacterSo lumea;
    std::array<const game::PlayableCharacterSo*, kAreas> areaCharacters{};
    game::SkillSo shamanVision;
    game::BossSo boss;
    game::LevelSO runLevelSo;
    std::array<game::TreasureSo, 3> treasureRecords;
    game::DialogueGroupSo reminderRecord;  // no lines unless a test gives some
    game::UIManager* ui = nullptr;
    FakeGemPopUp* gemPopUp = nullptr;
    engine::GameObject* refillWindow = nullptr;
    // Both counters start at 0 with the fixture; building a level does not reset them.
    int beatLevelEvents = 0;
    int checkpointEvents = 0;

private:
    void MakeLevelRecords() {
        for (int k = 0; k < kAreas; ++k) {
            auto& cp = cpRecords[static_cast<std::size_t>(k)];
            cp.id = "cp_run_a" + std::to_string(k + 1);
            cp.name = "Area " + std::to_string(k + 1);
            // Area 2 (k = 1) gets 20 to 24, so a draw of 0.5 gives 22. The ranges do not overlap,
            // so the amount paid shows which checkpoint's record was used.
            cp.extraGemThisCp = {10.0f * static_cast<float>(k + 1), 10.0f * static_cast<float>(k + 1) + 4.0f};
        }
        jev.id = "CHAR_JEV";
        jev.playableCharacterType = game::PlayableCharacters::JEV;
        lumea.id = "CHAR_LUMEA";
        lumea.playableCharacterType = game::PlayableCharacters::LUMEA;
        borvik.playableCharacterType = game::PlayableCharacters::BORVIK;
        areaCharacters = {&borvik, &jev, &lumea};
        shamanVision.id = "skill_shaman_vision";
        shamanVision.skillEnum = game::BasicSkills::SHAMAN_VISION;
        boss.id = "boss_run";
        runLevelSo.id = "level_run";
        runLevelSo.sceneName = kRunLevelScene;
        // The builder hands out the level record by address, so a test can take the boss away
        // before entering and get a level without one.
        runLevelSo.levelBossArea.bossSo = &boss;
        for (std::size_t i = 0; i < treasureRecords.size(); ++i) treasureRecords[i].id = "treasure_" + std::to_string(i);
        gm->onBeatLevel.AddSceneListener([this] { ++beatLevelEvents; });
        gm->onGetCheckpoint.AddSceneListener([this] { ++checkpointEvents; });
    }

    // Called once from the constructor and not from the level builder, so the pop-up's list and
    // the state of the refill window can still be read after a reload or back at the menu.
    void MakeGlobalScreens() {
        engine::GameObject* global = engine::CreateObject("GlobalUi");
        ui = global->AddComponent<game::UIManager>();
        gemPopUp = global->AddComponent<FakeGemPopUp>();
        ui->notifCurrencyUIGem = gemPopUp;
        engine::GameObject* loading = engine::CreateObject("LoadingScreen", global);
        loading->SetActive(false);
        ui->loadingScreenUi = loading;
        refillWindow = engine::CreateObject("RechargeLifeUI", global);
        refillWindow->SetActive(false);
        ui->rechargeLifeUI = refillWindow;
    }

    static engine::GameObject* Child(const std::string& name, engine::GameObject* parent, bool active = true) {
        engine::GameObject* go = engine::CreateObject(name, parent);
        // The object is switched off before the caller adds anything to it, so components on an
        // inactive child arrive on an object that is already off.
        go->SetActive(active);
        return go;
    }

    void BuildRunLevel() {
        // Drops the pointers of the previous build. Without it the treasures of a reloaded level
        // would be appended to the old ones, and parts the layout now leaves out would keep their
        // old pointers.
        level = RunLevel{};
        engine::GameObject* root = engine::CreateObject("GameplayManager");
        level.run = root->AddComponent<game::GameplayManager>();
        level.run->levelSo = &runLevelSo;

        level.canvas = BuildLevelCanvas();
        level.walkthroughAnim = level.canvas.walkthroughButton->gameObject().AddComponent<engine::Animator>();
        // Off from the start, so an enabled animator in a test means that the walkthrough reminder
        // switched it on.
        level.walkthroughAnim->SetEnabled(false);
        level.canvas.manager->gameplayUIHUD->walkthroughAnim = level.walkthroughAnim;

        level.player = engine::CreateObject("Player");
        // Kept off until the components and the model child are in place, so none of them switches
        // on while a sibling is still to be added.
        level.player->SetActive(false);
        level.player->tag = "Player";
        auto* cc = level.player->AddComponent<engine::CharacterController>();
        cc->radius = 0.5f;
        cc->height = 2.0f;
        level.skill = level.player->AddComponent<game::PlayerSkill>();
        level.treasure = level.player->AddComponent<game::PlayerTreasureCollect>();
        level.hub = level.player->AddComponent<game::PlayerManager>();
        level.model = Child("Model", level.player)->AddComponent<game::PlayerModelController>();
        level.health = level.player->AddComponent<game::PlayerHealth>();
        // Well before the first checkpoint, whose box reaches from z = -1 to 1. The player touches
        // no trigger here, and finding it at a checkpoint shows that the spawn moved it.
        level.player->transform().SetPosition({0.0f, 1.0f, -20.0f});
        level.player->SetActive(true);

        for (int k = 0; k < kAreas; ++k) {
            engine::GameObject* area = engine::CreateObject("Area" + std::to_string(k + 1));
            auto* tag = area->AddComponent<game::AreaTag>();
            // Two separate groups, because the run switches ground and live objects by separate
            // lists: an area can show its ground while its live objects are off.
            tag->groundAndDecorParent = Child("Ground", area);
            tag->dynamicObjParent = Child("Dynamic", area);
            level.areas[static_cast<std::size_t>(k)] = tag;
        }
        if (layout.decorations) {
            level.decoration = Child("Lantern", level.areas[0]->groundAndDecorParent.Get());
            level.decoration->AddComponent<game::DecorationTag>();
        }
        for (int i = 0; i < layout.treasureCount; ++i) {
            engine::GameObject* go = Child("Treasure" + std::to_string(i), level.areas[0]->dynamicObjParent.Get());
            auto* t = go->AddComponent<game::TreasureInteractable>();
            // The records are reused when there are more treasures than records: with four, the
            // last one gets treasure_0 again and shares its id with the first.
            t->treasureSo = &treasureRecords[static_cast<std::size_t>(i) % treasureRecords.size()];
            t->treasureModel = Child("Model", go);
            t->treasureModel->AddComponent<engine::MeshRenderer>()->material = kTreasureMaterial;
            t->vfxLoop = Child("VfxLoop", go);
            t->vfxBurst = Child("VfxBurst", go, false);
            t->transparentMat = kTreasureSeeThrough;
            level.treasures.push_back(t);
        }
        if (layout.reminderDialogue) {
            // Built switched off, so a test can take the active object as proof that the reminder
            // was opened.
            engine::GameObject* go = Child("ReminderDialogue", root, false);
            level.reminder = go->AddComponent<game::DialogueController>();
            level.reminder->dialogueGroupSo = &reminderRecord;
            level.run->dialogueController = level.reminder;
        }

        engine::GameObject* checkpoints = engine::CreateObject("Checkpoints");
        for (int k = 0; k < kAreas; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const float z = kCheckpointSpacing * static_cast<float>(k);
            engine::GameObject* go = Child("Checkpoint" + std::to_string(k + 1), checkpoints);
            go->transform().SetPosition({0.0f, 1.0f, z});
            auto* box = go->AddComponent<engine::BoxCollider>();
            // 2 units deep around the centre: the second checkpoint, at z = 30, covers z = 29 to
            // 31.
            box->size = {10.0f, 4.0f, 2.0f};
            box->isTrigger = true;
            auto* trigger = go->AddComponent<game::BaseTrigger>();
            trigger->tags = {"Player"};
            trigger->triggerOnce = true;
            auto* cp = go->AddComponent<game::ITEMCheckpoint>();
            // The captured pointer is to a component on the trigger's own object, so the two go
            // together when the level is unloaded.
            trigger->onTriggerEnter.AddSceneListener([cp](engine::Collider&) { cp->SetCheckPoint(); });
            // Leaves out neighbours that do not exist: the first checkpoint lists areas 0 and 1,
            // the second 0, 1 and 2, the third 1 and 2.
            for (int a = k - 1; a <= k + 1; ++a) {
                if (a < 0 || a >= kAreas) continue;
                cp->areasActiveOnThisCp.push_back(a);
                cp->decorAndGroundAreasActiveOnThisCp.push_back(a);
            }
            level.loopVfx[i] = Child("VfxLoop", go);
            level.hitVfx[i] = Child("VfxHit", go, false);
            cp->checkpointVfxLoop = level.loopVfx[i];
            cp->checkpointHitVfx = level.hitVfx[i];
            if (k > 0) {
                // A bare object with no collider, so it stops nobody; tests can look only at
                // whether it is active. The second checkpoint's blocker stands at z = 28, just
                // before the box begins at 29.
                level.blockers[i] = engine::CreateObject("Blocker" + std::to_string(k + 1));
                level.blockers[i]->transform().SetPosition({0.0f, 1.0f, z - 2.0f});
                cp->prevAreaBlocker = level.blockers[i];
            }
            cp->characterSo = areaCharacters[i];
            // The other checkpoints carry a null skill, so both cases occur in one level.
            cp->skillActivatedOnThisCp = k == 0 ? &shamanVision : nullptr;
            cp->checkpointSo = &cpRecords[i];
            level.checkpoints[i] = cp;
            level.checkpointTriggers[i] = trigger;
            // Added in area order, because the stored area index picks the starting checkpoint
            // from this list: index 2 starts the player at z = 60.
            level.run->itemCheckpoints.push_back(cp);
        }

        if (layout.withGoal) {
            engine::GameObject* goal = engine::CreateObject("Goal");
            // z = 90, one spacing beyond the last checkpoint, so a player placed at a checkpoint
            // does not touch the goal.
            goal->transform().SetPosition({0.0f, 1.0f, 3.0f * kCheckpointSpacing});
            auto* box = goal->AddComponent<engine::BoxCollider>();
            box->size = {10.0f, 4.0f, 2.0f};
            box->isTrigger = true;
            level.goal = goal->AddComponent<game::ChangeSceneTrigger>();
            level.goal->tags = {"Player"};
            level.goal->triggerOnce = true;
            level.teleportVfx = Child("VfxTeleport", goal, false);
            level.goal->vfxTeleport = level.teleportVfx;
        }

        // The finds come last because they collect what stands in the scene at that moment; an
        // area, treasure or decoration made after them would be missing from the run's lists. They
        // go in hierarchy order, so the areas must be created in the order of their indices.
        level.run->FindAllAreas();
        level.run->FindAllTreasures();
        level.run->FindAllDecorationParent();
    }
};

}  // namespace level_testing
