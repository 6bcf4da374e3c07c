#include "game/ui/ButtonLink.h"

#include "engine/app/Url.h"

namespace game {

void ButtonLink::OnClick() {
    BaseButton::OnClick();
    // Refused links (not http or https) are logged by the opener.
    engine::OpenURL(linkURL);
}

}  // namespace game
