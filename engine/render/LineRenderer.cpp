#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(count > 0 ? count : 0), kVecZero);
}

bool LineRenderer::InRange(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Warning(std::string("LineRenderer on \"") + gameObject().name + "\": " + operation + " index " +
                 std::to_string(index) + " is outside its " + std::to_string(positionCount()) + " points");
    return false;
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (InRange(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return InRange(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : kVecZero;
}

}  // namespace engine
