/*
 * Searches a sphere for colliders when the component is switched on and calls SetUnseenGo(false)
 * on each UnseenRevealable found on their objects.
 */
#include "game/player/skills/SkillShamanVisionArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/player/skills/UnseenRevealable.h"

namespace game {

void SkillShamanVisionArea::OnActivated() { RevealUnseen(); }

int SkillShamanVisionArea::RevealUnseen() {
    int revealed = 0;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(transform().position(), radius, engine::kAllLayers)) {
        // The search covers all layers, so colliders without this component are expected and
        // passed over.
        if (auto* unseen = collider->gameObject().GetComponent<UnseenRevealable>()) {
            unseen->SetUnseenGo(false);
            ++revealed;
        }
    }
    return revealed;
}

}  // namespace game
