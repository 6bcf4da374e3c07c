#pragma once
// Dialogue controllers of a level, each on its own switched-off object until its dialogue starts.
#include <string>

#include "engine/core/GameObject.h"
#include "game/level/DialogueController.h"

namespace content::scenes::level {

inline constexpr const char* kReminderDialogue = "dialogue_walkthrough_reminder";

game::DialogueController* BuildDialogue(const std::string& objectName, const std::string& recordId,
                                        engine::GameObject* parent = nullptr);

// The walkthrough reminder the level run plays after the player keeps dying.
game::DialogueController* BuildReminderDialogue();

}  // namespace content::scenes::level
