#pragma once
// What the movement needs from the player's health component: whether the player is dead.
// The health component implements it; the hub finds it on the player object.
namespace game {

class PlayerHealthState {
public:
    virtual ~PlayerHealthState() = default;
    virtual bool IsDead() const = 0;
};

}  // namespace game
