/*
 * Builds a locked door and the key that opens it, joined by events. Walking into the key calls the
 * puzzle's CollectKey, walking into the use point calls OnUpdateProgress, and the puzzle's
 * unlocked event switches the door off.
 */
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/DoorInteractableObject.h"
#include "game/level/KeyDoorPuzzle.h"
#include "game/level/KeyInteractableObject.h"

namespace content::scenes::level1 {

void BuildDoorPuzzle(engine::GameObject* area) {
    engine::GameObject* door = level::SolidBox("Door", kDoor, "DoorWood", area);

    // The puzzle finds its use point among its children when it is created.
    engine::GameObject* puzzleObject = engine::CreateObject("DoorPuzzle", area);
    auto* usePoint = engine::CreateObject("DoorUsePoint", puzzleObject)->AddComponent<game::DoorInteractableObject>();
    level::UseOnWalkIn(*usePoint, kDoorUsePoint);
    auto* puzzle = puzzleObject->AddComponent<game::KeyDoorPuzzle>();
    // One key is built below, which matches the count of 1. Raising the count means placing more
    // keys, or the door cannot be opened.
    puzzle->keyAmountNeeded = kDoorKeysNeeded;
    usePoint->onInteract.AddSceneListener(engine::WeakCallback(puzzle, &game::KeyDoorPuzzle::OnUpdateProgress));
    // The door is switched off, not destroyed, which takes away its look and its blocking box
    // together.
    puzzle->onUnlocked.AddSceneListener(engine::WeakCallback(door, [door] { door->SetActive(false); }));

    engine::GameObject* keyObject = engine::CreateObject("Key", area);
    keyObject->AddComponent<engine::MeshRenderer>()->material = "KeyBrass";
    auto* key = keyObject->AddComponent<game::KeyInteractableObject>();
    // The key lies at z = -6, behind the start, and the door stands at z = 12, so the player has
    // to turn back first.
    level::UseOnWalkIn(*key, kKey);
    key->onInteract.AddSceneListener(engine::WeakCallback(puzzle, &game::KeyDoorPuzzle::CollectKey));
}

}  // namespace content::scenes::level1
