#pragma once
// One item card of the skin shop: the skin's icon, rarity frame and name, and either its
// equip button (owned) or its buying area (a gem price, or how the skin is obtained).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/SkinSo.h"

namespace game {

class SkinItemUI : public engine::Component {
public:
    const SkinSo* skinSo = nullptr;
    engine::Ref<engine::Image> skinItemIcon;
    engine::Ref<engine::Image> skinItemRarityFrame;
    engine::Ref<engine::Text> skinItemName;
    engine::Ref<engine::GameObject> buyBtnGroup;
    engine::Ref<engine::GameObject> equipBtn;
    engine::Ref<engine::GameObject> buyGemBtn;
    engine::Ref<engine::GameObject> specialCaseUnlockGo;
    engine::Ref<engine::Button> buyGemButton;
    engine::Ref<engine::LocalizedText> specialCaseUnlockText;  // its smart string reads howToUnlock
    engine::Ref<engine::Text> gemPriceText;
    std::string howToUnlock;

    void OnCreate() override;  // the gem price's button buys

    // Shows the skin. The card and its equip and buy buttons take the skin's id in their
    // names ("Card <id>", "Equip <id>", "Buy <id>"), so a script can find them.
    void Initialize(const SkinSo* skin);
    void EquipSkin();
    void OnBuyGem();
    void UnlockThisSkin();

private:
    void ShowOwned(bool owned);
    void BindHowToUnlock();

    engine::ScopedListener buyClicked_;
};

}  // namespace game
