#pragma once
// One card of the skin shop's bundle view: the member skins' icons, the bundle's name and
// rarity frame, and its owned mark (every bundle is owned).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/BundleSkinSo.h"

namespace game {

class BundleSkinCardUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> skinImages;  // member icons, in order
    engine::Ref<engine::Text> bundleSkinNameText;
    engine::Ref<engine::GameObject> buyButtonGroup;
    engine::Ref<engine::GameObject> ownedGo;
    engine::Ref<engine::Image> rarityFrame;
    const BundleSkinSo* bundleSkinSo = nullptr;

    // Images past the members found stop drawing.
    void Initialized(const BundleSkinSo* bundle);
};

}  // namespace game
