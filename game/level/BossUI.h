#pragma once
// The boss HUD of the in-level canvas: the boss's name and icon and its health bar. The boss
// fills it at the start of its fight and moves the bar at every change of health.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

struct BossSo;

class BossUI : public engine::Component {
public:
    engine::Ref<engine::Text> bossNameText;
    engine::Ref<engine::Image> bossIcon;
    engine::Ref<engine::Slider> bossHpBar;  // range 0 to 1
    engine::Ref<engine::GameObject> bossHuD;  // the HUD's root

    // Shows the record's plain name (not its localized one) and the icon, and switches the HUD on.
    void Init(const BossSo* bossSo, const std::string& bossIconSprite);
    // The bar shows curHp / maxHp; a maximum of 0 or less (or not a number) shows an empty bar.
    void UpdateHpBar(float curHp, float maxHp);
    void FinishBossBattle();
};

}  // namespace game
