#pragma once
// A boss arena for tests: the started progress state, the global screens with their fade, the
// music service, and a level scene holding the in-level canvas with its boss HUD, the player
// and a test boss whose phases and actions the test chooses. The boss's first frame (the start
// of the fight) comes with the first frame after the scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/bosses/BaseBossController.h"
#include "game/core/records/BossSo.h"
#include "game/level/BossUI.h"
#include "game/level/GameplayManager.h"
#include "game/level/LevelUiFixture.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/CanvasGroupFader.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/UIManager.h"

namespace boss_testing {

inline constexpr const char* kArenaScene = "SCENE Boss Arena";

// A boss that records what the dispatch calls and applies its phases the way the fights do:
// after a change, the new phase's setting, then idle.
class TestBoss : public game::BaseBossController {
public:
    std::vector<std::string> calls;
    int hitReactions = 0;
    int deathsSeen = 0;

    void OnFirstFrame() override {
        BaseBossController::OnFirstFrame();
        BeginPhases(bossPhaseSettings);
    }
    void OnDead() override {
        BaseBossController::OnDead();
        ++deathsSeen;
    }
    void OnGetHit() override { ++hitReactions; }
    void IdleAction() override {
        calls.push_back("Idle");
        BaseBossController::IdleAction();
    }
    void MovingAction() override {
        calls.push_back("Moving");
        BaseBossController::MovingAction();
    }
    void PrepareAttackAction() override { calls.push_back("PrepareAttack"); }
    void AttackAction() override { calls.push_back("Attack"); }
    void StunnedAction() override { calls.push_back("Stunned"); }
    void TestAttack1() override { calls.push_back("Test1"); }
    void TestAttack2() override { calls.push_back("Test2"); }
    void TestAttack3() override { calls.push_back("Test3"); }
    void TestAttack4() override { calls.push_back("Test4"); }
    void OnBaseChangePhase() override {
        BaseBossController::OnBaseChangePhase();
        if (bossCurrentState != game::BossState::CHANGEPHASE) return;
        SetBossSetting(bossPhaseSettings[static_cast<std::size_t>(currentPhase)]);
        OnIdle();
    }
    // The protected operation, for tests that apply a phase by hand.
    void Apply(game::PhaseSetting& setting) { SetBossSetting(setting); }
};

// A phase whose threshold is exactly `percent`.
inline game::PhaseSetting PhaseAt(float percent) {
    game::PhaseSetting s;
    s.healthPercentageThreshold = {percent, percent};
    return s;
}

inline void RegisterTransitionController() {
    engine::AnimatorController c(game::kSceneTransitionController, "Hidden");
    c.AddState("Hidden", "Hidden", 1.0f, true);
    c.AddState(game::UIManager::kFadeIn, "FadeIn", 0.5f);
    c.AddState(game::UIManager::kFadeOut, "FadeOut", 0.5f);
    engine::AnimatorControllers::Register(std::move(c));
}

class BossFixture : public level_testing::LevelUiFixture {
protected:
    BossFixture() {
        record.id = "boss_test";
        record.name = "Kuntilanak";
        record.extraGemOnBeatBoss = {10.0f, 10.0f};
        bgm = engine::AudioClips::Define("BossTestBgm", 60.0f);
        calm = engine::AudioClips::Define("CalmTestBgm", 60.0f);
        RegisterTransitionController();
        ui = game::BuildGlobalUi();
        engine::GameObject* audioRoot = engine::CreateObject("Audio");
        music = engine::CreateObject("BGM", audioRoot)->AddComponent<engine::AudioSource>();
        music->loop = true;
        audio = audioRoot->AddComponent<game::AudioManager>();
        audio->bgmAudioSource = music;
        audio->audioSource = engine::CreateObject("SFX", audioRoot)->AddComponent<engine::AudioSource>();
        Frame();
        gm->defaultRewardGemOnBeatBoss = {20.0f, 30.0f};
        audio->ChangeMusic(calm, 1.0f);
        gm->onBeatBoss.AddSceneListener([this] { ++beatBossEvents; });
        world().registry().Register(kArenaScene, 4, [this](engine::Scene&) { BuildArena(); });
    }

    // The boss is built as the test's `configure` says, then the arena is switched to.
    void EnterArena(std::function<void(TestBoss&)> configure = {}) {
        configure_ = std::move(configure);
        boss = nullptr;  // the arena's objects are built anew
        arenaBoss = nullptr;
        bossObject = hud = player = nullptr;
        nameText = nullptr;
        hpBar = nullptr;
        gm->SwitchScene(kArenaScene);
        ASSERT_TRUE(RunUntil([&] { return arenaBoss != nullptr && arenaBoss->hadFirstFrame() && !gm->IsSwitchingScene(); }, 5.0f));
    }

    float Bar() const { return hpBar->value(); }

    // The keys go down together on one frame and up on the next.
    void PressKeys(std::initializer_list<engine::KeyCode> keys) {
        for (auto k : keys) world().input.held.insert(k);
        Frame();
        for (auto k : keys) world().input.held.erase(k);
        Frame();
    }

    // The arena's boss on its (inactive) object, and what more its player needs; a fight of
    // another boss replaces these.
    virtual game::BaseBossController* BuildBoss(engine::GameObject& object) {
        boss = object.AddComponent<TestBoss>();
        boss->bossData = &record;
        boss->bossIcon = "icon_boss_test";
        boss->bossBGM = bgm;
        boss->bossBGMVolume = 0.8f;
        boss->bossMaxHealth = 100.0f;
        boss->bossPhaseSettings = {PhaseAt(70.0f), PhaseAt(40.0f), PhaseAt(10.0f)};
        if (configure_) configure_(*boss);
        return boss;
    }
    virtual void DressPlayer(engine::GameObject&) {}

    game::BossSo record;
    const engine::AudioClip* bgm = nullptr;
    const engine::AudioClip* calm = nullptr;
    game::UIManager* ui = nullptr;
    game::AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    int beatBossEvents = 0;

    TestBoss* boss = nullptr;
    game::BaseBossController* arenaBoss = nullptr;
    engine::GameObject* bossObject = nullptr;
    engine::GameObject* hud = nullptr;
    engine::Text* nameText = nullptr;
    engine::Slider* hpBar = nullptr;
    engine::GameObject* player = nullptr;
    bool withHud = true;

    // The in-level canvas with a hidden boss HUD, in the scene being built.
    void BuildBossHud() {
        level_testing::LevelCanvas canvas = level_testing::BuildLevelCanvas();
        auto* bossUi = engine::CreateObject("BossUI", &canvas.manager->gameObject())->AddComponent<game::BossUI>();
        hud = engine::CreateObject("BossHUD", &bossUi->gameObject());
        hud->SetActive(false);
        nameText = engine::CreateObject("BossNameText", hud)->AddComponent<engine::Text>();
        hpBar = engine::CreateObject("BossHpBar", hud)->AddComponent<engine::Slider>();
        bossUi->bossHuD = hud;
        bossUi->bossNameText = nameText;
        iconImage = engine::CreateObject("BossIcon", hud)->AddComponent<engine::Image>();
        bossUi->bossIcon = iconImage;
        bossUi->bossHpBar = hpBar;
        canvas.manager->bossUi = bossUi;
    }

    engine::Image* iconImage = nullptr;

private:
    void BuildArena() {
        if (withHud) BuildBossHud();
        engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
        player = engine::CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.0f, 0.0f, 5.0f});
        player->AddComponent<game::PlayerManager>();
        DressPlayer(*player);

        bossObject = engine::CreateObject("Boss");
        bossObject->SetActive(false);
        bossObject->AddComponent<engine::AudioSource>();
        arenaBoss = BuildBoss(*bossObject);
        bossObject->SetActive(true);
    }

    std::function<void(TestBoss&)> configure_;
};

}  // namespace boss_testing
