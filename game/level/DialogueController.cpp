/*
 * Runs one conversation as a small state machine driven by presses. StartSpeech checks that there
 * is an active object and a panel, freezes the player, resets the cameras and makes the first call
 * of DisplayMessage, which either starts the TypeLine routine or, while isTyping is set, cuts it
 * short through SkipTypingDelay. Whichever of these two finishes a line moves currentMessageIndex
 * on by one. When TypeLine finds that index past the last line it calls DialogueDone, which closes
 * the panel and unfreezes the player.
 */
#include "game/level/DialogueController.h"

#include <cstddef>
#include <string>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/ui/TextColor.h"
#include "game/level/GameplayUIManager.h"
#include "game/player/PlayerManager.h"

namespace game {

using engine::Log;

namespace {

void FreezePlayer(bool freeze) {
    if (PlayerManager* player = PlayerManager::Instance.Get()) player->FreezePlayer(freeze);
    else Log::Warning("DialogueController: no player to " + std::string(freeze ? "freeze" : "unfreeze"));
}

void SetTextColour(engine::Text& text, const engine::Vec4& colour) {
    engine::TextColor* tint = text.gameObject().GetComponent<engine::TextColor>();
    // Reuses the tint when the text has one, so a later line recolours it and does not stack a
    // second component.
    if (tint == nullptr) tint = text.gameObject().AddComponent<engine::TextColor>();
    tint->color = colour;
}

// Bytes of the UTF-8 character that starts at `text[at]`; a stray byte counts alone.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    // Plain char may be signed; without the cast a lead byte such as 0xE2 could be negative and
    // count as one byte.
    const auto lead = static_cast<unsigned char>(text[at]);
    // Example: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4, and an ASCII byte or a lone continuation
    // byte gives 1.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    for (std::size_t i = 1; i < length; ++i) {
        // A sequence cut short yields just the bytes that belong together: 0xC3 followed by 'a'
        // returns 1, so 'a' is typed as its own character. The result is at least 1, which keeps
        // the typing loop moving.
        if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return i;
    }
    return length;
}

}  // namespace

int DialogueController::LineCount() const {
    return dialogueGroupSo != nullptr ? static_cast<int>(dialogueGroupSo->dialogueMatrices.size()) : 0;
}

void DialogueController::StartSpeech() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (engine::IsRoutineRunning(typingRoutine)) engine::StopRoutine(typingRoutine);
    // Must be cleared after stopping a line halfway, or the DisplayMessage call below would skip
    // the first line in place of typing it.
    isTyping = false;
    if (const GameplayUIManager* ui = GameplayUIManager::Instance.Get(); ui != nullptr && ui->dialogueCanvas)
        dialogueCanvas = ui->dialogueCanvas;
    if (!gameObject().activeInHierarchy()) {
        // Its typing could never run, and no press would end the dialogue.
        Log::Error("DialogueController on " + gameObject().name + ": under a switched-off parent; the dialogue does not start");
        return;
    }
    DialogueCanvas* canvas = dialogueCanvas.Get();
    if (canvas == nullptr) {
        // Frozen with no panel to press on, the player would never be let go.
        Log::Error("DialogueController on " + gameObject().name + ": no dialogue panel; the dialogue does not start");
        gameObject().SetActive(false);
        return;
    }
    // Only a warning: LineCount is then 0, so TypeLine goes straight to DialogueDone, which undoes
    // the freeze below.
    if (dialogueGroupSo == nullptr) Log::Warning("DialogueController on " + gameObject().name + ": no dialogue record");
    onStartSpeech.Invoke();
    FreezePlayer(true);
    currentMessageIndex = 0;
    canvas->gameObject().SetActive(true);
    canvas->dialogueController = this;

    // Rebuilt at each start, so a line's camIndex is the child's place under the root. All go off
    // here; the first line then switches its own on.
    speechCams.clear();
    if (engine::GameObject* root = speechCamRoot.Get()) {
        for (engine::Transform* child : root->transform().children()) speechCams.emplace_back(&child->gameObject());
        for (const auto& cam : speechCams)
            if (cam) cam->SetActive(false);
    }
    DisplayMessage();
}

void DialogueController::DisplayMessage() {
    // Raised for each call: the first line, a press that only completes a line, and the press that
    // ends the dialogue.
    onNextSpeech.Invoke();
    if (isTyping) {
        SkipTypingDelay();
        return;
    }
    typingRoutine = engine::StartRoutine(*this, TypeLine());
}

void DialogueController::SkipTypingDelay() {
    // Stopped before the full text is written, or the routine would go on appending characters to
    // it.
    if (typingRoutine) engine::StopRoutine(typingRoutine);
    typingRoutine = {};
    const DialogueCanvas* canvas = dialogueCanvas.Get();
    if (engine::Text* text = canvas != nullptr ? canvas->dialogueText.Get() : nullptr)
        text->text = currentDialogueMatrix != nullptr ? currentDialogueMatrix->Message() : std::string();
    isTyping = false;
    ++currentMessageIndex;
}

void DialogueController::SetSpeechCam(int camIndex) {
    if (speechCams.empty() || camIndex < 0 || camIndex >= static_cast<int>(speechCams.size())) return;
    engine::GameObject* cam = speechCams[static_cast<std::size_t>(camIndex)].Get();
    // Checked before the others go off, so a destroyed camera leaves the current one showing.
    if (cam == nullptr) return;
    if (engine::GameObject* root = speechCamRoot.Get())
        for (engine::Transform* child : root->transform().children()) child->gameObject().SetActive(false);
    cam->SetActive(true);
}

void DialogueController::DialogueDone() {
    // Listeners run while the panel is still open and the player still frozen; the controller's
    // own object goes off last.
    onDoneSpeech.Invoke();
    Log::Info(kDoneLog);
    currentMessageIndex = 0;
    if (DialogueCanvas* canvas = dialogueCanvas.Get()) canvas->gameObject().SetActive(false);
    FreezePlayer(false);
    gameObject().SetActive(false);
}

void DialogueController::ShowSpeaker(const DialogueMatrix& line) {
    const DialogueCanvas* canvas = dialogueCanvas.Get();
    if (canvas == nullptr) return;
    const DialogueActorSo* actor = line.actorSo;
    // A line without a photo leaves both pictures as they were and changes just the name.
    if (line.showPhoto) {
        engine::Image* speaking = (line.leftActor ? canvas->leftSpeaker : canvas->rightSpeaker).Get();
        engine::Image* other = (line.leftActor ? canvas->rightSpeaker : canvas->leftSpeaker).Get();
        if (speaking != nullptr) {
            speaking->sprite = actor != nullptr ? actor->actorPhoto : std::string();
            speaking->gameObject().SetActive(true);
            speaking->color = activeSpeakerColor;
        }
        // The silent side is only dimmed, not switched on, so a side that has not spoken yet keeps
        // its active state.
        if (other != nullptr) other->color = idleSpeakerColor;
    }
    if (engine::Text* name = canvas->activeSpeakerText.Get()) name->text = actor != nullptr ? actor->name : std::string();
}

engine::Routine DialogueController::TypeLine() {
    isTyping = true;
    // With 3 lines, indices 0 to 2 are typed and index 3 ends the dialogue.
    if (currentMessageIndex >= LineCount()) {
        DialogueDone();
        isTyping = false;
        co_return;
    }
    const DialogueMatrix& line = dialogueGroupSo->dialogueMatrices[static_cast<std::size_t>(currentMessageIndex)];
    currentDialogueMatrix = &line;
    const std::string message = line.Message();

    const DialogueCanvas* canvas = dialogueCanvas.Get();
    const engine::Ref<engine::Text> textRef = canvas != nullptr ? canvas->dialogueText : nullptr;
    if (engine::Text* text = textRef.Get()) {
        text->text.clear();
        SetTextColour(*text, line.actorSo != nullptr ? line.actorSo->messageColor.ToVec4() : engine::Vec4{1.0f});
    }
    ShowSpeaker(line);
    SetSpeechCam(line.camIndex);

    for (std::size_t at = 0; at < message.size();) {
        const std::size_t length = CharacterLength(message, at);
        // The handle is resolved again after each wait, since the text can be destroyed in
        // between. An empty message skips the loop and the line counts as shown at once.
        if (engine::Text* text = textRef.Get()) text->text.append(message, at, length);
        at += length;
        co_await engine::WaitRealSeconds{typeDelay};
    }
    ++currentMessageIndex;
    isTyping = false;
}

}  // namespace game
