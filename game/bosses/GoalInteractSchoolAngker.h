#pragma once
// The chase's finish post: used, it raises onInteract (bound to the chase's finish). Its name
// stays as the designer set it: its first frame takes nothing from the object.
#include "game/player/InteractableObject.h"

namespace game {

class GoalInteractSchoolAngker : public InteractableObject {
public:
    void OnFirstFrame() override {}
};

}  // namespace game
