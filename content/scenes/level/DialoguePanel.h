#pragma once
// The in-level dialogue panel, "DialoguePanel": the two speaker photos, the line
// ("DialogueText"), the speaker's name ("DialogueSpeaker") and "DialogueContinue". It starts
// hidden; a dialogue controller opens it.
#include "engine/core/GameObject.h"
#include "game/level/DialogueCanvas.h"
#include "game/level/GameplayUIManager.h"

namespace content::scenes::level {

game::DialogueCanvas* BuildDialoguePanel(engine::GameObject* canvasRoot, game::GameplayUIManager& manager);

}  // namespace content::scenes::level
