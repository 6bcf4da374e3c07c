// Dragged sticks and held buttons: held while their input lasts, let go with a pointer-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEvents.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class DragInputTest : public testing_support::WorldFixture {
protected:
    DragInputTest() {
        aim = CreateObject("SkillJoystick")->AddComponent<Joystick>();
        aim->widgetName = "aim";
        // The listeners read the direction while the event is being raised, so calls shows the
        // value a game's own listener would see at that moment.
        aim->onPointerDown.AddListener([this] { calls.push_back("down " + Dir()); });
        aim->onPointerUp.AddListener([this] { calls.push_back("up " + Dir()); });
        // One frame passes with no "aim" entry, so each test begins with a stick that is not held.
        Frame();
    }
    std::string Dir() const {
        const Vec2 d = aim->Direction();
        // The cast cuts toward zero, giving short whole numbers to compare: 0.5 becomes 5 and -1
        // becomes -10.
        return std::to_string(static_cast<int>(d.x * 10)) + "," + std::to_string(static_cast<int>(d.y * 10));
    }
    void Drag(Vec2 v) {
        // The presence of the entry means held, whatever its value; erasing it is the release. The
        // Frame after each change lets the stick notice it.
        world().input.widgets["aim"] = v;
        Frame();
    }
    void LetGo() {
        world().input.widgets.erase("aim");
        Frame();
    }

    Joystick* aim = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DragInputTest, TheStickIsHeldWhileDraggedAndLettingGoResetsItAndRaisesPointerUp) {
    EXPECT_FALSE(aim->isHeld());
    Drag({0.5f, 0});
    EXPECT_TRUE(aim->isHeld());
    EXPECT_TRUE(Input::WidgetDown("aim"));
    Drag({0, 1});
    Drag({0, 1});
    // The drag has gone on for three frames by now. WidgetDown belongs to the first of them, and
    // changes of direction raise no further pointer-down.
    EXPECT_FALSE(Input::WidgetDown("aim"));
    EXPECT_EQ(calls, std::vector<std::string>{"down 5,0"});

    LetGo();
    EXPECT_FALSE(aim->isHeld());
    EXPECT_TRUE(Input::WidgetUp("aim"));
    EXPECT_EQ(aim->Direction(), Vec2(0, 0));
    // The direction is reset before pointer-up is raised, so the listener reads 0,0 and not the
    // last drag.
    EXPECT_EQ(calls, (std::vector<std::string>{"down 5,0", "up 0,0"})) << "released at rest, once";
    LetGo();
    EXPECT_EQ(calls.size(), 2u);

    // A held stick at rest is still held; the move stick is another widget.
    world().input.widgets["move"] = {1, 0};
    // A value of zero with the entry present must not be taken for a release.
    Drag({0, 0});
    EXPECT_TRUE(aim->isHeld());
    EXPECT_EQ(aim->Direction(), Vec2(0, 0));
}

TEST_F(DragInputTest, AStickSwitchedOffWhileHeldLetsGoQuietlyAndIsTakenAgainWhenShown) {
    Drag({1, 0});
    aim->gameObject().SetActive(false);
    // Checked with no frame in between: the stick lets go as part of being switched off, not at
    // the next update.
    EXPECT_FALSE(aim->isHeld());
    LetGo();
    Drag({0, -1});
    // The release and the new drag both happened while the object was inactive, and neither
    // reached a listener.
    EXPECT_EQ(calls, std::vector<std::string>{"down 10,0"}) << "no release while hidden";
    aim->gameObject().SetActive(true);
    Frame();
    EXPECT_TRUE(aim->isHeld());
    // The widget was still held when the stick came back, so the next frame counts as a fresh
    // press, with the direction it has then.
    EXPECT_EQ(calls.back(), "down 0,-10");
}

TEST_F(DragInputTest, AHeldButtonAndAHoveredAreaRememberTheirStateUntilReleasedOrHidden) {
    auto* run = CreateObject("ButtonRun")->AddComponent<PointerEvents>();
    auto* cancel = CreateObject("CancelArea")->AddComponent<PointerEvents>();
    bool running = false;
    run->onPointerDown.AddListener([&] { running = true; });
    run->onPointerUp.AddListener([&] { running = false; });

    // The return value tells whether the element took the event; the same kind of call returns
    // false below, once the object is inactive.
    EXPECT_TRUE(run->RaisePointerDown());
    EXPECT_TRUE(run->isPressed());
    EXPECT_TRUE(running);
    EXPECT_TRUE(run->RaisePointerUp());
    EXPECT_FALSE(run->isPressed());
    EXPECT_FALSE(running);

    EXPECT_TRUE(cancel->RaisePointerEnter());
    EXPECT_TRUE(cancel->isHovered());
    EXPECT_TRUE(cancel->RaisePointerExit());
    EXPECT_FALSE(cancel->isHovered());

    run->RaisePointerDown();
    cancel->RaisePointerEnter();
    // The two ways to switch an element off, through its object and through the component alone,
    // both have to clear the remembered state.
    run->gameObject().SetActive(false);
    cancel->SetEnabled(false);
    EXPECT_FALSE(run->isPressed());
    EXPECT_FALSE(cancel->isHovered());
    EXPECT_FALSE(run->RaisePointerUp()) << "a hidden element hears nothing";
    // Code that starts something on pointer-down gets no pointer-up when the element is hidden, so
    // running keeps its value although isPressed is already false.
    EXPECT_TRUE(running) << "hiding raised nothing";
}

}  // namespace
