#pragma once
// Shows a tutorial when the player first walks in. A tutorial finished earlier in this run
// of the game is skipped: its trigger goes and its tutorialModel is left standing in the level.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/player/BaseTrigger.h"

namespace game {

class TriggerTutorial : public BaseTrigger {
public:
    static constexpr int kGeneratedIdLength = 7;

    std::string tutorialId;
    std::string defaultNameTutorialID;  // prefix of generated ids
    engine::Event<> onStartTutorial;    // scenes show the tutorial with it
    engine::Event<> onFinishTutorial;
    engine::Ref<engine::GameObject> tutorialModel;  // kept under the trigger; may be empty

    void OnFirstFrame() override;
    void OnContactEnter(engine::Collider& other) override;

    void OnStartTutorial();
    // Bound in scenes to the tutorial's done button.
    void OnCompleteTutorial();
    // Authoring: a fresh id made of the prefix and random letters and digits.
    void GenerateTutorialID();

private:
    bool skipped_ = false;
};

}  // namespace game
