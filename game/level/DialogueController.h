#pragma once
// Plays one conversation: freezes the player, opens the in-level dialogue panel and types the
// lines one after the other, each with its speaker's name, photo and text colour and one of
// the speech cameras. Each press completes the line being typed or starts the next; the press
// after the last line ends the dialogue and lets the player go. Typing counts real time, so
// it goes on while the game is paused. The controller's object is on only during its dialogue.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/core/records/DialogueGroupSo.h"
#include "game/core/records/DialogueMatrix.h"
#include "game/level/DialogueCanvas.h"

namespace game {

class DialogueController : public engine::Component {
public:
    static constexpr const char* kDoneLog = "DONE";

    engine::Ref<DialogueCanvas> dialogueCanvas;  // taken from the in-level canvas at the start
    const DialogueGroupSo* dialogueGroupSo = nullptr;
    engine::Vec4 activeSpeakerColor{1.0f, 1.0f, 1.0f, 1.0f};  // the speaking actor's photo
    engine::Vec4 idleSpeakerColor{0.5f, 0.5f, 0.5f, 1.0f};    // the other photo
    int currentMessageIndex = 0;                             // the line to type next
    float typeDelay = 0.02f;                                 // real seconds after each character
    bool isTyping = false;
    engine::Event<> onDoneSpeech;
    engine::Event<> onNextSpeech;
    engine::Event<> onStartSpeech;
    engine::Ref<engine::GameObject> speechCamRoot;
    std::vector<engine::Ref<engine::GameObject>> speechCams;  // the root's children, in order
    engine::RoutineHandle typingRoutine;
    const DialogueMatrix* currentDialogueMatrix = nullptr;  // the line being shown

    // Switches the controller's object on when it is off, then types the first line.
    void StartSpeech();
    // A press: completes the typing line, or types the next one (or ends after the last).
    void DisplayMessage();
    void SkipTypingDelay();
    // Only that camera of the speech cameras on; an index with no camera changes nothing.
    void SetSpeechCam(int camIndex);
    void DialogueDone();

    int LineCount() const;

private:
    engine::Routine TypeLine();
    void ShowSpeaker(const DialogueMatrix& line);
};

}  // namespace game
