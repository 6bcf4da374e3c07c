/*
 * Keeps the finished tutorial ids and the id started last, which OnStartTutorial sets and
 * OnCompleteTutorial files as finished.
 */
#include "game/level/TutorialManager.h"

#include <algorithm>

#include "game/core/PersistentSingleton.h"

namespace game {

void TutorialManager::OnCreate() { ClaimPersistentInstance(Instance, *this); }

bool TutorialManager::IsCompleted(const std::string& id) const {
    return std::find(allCompletedTutorials.begin(), allCompletedTutorials.end(), id) != allCompletedTutorials.end();
}

void TutorialManager::CompleteNewTutorial(const std::string& id) {
    // Finishing a tutorial again changes nothing, so the list keeps the order of first
    // completions.
    if (!IsCompleted(id)) allCompletedTutorials.push_back(id);
}

void TutorialManager::OnCompleteTutorial() { CompleteNewTutorial(currentTutorialId); }

void TutorialManager::OnStartTutorial(const std::string& id) { currentTutorialId = id; }

}  // namespace game
