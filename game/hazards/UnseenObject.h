#pragma once
// Something hidden from sight that the vision skill reveals for a while: either its model is
// shown for 2 s, or the whole object leaves the "Unseen" layer for 2 s.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/player/skills/UnseenRevealable.h"

namespace game {

class UnseenObject : public engine::Component, public UnseenRevealable {
public:
    static constexpr float kRevealSeconds = 2.0f;
    static constexpr const char* kUnseenLayer = "Unseen";
    static constexpr const char* kDefaultLayer = "Default";

    engine::Ref<engine::GameObject> modelParent;

    // True hides the model; false shows it and hides it again 2 s later. A second reveal
    // within the 2 s does not extend the first one's hiding.
    void SetUnseenGo(bool unseen) override;
    // True puts the object and all below it on "Unseen"; false on "Default", back 2 s later.
    void SetUnseenLayer(bool unseen);

private:
    void PutTreeOnLayer(const char* layerName);
    engine::Routine HideModelAfterReveal();
    engine::Routine UnseenLayerAfterReveal();
};

}  // namespace game
