/*
 * On its first frame the trigger asks the TutorialManager whether its tutorial is done and, if so,
 * removes itself; otherwise a contact that passes the gate starts it. Starting stores the id in
 * the manager, and completing reads it back from there rather than from tutorialId, so what gets
 * finished is the tutorial started last.
 */
#include "game/level/TriggerTutorial.h"

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/level/TutorialManager.h"
#include "game/services/UtilityCode.h"

namespace game {

using engine::Log;

void TriggerTutorial::OnFirstFrame() {
    const TutorialManager* tutorials = TutorialManager::Instance.Get();
    if (tutorials == nullptr || !tutorials->IsCompleted(tutorialId)) return;
    skipped_ = true;
    if (engine::GameObject* model = tutorialModel.Get()) {
        model->SetActive(true);
        model->transform().SetParent(nullptr);  // survives the trigger
    }
    engine::Destroy(&gameObject());
}

void TriggerTutorial::OnContactEnter(engine::Collider& other) {
    // A skipped trigger is on its way out; a contact in its last frame starts nothing.
    if (skipped_ || !PassesGate(other)) return;
    // The base step may destroy this trigger, so the start is skipped if it is gone.
    const engine::Ref<TriggerTutorial> self = this;
    BaseTrigger::OnContactEnter(other);
    if (self) OnStartTutorial();
}

void TriggerTutorial::OnStartTutorial() {
    const engine::Ref<TriggerTutorial> self = this;
    onStartTutorial.Invoke();
    // A listener may have destroyed the trigger, and tutorialId below would then be gone too.
    if (!self) return;
    if (TutorialManager* tutorials = TutorialManager::Instance.Get()) tutorials->currentTutorialId = tutorialId;
    else Log::Warning("TriggerTutorial " + tutorialId + ": no TutorialManager to record the start");
}

void TriggerTutorial::OnCompleteTutorial() {
    onFinishTutorial.Invoke();
    if (TutorialManager* tutorials = TutorialManager::Instance.Get())
        tutorials->CompleteNewTutorial(tutorials->currentTutorialId);
    else Log::Warning("TriggerTutorial " + tutorialId + ": no TutorialManager to record the completion");
}

// Replaces the current id: with the prefix "Jump" it becomes "Jump" plus seven random characters.
void TriggerTutorial::GenerateTutorialID() { tutorialId = defaultNameTutorialID + UtilityCode::GetRandomString(kGeneratedIdLength); }

}  // namespace game
