#pragma once
// A button that opens a web link in the system's browser after the click sound.
#include <string>

#include "game/ui/BaseButton.h"

namespace game {

class ButtonLink : public BaseButton {
public:
    std::string linkURL;

    void OnClick() override;
};

}  // namespace game
