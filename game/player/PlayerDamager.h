#pragma once
// Something on a hooked object that hurts the player when the hook brings the two together.
// The hazards' damaging object implements it; the hook skills find it among the hooked
// object's components and children and call it on arrival.
namespace game {

class PlayerDamager {
public:
    virtual ~PlayerDamager() = default;
    // Deals the hazard's killing hit; the player's health ignores it in god mode or a freeze.
    virtual void DamagePlayer() = 0;
};

}  // namespace game
