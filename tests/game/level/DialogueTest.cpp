// Dialogue: presses through the lines, the typewriter on real time, speakers, photos and
// speech cameras, and dialogues that would otherwise hold the player frozen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/support/Time.h"
#include "engine/ui/TextColor.h"
#include "game/core/records/DialogueActorSo.h"
#include "game/core/records/DialogueGroupSo.h"
#include "game/level/DialogueController.h"
#include "game/player/PlayerManager.h"
#include "LevelUiFixture.h"

namespace {

using engine::Time;
using game::DialogueController;
using game::DialogueMatrix;

// Drives a dialogue controller through the canvas a level uses: a test queues lines in group with
// Line, calls Start, then alternates Press with running frames and reads text, speaker, photos and
// cameras back. A press while a line types completes it, a press after it moves to the next line,
// and a press after the last one closes the panel. Listeners count finished dialogues and
// unfreezes in dones and unfreezes. ExpectEnded wants exactly one finish, so a test that runs
// several dialogues sets dones back to 0 before each further one.
class DialogueTest : public level_testing::LevelUiFixture {
protected:
    DialogueTest() {
        borvik.id = "ACTOR_BORVIK";
        borvik.name = "Borvik";
        borvik.actorPhoto = "photo_borvik";
        // Byte channels here; the text component holds floats, so 255, 0, 0, 255 is later expected
        // as 1, 0, 0, 1.
        borvik.messageColor = {255, 0, 0, 255};
        manis.id = "ACTOR_SI_MANIS";
        manis.name = "Si Manis";
        manis.actorPhoto = "photo_manis";
        manis.messageColor = {0, 0, 255, 255};
        group.id = "DIALOGUE_TEST";

        canvas = level_testing::BuildLevelCanvas();
        player = engine::CreateObject("Player")->AddComponent<game::PlayerManager>();
        player->onUnfreezePlayer.AddSceneListener([this] { ++unfreezes; });

        engine::GameObject* go = engine::CreateObject("DialogueController");
        controller = go->AddComponent<DialogueController>();
        // Seconds per character: a line of 11 characters needs a little over half a second, and
        // the waits in the tests are chosen from that.
        controller->typeDelay = kDelay;
        // The controller holds a pointer to group, so lines added later by Line are part of the
        // dialogue without setting it again.
        controller->dialogueGroupSo = &group;
        controller->onDoneSpeech.AddSceneListener([this] { ++dones; });
        engine::GameObject* camRoot = engine::CreateObject("SpeechCams", go);
        // A line's camIndex picks from these children in the order they are created, so camIndex 1
        // means cams[1].
        for (int i = 0; i < 3; ++i) cams.push_back(engine::CreateObject("SpeechCam" + std::to_string(i), camRoot));
        controller->speechCamRoot = camRoot;
        // Left off, which is also the state an ended dialogue returns to; Start switches it on.
        go->SetActive(false);
        Frame();
    }

    DialogueMatrix& Line(const std::string& text, const game::DialogueActorSo* actor, int cam = 0, bool left = true) {
        DialogueMatrix line;
        line.actorSo = actor;
        line.message = text;
        line.showPhoto = true;
        line.leftActor = left;
        line.camIndex = cam;
        group.dialogueMatrices.push_back(line);
        // The reference points into the vector, so it holds only until the next Line call, whose
        // push_back may move the elements.
        return group.dialogueMatrices.back();
    }

    void Start() {
        // The object must be on before StartSpeech, because typing cannot run on an inactive
        // object.
        controller->gameObject().SetActive(true);
        controller->StartSpeech();
    }
    // Clicks the real button, so the scene's binding from button to dialogue is tested along with
    // the controller.
    void Press() { canvas.dialogueContinue->Click(); }
    bool Open() const { return canvas.dialoguePanel->activeSelf(); }
    std::string Shown() const { return canvas.dialogueCanvas->dialogueText->text; }
    std::string Speaker() const { return canvas.dialogueCanvas->activeSpeakerText->text; }
    std::vector<bool> CamsOn() const {
        std::vector<bool> on;
        // Reads each pointer in cams, so a test that destroys a camera must also take it out of
        // the vector.
        for (const engine::GameObject* cam : cams) on.push_back(cam->activeSelf());
        return on;
    }
    // The dialogue is over and the player free to go.
    void ExpectEnded() {
        EXPECT_FALSE(Open());
        EXPECT_FALSE(player->freezePlayer);
        EXPECT_FALSE(controller->gameObject().activeSelf());
        EXPECT_EQ(controller->currentMessageIndex, 0);
        // Exactly one finish: zero would mean onDoneSpeech was not raised, two that the dialogue
        // ended twice.
        EXPECT_EQ(dones, 1);
    }

    static constexpr float kDelay = 0.05f;

    game::DialogueActorSo borvik;
    game::DialogueActorSo manis;
    game::DialogueGroupSo group;
    level_testing::LevelCanvas canvas;
    game::PlayerManager* player = nullptr;
    DialogueController* controller = nullptr;
    std::vector<engine::GameObject*> cams;
    int dones = 0;
    int unfreezes = 0;
};

TEST_F(DialogueTest, EachPressCompletesTheTypingLineOrTypesTheNextAndThePressAfterTheLastEnds) {
    Line("Halo", &borvik);
    Line("Siapa itu?!", &manis, 1, false);
    Start();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(player->freezePlayer);
    EXPECT_TRUE(controller->isTyping);
    EXPECT_EQ(Shown(), "H") << "the first character comes at once";
    EXPECT_EQ(Speaker(), "Borvik");
    // With 0.05 s per character this reaches the third of four characters at most, so the line is
    // still incomplete.
    RunFor(0.1f);
    EXPECT_NE(Shown(), "Halo");
    // rfind with position 0 matches only at the start, so 0 means the shown text is a prefix of
    // the line.
    EXPECT_EQ(std::string("Halo").rfind(Shown(), 0), 0u) << "a beginning of the line: " << Shown();

    Press();  // mid-line: the whole line at once
    EXPECT_EQ(Shown(), "Halo");
    EXPECT_FALSE(controller->isTyping);
    EXPECT_EQ(controller->currentMessageIndex, 1);
    // Ten character delays, long enough for a next line to show itself if it started without a
    // press.
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "Halo") << "nothing types on its own after a completed line";

    Press();  // the next line
    EXPECT_TRUE(controller->isTyping);
    EXPECT_EQ(Shown(), "S");
    EXPECT_EQ(Speaker(), "Si Manis");
    // Eleven characters need about 0.55 to 0.75 s, so the line ends by itself here.
    RunFor(1.5f);
    EXPECT_EQ(Shown(), "Siapa itu?!");
    EXPECT_FALSE(controller->isTyping);
    // Two lines and index 2: no line is left, yet the panel stays open until one more press.
    EXPECT_EQ(controller->currentMessageIndex, 2);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(player->freezePlayer) << "frozen for the whole conversation";
    EXPECT_EQ(dones, 0);

    Press();  // after the last line
    ExpectEnded();
    EXPECT_EQ(unfreezes, 1);
    EXPECT_TRUE(log.Contains("DONE"));
}

// Presses at a steady pace: a press inside a line costs one more press than a press after it.
TEST_F(DialogueTest, PressesNeededFollowThePaceAgainstTheLineLengths) {
    Line("Halo", &borvik);          // types in about 0.2 to 0.27 s
    Line("Siapa itu?!", &manis);    // about 0.55 to 0.75 s
    struct Case {
        float every;
        int presses;
    };
    // Every 0.1 s: complete, next, complete, end, so 4 presses. Every 0.4 s: the first line is
    // already done, the second is cut short, so next, complete, end makes 3. Every 1 s: both lines
    // finish by themselves, so next and end make 2.
    for (const Case c : {Case{0.1f, 4}, Case{0.4f, 3}, Case{1.0f, 2}}) {
        SCOPED_TRACE(c.every);
        // Three dialogues run in this one test, and ExpectEnded compares the count with 1.
        dones = 0;
        Start();
        int presses = 0;
        // The cap of 10 keeps a dialogue that does not close from looping forever; the press count
        // then fails the test.
        while (Open() && presses < 10) {
            RunFor(c.every);
            EXPECT_TRUE(player->freezePlayer);
            Press();
            ++presses;
        }
        EXPECT_EQ(presses, c.presses);
        ExpectEnded();
    }
}

// Started again while a line is still typing, the dialogue types its first line afresh: the
// old typing neither finishes the line at once nor types on beside the new one.
TEST_F(DialogueTest, ARestartMidLineTypesTheFirstLineFromItsStart) {
    Line("Halo", &borvik);
    Line("Siapa itu?!", &manis, 1, false);
    for (const int pressesBefore : {0, 1}) {
        SCOPED_TRACE(pressesBefore);
        Start();
        for (int i = 0; i < pressesBefore; ++i) {
            Press();
            Press();
        }
        // Short enough to leave either line typing, as the first needs at least about 0.2 s.
        RunFor(0.1f);
        ASSERT_TRUE(controller->isTyping) << "restarted mid-line";

        controller->StartSpeech();
        EXPECT_TRUE(controller->isTyping);
        // Back to 0 even when the second line was the one interrupted.
        EXPECT_EQ(controller->currentMessageIndex, 0);
        EXPECT_EQ(Shown(), "H");
        EXPECT_EQ(Speaker(), "Borvik");
        RunFor(0.5f);
        EXPECT_EQ(Shown(), "Halo") << "typed once, by one typing";
        EXPECT_FALSE(controller->isTyping);
        // One finished line counted once; a leftover typing that also finished would have moved
        // the index further.
        EXPECT_EQ(controller->currentMessageIndex, 1);

        Press();
        EXPECT_EQ(Shown(), "S") << "the second line comes after the first, not in its place";
        // Lets the second line finish, so that the single press after it closes the panel instead
        // of completing text.
        RunFor(1.5f);
        Press();
        EXPECT_FALSE(Open());
    }
}

TEST_F(DialogueTest, TypingGoesOnWhileTheGameIsPaused) {
    Line("Jalan terus", &borvik);
    Time::timeScale = 0.0f;
    Start();
    // Eleven characters need about 0.55 s of real time; on scaled time nothing would advance at
    // scale 0.
    RunFor(1.0f);
    EXPECT_EQ(Shown(), "Jalan terus");
    EXPECT_FALSE(controller->isTyping);
    Press();
    ExpectEnded();
    // timeScale is static state, so it is put back here; the checks above are all EXPECT, which do
    // not leave the test early.
    Time::timeScale = 1.0f;
}

TEST_F(DialogueTest, ADialogueWithoutLinesEndsAtOnceAndFreesThePlayer) {
    Start();
    ExpectEnded();
    // The unfreeze is raised even though no line was shown.
    EXPECT_EQ(unfreezes, 1);

    dones = 0;
    // A missing group has to end the same way as an empty one.
    controller->dialogueGroupSo = nullptr;
    Start();
    ExpectEnded();
}

// A line with no text is still a line: its speaker, photo and camera show, and it takes a
// press like any other.
TEST_F(DialogueTest, ALineWithoutTextShowsItsSpeakerAndWaitsForAPress) {
    game::DialogueCanvas& panel = *canvas.dialogueCanvas;
    Line("Satu", &borvik, 0, true);
    Line("", &manis, 2, false);
    Line("Tiga", &borvik, 1, true);
    Start();
    // Completes the first line; the next press then starts the empty one.
    Press();
    ASSERT_EQ(Shown(), "Satu");
    Press();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Speaker(), "Si Manis");
    EXPECT_TRUE(panel.rightSpeaker->gameObject().activeSelf());
    EXPECT_EQ(panel.rightSpeaker->sprite, "photo_manis");
    EXPECT_EQ(panel.dialogueText->gameObject().GetComponent<engine::TextColor>()->color,
              (engine::Vec4{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(CamsOn(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(controller->isTyping);
    // The empty line counts as finished as soon as it is shown, so the index already stands at the
    // third line.
    EXPECT_EQ(controller->currentMessageIndex, 2);
    RunFor(0.5f);
    EXPECT_TRUE(Open()) << "it waits for the press";
    EXPECT_EQ(Speaker(), "Si Manis");

    // There is no typing to complete, so this one press goes straight on to the third line.
    Press();
    EXPECT_EQ(Shown(), "T");
    EXPECT_EQ(Speaker(), "Borvik");
    Press();
    Press();
    ExpectEnded();

    // Only empty lines: one press each, then the press that ends it.
    group.dialogueMatrices.clear();
    // Two empty lines need two presses in all: one moves to the second, one ends the dialogue.
    Line("", &borvik);
    Line("", &manis);
    dones = 0;
    Start();
    EXPECT_EQ(Speaker(), "Borvik");
    Press();
    EXPECT_EQ(Speaker(), "Si Manis");
    EXPECT_TRUE(Open());
    Press();
    ExpectEnded();
}

TEST_F(DialogueTest, ASpeechCameraIndexWithNoCameraLeavesTheCamerasAsTheyAre) {
    Line("Satu", &borvik, 1);
    Line("Dua", &borvik, 7);
    Line("Tiga", &borvik, -1);
    Line("Empat", &borvik, 2);
    Start();
    EXPECT_EQ(CamsOn(), (std::vector<bool>{false, true, false}));
    // Presses come in pairs from here: the first completes the text, the second starts the next
    // line, and the cameras are chosen at that start.
    Press();
    Press();  // camera 7
    EXPECT_EQ(CamsOn(), (std::vector<bool>{false, true, false}));
    Press();
    Press();  // camera -1
    EXPECT_EQ(CamsOn(), (std::vector<bool>{false, true, false}));
    // Removed at once, without waiting for a frame, so index 2 has no camera when the fourth line
    // starts. The pointer is dropped from cams because CamsOn would otherwise read a destroyed
    // object.
    engine::DestroyImmediate(cams[2]);
    cams.pop_back();
    Press();
    Press();  // camera 2 is gone
    EXPECT_EQ(CamsOn(), (std::vector<bool>{false, true}));
    Press();
    Press();
    ExpectEnded();
    EXPECT_EQ(CamsOn(), (std::vector<bool>{false, true})) << "the last line's camera stays on";
}

TEST_F(DialogueTest, PhotosNamesAndColoursFollowTheSpeaker) {
    game::DialogueCanvas& panel = *canvas.dialogueCanvas;
    // Two clearly different colours, so that a photo left in the wrong state cannot pass.
    controller->activeSpeakerColor = {1.0f, 1.0f, 1.0f, 1.0f};
    controller->idleSpeakerColor = {0.3f, 0.3f, 0.3f, 1.0f};
    Line("Satu", &borvik, 0, true);
    Line("Dua", &manis, 0, false);
    DialogueMatrix& quiet = Line("Tiga", &borvik, 0, true);
    // Line sets showPhoto to true, so it is cleared through the returned reference before any
    // further line is added.
    quiet.showPhoto = false;
    Start();
    EXPECT_TRUE(panel.leftSpeaker->gameObject().activeSelf());
    EXPECT_FALSE(panel.rightSpeaker->gameObject().activeSelf()) << "both photos start hidden";
    EXPECT_EQ(panel.leftSpeaker->sprite, "photo_borvik");
    EXPECT_EQ(panel.leftSpeaker->color, controller->activeSpeakerColor);
    EXPECT_EQ(panel.dialogueText->gameObject().GetComponent<engine::TextColor>()->color,
              (engine::Vec4{1.0f, 0.0f, 0.0f, 1.0f}));

    Press();
    Press();
    EXPECT_TRUE(panel.rightSpeaker->gameObject().activeSelf());
    EXPECT_EQ(panel.rightSpeaker->sprite, "photo_manis");
    EXPECT_EQ(panel.rightSpeaker->color, controller->activeSpeakerColor);
    // The earlier speaker's photo stays visible and is only recoloured as idle.
    EXPECT_EQ(panel.leftSpeaker->color, controller->idleSpeakerColor);
    EXPECT_EQ(panel.leftSpeaker->sprite, "photo_borvik") << "the other photo keeps its picture";

    Press();
    Press();  // showPhoto clear: the photos stay as the last line left them
    EXPECT_EQ(Speaker(), "Borvik");
    EXPECT_EQ(panel.rightSpeaker->sprite, "photo_manis");
    EXPECT_EQ(panel.rightSpeaker->color, controller->activeSpeakerColor);
    EXPECT_EQ(panel.leftSpeaker->color, controller->idleSpeakerColor);
    EXPECT_TRUE(panel.leftSpeaker->gameObject().activeSelf());
    EXPECT_TRUE(panel.rightSpeaker->gameObject().activeSelf());
}

TEST_F(DialogueTest, TheSpaceKeyPressesContinueAndDoesNothingOnAPanelWithoutADialogue) {
    Line("Halo", &borvik);
    Start();
    // Held for one frame and then released, which counts as one press.
    world().input.held.insert(engine::KeyCode::Space);
    Frame();
    world().input.held.erase(engine::KeyCode::Space);
    EXPECT_EQ(Shown(), "Halo") << "space completed the line";
    // A frame with the key up, so that holding it again later is a new press.
    Frame();

    // A panel shown by mistake, with no dialogue behind it.
    Press();
    ExpectEnded();
    // The panel is cut off from its controller, so the space key finds nothing to continue and
    // must only log.
    canvas.dialogueCanvas->dialogueController = nullptr;
    canvas.dialoguePanel->SetActive(true);
    world().input.held.insert(engine::KeyCode::Space);
    Frame();
    world().input.held.erase(engine::KeyCode::Space);
    Frame();
    EXPECT_TRUE(log.Contains("no dialogue to move on"));
    // Still 1 from the dialogue above, so the stray key press did not raise a second finish.
    EXPECT_EQ(dones, 1);
}

TEST_F(DialogueTest, ListenersThatCodeAddedToContinueAreDroppedTheScenesStay) {
    int codeAdded = 0;
    // Added with AddListener, unlike the fixture's scene listeners, and therefore expected to be
    // dropped when the panel comes up.
    canvas.dialogueContinue->onClick.AddListener([&] { ++codeAdded; });
    Line("Halo", &borvik);
    Start();
    Frame();  // the panel's first frame
    Press();
    EXPECT_EQ(codeAdded, 0);
    EXPECT_EQ(Shown(), "Halo") << "the scene's binding still moves the dialogue on";
}

TEST_F(DialogueTest, WithoutAPanelOrUnderAnOffParentTheDialogueDoesNotStartAndNeverFreezesThePlayer) {
    Line("Halo", &borvik);
    // Leaves the manager with no panel to show; the canvas struct keeps the pointer so the second
    // half can restore it.
    canvas.manager->dialogueCanvas = nullptr;
    Start();
    EXPECT_FALSE(player->freezePlayer);
    // Start had switched the object on, so the refused start must have switched it off again.
    EXPECT_FALSE(controller->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("no dialogue panel"));

    // Under a switched-off parent its typing could never run.
    canvas.manager->dialogueCanvas = canvas.dialogueCanvas;
    engine::GameObject* holder = engine::CreateObject("Holder");
    // Moved under the holder before the holder goes off, so the controller sits below an inactive
    // parent when StartSpeech is called.
    controller->transform().SetParent(&holder->transform());
    holder->SetActive(false);
    controller->StartSpeech();
    EXPECT_FALSE(player->freezePlayer);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(log.Contains("under a switched-off parent"));
}

TEST_F(DialogueTest, CharactersOfMoreThanOneByteAreTypedWhole) {
    // The ellipsis is one character of three bytes, E2 80 A6; typing byte by byte would show a
    // broken character for a while.
    Line("Ya\xE2\x80\xA6!", &borvik);  // "Ya…!"
    Start();
    // Time for one or two characters, so partial is taken while the line is still typing.
    RunFor(0.08f);
    const std::string partial = Shown();
    // Stops when typing ends or after 30 frames, so a stalled typewriter fails the final
    // comparison instead of hanging.
    for (int frames = 0; frames < 30 && controller->isTyping; ++frames) {
        const std::string now = Shown();
        // Never a lone lead byte at the end.
        if (!now.empty()) {
            // The cast matters: where char is signed, the byte E2 is negative and would never
            // equal 0xE2, and the check would pass on anything.
            EXPECT_NE(static_cast<unsigned char>(now.back()), 0xE2u) << now;
        }
        Frame();
    }
    EXPECT_EQ(Shown(), "Ya\xE2\x80\xA6!");
    EXPECT_FALSE(partial.empty());
}

}  // namespace
