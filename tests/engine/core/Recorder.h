/*
 * Turns lifecycle callbacks into "label:step" strings in a vector supplied by the test, so
 * components sharing one journal show the order of their steps across objects. Per-frame steps
 * stay out of it, and Tick is counted in ticks_ instead.
 */
#pragma once
// A component that writes every lifecycle step it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    explicit Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void OnCreate() override { Note("create"); }
    void OnActivated() override { Note("activated"); }
    void OnFirstFrame() override { Note("first"); }
    void FixedTick() override { Note("fixed"); }
    void Tick() override { Note("tick"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    int ticks() const { return ticks_; }

private:
    void Note(const char* what) {
        // Wrapping what in a std::string compares the text; == on two const char pointers would
        // compare addresses.
        if (std::string(what) == "tick") ++ticks_;
        if (std::string(what) == "tick" || std::string(what) == "fixed") return;  // too chatty for the journal
        journal_.push_back(label_ + ":" + what);
    }
    // A reference, so the journal has to outlive the component, up to its OnDestroyed note.
    Journal& journal_;
    std::string label_;
    int ticks_ = 0;
};

}  // namespace testing_support
