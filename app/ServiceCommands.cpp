/*
 * Lets a script choose whether the world's local ad service succeeds or fails; the word is checked
 * first, so a wrong one leaves the outcome as it was.
 */
#include "app/CommandHandlers.h"
#include "engine/ads/LocalAdService.h"

namespace app::commands {

std::string Ads(const CommandLine& line, CommandContext& ctx) {
    const auto& w = line.words;
    if (w.size() != 2 || (w[1] != "succeed" && w[1] != "fail")) return "ads takes succeed or fail";
    auto* ads = ctx.session.world().GetSystem<engine::LocalAdService>();
    if (ads == nullptr) return "no advertising service";
    ads->SetOutcome(w[1] == "succeed" ? engine::LocalAdService::Outcome::Succeed : engine::LocalAdService::Outcome::Fail);
    return {};
}

}  // namespace app::commands
