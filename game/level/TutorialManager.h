#pragma once
// Remembers, for the run of the application, which tutorials the player has finished, so a
// finished one does not come back after a reload. Kept in memory only, never saved: the
// tutorials return after a restart of the game.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TutorialManager : public engine::Component {
public:
    static inline engine::Ref<TutorialManager> Instance;

    std::vector<std::string> allCompletedTutorials;  // completion order, no duplicates
    std::string currentTutorialId;                   // the tutorial started last

    void OnCreate() override;  // persistent singleton rule

    bool IsCompleted(const std::string& id) const;
    void CompleteNewTutorial(const std::string& id);
    void OnCompleteTutorial();
    void OnStartTutorial(const std::string& id);
};

}  // namespace game
