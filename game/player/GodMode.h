#pragma once
// The player's god mode. Scenes and bosses grant it by assigning true or false; a timed effect
// (the rock armour) takes a hold and gives it back at its end. It reads true while either is
// on, so the end of a hold never clears a grant made before or during it, and overlapping
// holds keep it on until the last one ends.
namespace game {

class GodMode {
public:
    GodMode() = default;
    GodMode(bool granted) : granted_(granted) {}  // NOLINT: assigned and read like the plain flag
    GodMode& operator=(bool granted) {
        granted_ = granted;
        return *this;
    }
    operator bool() const { return granted_ || holds_ > 0; }  // NOLINT

    void Hold() { ++holds_; }
    // A release without a hold does nothing.
    void Release() {
        if (holds_ > 0) --holds_;
    }

private:
    bool granted_ = false;
    int holds_ = 0;
};

}  // namespace game
