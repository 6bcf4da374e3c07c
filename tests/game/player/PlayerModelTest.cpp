// The player's model: the animator relay, skins, and the cutscene model's character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/support/Random.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerCutscene.h"
#include "game/player/PlayerFixture.h"

namespace {

using game::PlayableCharacters;

// Supplies the animator controller for tests that check how movement, random draws, skins and
// cutscenes reach the player's model. The fixture puts an animator with this controller on the
// model, and the relay on the player carries the idle flag and death states to it. The skin and
// cutscene tests go through the model controller to a renderer instead. State names such as "dead
// 1" contain a space, and the death test compares against exactly those names.
const engine::AnimatorController* PlayerController() {
    engine::AnimatorController c("Player Model Test", "Idle");
    c.AddParameter(engine::AnimatorParameter::Bool("Idle"));
    c.AddState("Idle", "idle", 1.0f, true);
    for (int i = 1; i <= 3; ++i) c.AddState("dead " + std::to_string(i), "dead" + std::to_string(i), 2.0f);
    return engine::AnimatorControllers::Register(std::move(c));
}

// MakePlayer comes before the wiring because the model and player objects come from it. The
// closing frame gives the relay its chance to find the hub before a test looks at it.
class PlayerModelTest : public player_testing::PlayerFixture {
protected:
    void SetUp() override {
        MakeServices();
        MakePlayer();
        animator = model->gameObject().AddComponent<engine::Animator>();
        animator->SetController(PlayerController());
        relay = player->AddComponent<game::PlayerAnimator>();
        relay->animator = animator;
        renderer = engine::CreateObject("Body", &model->gameObject())->AddComponent<engine::SkinnedMeshRenderer>();
        model->fullBodySkinMR = renderer;
        Frame();
    }

    // Returns the record by value. The tests pass its address on to the model or the game manager,
    // so the caller has to keep the copy alive while they use it.
    game::SkinSo Skin(const std::string& id, PlayableCharacters wearer, const std::string& mesh,
                      const std::string& mat) {
        game::SkinSo s;
        s.id = id;
        s.skinCharacterWearer = wearer;
        s.skinModel = mesh;
        s.skinMat = mat;
        return s;
    }

    engine::Animator* animator = nullptr;
    game::PlayerAnimator* relay = nullptr;
    engine::SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(PlayerModelTest, IdleParameterFollowsTheMovement) {
    EXPECT_EQ(relay->playerManager.Get(), hub);
    Stick(0, 1);
    Frame();
    EXPECT_FALSE(animator->GetBool("Idle"));
    Stick(0, 0);
    Frame();
    EXPECT_TRUE(animator->GetBool("Idle"));
}

TEST_F(PlayerModelTest, DeathAnimationPlaysOneOfThreeStatesEvenly) {
    // The range is split into thirds: 0.34 times 3 is 1.02, just inside the second, and 0.67 times
    // 3 is 2.01, just inside the third. A draw of exactly 1.0 would land past the last third, so
    // it must still give the third state.
    const std::vector<std::pair<float, std::string>> draws = {
        {0.0f, "dead 1"}, {0.34f, "dead 2"}, {0.5f, "dead 2"}, {0.67f, "dead 3"}, {1.0f, "dead 3"}};
    for (const auto& [draw, state] : draws) {
        SCOPED_TRACE(draw);
        engine::Random::Script({draw});
        relay->PlayDeathAnim();
        EXPECT_EQ(animator->currentStateName(), state);
    }
    // Scripted draws are shared beyond this test, so they are cleared to keep them from steering
    // later ones.
    engine::Random::ClearScript();
}

TEST_F(PlayerModelTest, ChangeSkinDressesTheBodyAndASameMaterialIsNotSetAgain) {
    const game::SkinSo gold = Skin("SKIN_GOLD", PlayableCharacters::BORVIK, "borvik_body", "gold");
    model->ChangeSkin(&gold);
    EXPECT_EQ(renderer->sharedMesh, "borvik_body");
    EXPECT_EQ(renderer->material, "gold");
    EXPECT_EQ(model->currentSkinMesh, "borvik_body");
    EXPECT_EQ(model->currentSkinMat, "gold");

    // Writing to the renderer directly leaves the model's own record at "gold". The next call
    // shows that ChangeMat compares with that record and not with what the renderer holds.
    renderer->material = "flash";  // an effect swapped the material meanwhile
    model->ChangeMat("gold");
    EXPECT_EQ(renderer->material, "flash") << "the current material is not set again";
    model->ChangeMat("silver");
    EXPECT_EQ(renderer->material, "silver");

    // A null skin is accepted: the material stays as it was and a message is logged.
    model->ChangeSkin(nullptr);
    EXPECT_EQ(renderer->material, "silver");
    EXPECT_TRUE(log.Contains("no skin to wear"));
}

TEST_F(PlayerModelTest, FirstMaterialIsAlwaysSet) {
    // Set behind the model's back, so the model has no record of a material when ChangeMat is
    // called.
    renderer->material = "designer";
    model->ChangeMat("");
    EXPECT_EQ(renderer->material, "") << "no material was applied yet, so even an empty one is set";
}

TEST_F(PlayerModelTest, CutsceneModelRule) {
    game::PlayableCharacterSo borvik, jev;
    borvik.id = "CHAR_BORVIK";
    borvik.playableCharacterType = PlayableCharacters::BORVIK;
    jev.id = "CHAR_JEV";
    jev.playableCharacterType = PlayableCharacters::JEV;
    const game::SkinSo borvikSkin = Skin("SKIN_BORVIK", PlayableCharacters::BORVIK, "borvik", "borvik_mat");
    const game::SkinSo jevSkin = Skin("SKIN_JEV", PlayableCharacters::JEV, "jev", "jev_mat");
    // The game manager is given addresses of locals, which stay valid because they outlive the
    // loop below.
    gm->curBorvikSkin = &borvikSkin;
    gm->curJevSkin = &jevSkin;

    // One row holds the reward, the character the cutscene was made for, the mesh its model should
    // wear and the selection expected afterwards.
    struct Case {
        const char* what;
        bool reward;
        const game::PlayableCharacterSo* madeFor;
        std::string dressedAs;
        const game::PlayableCharacterSo* selectedAfter;
    };
    // The player chose Jev.
    const std::vector<Case> cases = {
        {"without the reward the cutscene's own character is played", false, &borvik, "borvik", &borvik},
        {"with the reward the chosen character stays", true, &borvik, "jev", &jev},
        {"a cutscene with no character leaves the choice alone", false, nullptr, "", &jev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->allowChangeCharacter = c.reward;
        // The first row ends with Borvik selected, so Jev is chosen again for each round;
        // otherwise the later rows would start from the wrong character.
        gm->currentSelectedChar = &jev;
        engine::GameObject* scene = engine::CreateObject("Cutscene Model");
        auto* cutsceneModel = scene->AddComponent<game::PlayerModelController>();
        cutsceneModel->fullBodySkinMR = scene->AddComponent<engine::SkinnedMeshRenderer>();
        auto* cutscene = scene->AddComponent<game::PlayerCutscene>();
        // The character and model are set before the frame runs, since that frame is when the
        // cutscene applies its rule. In the first row Borvik replaces Jev, so the current Borvik
        // skin is worn; in the second Jev stays and his skin is worn.
        cutscene->characterSo = c.madeFor;
        cutscene->modelController = cutsceneModel;
        Frame();
        EXPECT_EQ(cutsceneModel->currentSkinMesh, c.dressedAs);
        EXPECT_EQ(gm->currentSelectedChar, c.selectedAfter);
    }
}

}  // namespace
