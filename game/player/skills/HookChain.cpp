#include "game/player/skills/HookChain.h"

namespace game {

void HookChain::OnCreate() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(2);
}

// Late, so the line ends where the hook came to rest this frame.
void HookChain::LateTick() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    if (engine::GameObject* p = point1.Get()) line->SetPosition(0, p->transform().position());
    if (engine::GameObject* p = point2.Get()) line->SetPosition(1, p->transform().position());
}

}  // namespace game
