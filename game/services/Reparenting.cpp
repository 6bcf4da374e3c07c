/*
 * Both components pass true to SetParent to keep the world placement; an empty parent reference
 * becomes a null parent.
 */
#include "game/services/Reparenting.h"

namespace game {

void SetParent::OnFirstFrame() {
    engine::GameObject* p = parent.Get();
    transform().SetParent(p != nullptr ? &p->transform() : nullptr, true);
}

void UnparentGO::OnFirstFrame() { transform().SetParent(nullptr, true); }

}  // namespace game
