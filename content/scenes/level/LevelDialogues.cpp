/*
 * Makes a dialogue controller on a new object and gives it the group record looked up by id. The
 * reminder is the same build with a fixed name and id and no parent.
 */
#include "content/scenes/level/LevelDialogues.h"

#include "content/scenes/Records.h"
#include "engine/core/Objects.h"
#include "game/core/records/DialogueGroupSo.h"

namespace content::scenes::level {

game::DialogueController* BuildDialogue(const std::string& objectName, const std::string& recordId,
                                        engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(objectName, parent);
    // Switched off before the controller is added, so the record below is set before the object is
    // ever active.
    go->SetActive(false);
    auto* dialogue = go->AddComponent<game::DialogueController>();
    dialogue->dialogueGroupSo = Rec<game::DialogueGroupSo>(recordId);
    return dialogue;
}

game::DialogueController* BuildReminderDialogue() { return BuildDialogue("ReminderDialogue", kReminderDialogue); }

}  // namespace content::scenes::level
