#pragma once
// Animates one to three trailing dots after a label ("loading" texts), a cycle per second.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingTextUI : public engine::Component {
public:
    std::string text;                    // the base text, taken when switched on
    engine::Ref<engine::Text> loadingText;  // when unset, the text on this object

    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Routine Dots();
};

}  // namespace game
