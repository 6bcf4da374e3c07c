/*
 * Supplies the skin shop's two card prefabs, each a name paired with a builder function that
 * creates the card's object tree under a given parent. Both builders start from the same sized
 * root, add the card's component, then create the child widgets and store them in that component's
 * fields. Apart from the localised labels the widgets start without content: no name, price or
 * sprite is set here.
 */
#include "content/scenes/shop/SkinCardPrefabs.h"

#include <string>

#include "content/scenes/menu/MenuWidgets.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/BundleSkinCardUI.h"
#include "game/progression/SkinItemUI.h"

namespace content::scenes::shop {
namespace {

using namespace menu;

constexpr int kBundleImages = 3;

// Both builders start from this root, so a change of size here reaches both kinds of card.
engine::GameObject* AddCardRoot(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::RectTransform>()->sizeDelta = {280.0f, 400.0f};
    return go;
}

engine::GameObject* BuildSkinItemCard(engine::GameObject* parent) {
    engine::GameObject* go = AddCardRoot("Card", parent);
    auto* card = go->AddComponent<game::SkinItemUI>();
    card->skinItemRarityFrame = AddImage("RarityFrame", go);
    card->skinItemIcon = AddImage("Icon", go);
    card->skinItemName = AddText("Name", go);

    engine::GameObject* buying = engine::CreateObject("BuyArea", go);
    card->buyBtnGroup = buying;
    engine::Button* buy = AddButton("Buy", buying);
    card->buyGemButton = buy;
    // buyGemButton keeps the Button component and buyGemBtn the object that carries it; the two
    // must come from the same widget.
    card->buyGemBtn = &buy->gameObject();
    card->gemPriceText = AddText("Price", &buy->gameObject());
    engine::GameObject* special = engine::CreateObject("SpecialUnlock", buying);
    card->specialCaseUnlockGo = special;
    engine::GameObject* specialText = engine::CreateObject("SpecialUnlockText", special);
    specialText->AddComponent<engine::Text>();
    // Assembled by hand instead of through AddLabel, which returns nothing, because the card has
    // to keep the LocalizedText itself.
    auto* binding = specialText->AddComponent<engine::LocalizedText>();
    binding->table = "UI";
    binding->key = "skin_shop.special_unlock";
    card->specialCaseUnlockText = binding;

    engine::Button* equip = AddButton("Equip", go);
    AddLabel("EquipLabel", &equip->gameObject(), "skin_shop.equip");
    equip->onClick.AddSceneListener(engine::WeakCallback(card, &game::SkinItemUI::EquipSkin));
    card->equipBtn = &equip->gameObject();
    return go;
}

engine::GameObject* BuildBundleCard(engine::GameObject* parent) {
    engine::GameObject* go = AddCardRoot("BundleCard", parent);
    auto* card = go->AddComponent<game::BundleSkinCardUI>();
    card->rarityFrame = AddImage("RarityFrame", go);
    // Counts from 1 for the names only: SkinImage1 lands in skinImages[0] and SkinImage3 in
    // skinImages[2].
    for (int i = 1; i <= kBundleImages; ++i) card->skinImages.emplace_back(AddImage("SkinImage" + std::to_string(i), go));
    card->bundleSkinNameText = AddText("BundleName", go);
    engine::GameObject* buying = engine::CreateObject("BuyArea", go);
    AddText("BundlePrice", buying);
    card->buyButtonGroup = buying;
    engine::GameObject* owned = engine::CreateObject("Owned", go);
    AddLabel("OwnedLabel", owned, "skin_shop.owned");
    card->ownedGo = owned;
    return go;
}

}  // namespace

// Only the builder's address is handed over; calling this creates no objects.
engine::Prefab SkinItemCardTemplate() { return {"SkinItemUI", &BuildSkinItemCard}; }
engine::Prefab BundleSkinCardTemplate() { return {"BundleSkinCardUI", &BuildBundleCard}; }

}  // namespace content::scenes::shop
