/*
 * Hands out listener ids from 1 upwards, leaving 0 for the empty token.
 */
#include "engine/events/Event.h"

namespace engine::detail {
std::uint64_t NextListenerId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace engine::detail
