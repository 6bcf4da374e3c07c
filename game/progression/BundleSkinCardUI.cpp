/*
 * Fills a bundle card in one pass: the bundle's skin ids are looked up in the skin shop, the skins
 * found are packed into the image slots from the front, then the name, frame and owned mark are
 * set. The shop supplies both the skins and the frame, so without it the card still gets its name
 * and owned mark but no icons.
 */
#include "game/progression/BundleSkinCardUI.h"

#include <string>

#include "engine/support/Log.h"
#include "game/core/records/SkinSo.h"
#include "game/progression/SkinShopInventUI.h"

namespace game {

void BundleSkinCardUI::Initialized(const BundleSkinSo* bundle) {
    bundleSkinSo = bundle;
    if (bundle == nullptr) {
        engine::Log::Error("BundleSkinCardUI: no bundle to show; the card stays empty");
        return;
    }
    const SkinShopInventUI* shop = SkinShopInventUI::Instance.Get();
    if (shop == nullptr) engine::Log::Error("BundleSkinCardUI: no skin shop; \"" + bundle->id + "\" shows no skins");

    // Only skins that were found enter the list, so an unknown id leaves no gap: with ids A, B, C
    // and B unknown, slots 0 and 1 show A and C and slot 2 stops drawing.
    std::vector<const SkinSo*> members;
    for (const std::string& id : bundle->memberSkinIds) {
        const SkinSo* skin = shop != nullptr ? shop->GetSkinSo(id) : nullptr;
        if (skin != nullptr) {
            members.push_back(skin);
        } else if (shop != nullptr) {
            engine::Log::Error("BundleSkinCardUI: bundle \"" + bundle->id + "\" lists \"" + id +
                               "\", which the skin database lacks; left out");
        }
    }
    for (std::size_t i = 0; i < skinImages.size(); ++i) {
        engine::Image* image = skinImages[i].Get();
        if (image == nullptr) continue;
        const bool filled = i < members.size();
        image->sprite = filled ? members[i]->itemIcon : std::string{};
        image->SetEnabled(filled);
    }

    if (engine::Text* name = bundleSkinNameText.Get()) name->text = bundle->Name();
    if (engine::Image* frame = rarityFrame.Get(); frame != nullptr && shop != nullptr)
        frame->sprite = shop->GetRarityBundleFrame(bundle->rarityType);
    if (engine::GameObject* buy = buyButtonGroup.Get()) buy->SetActive(false);
    if (engine::GameObject* owned = ownedGo.Get()) owned->SetActive(true);
}

}  // namespace game
