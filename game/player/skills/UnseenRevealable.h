#pragma once
// Something hidden from sight that the Shaman Vision shows for a while. The hidden obstacles,
// built later, implement it; the vision finds it on the colliders around it.
namespace game {

class UnseenRevealable {
public:
    virtual ~UnseenRevealable() = default;
    // False shows the hidden model for a while; true hides it.
    virtual void SetUnseenGo(bool unseen) = 0;
};

}  // namespace game
