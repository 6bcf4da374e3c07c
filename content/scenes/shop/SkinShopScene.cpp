// "SCENE Skin": the skin shop overlay of the main menu. Its buttons carry the shop's field
// names ("borvikBtn" ... "bundleSkinShopBtn"); "CloseSkinShop" closes it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "content/scenes/shop/SkinCardPrefabs.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "game/core/records/Records.h"
#include "game/progression/SkinShopInventUI.h"

namespace content::scenes {
namespace {

using namespace menu;
using game::SkinShopInventUI;

// Where each of the shop's buttons goes and its label: a character's short name, or an
// entry of the "UI" table.
struct ButtonPlace {
    // Has to equal a slot name from SkinShopInventUI::Buttons(), since AddShopButtons matches on
    // this text.
    std::string_view button;
    // Name of the row object under the canvas; entries with the same row share one object.
    const char* row;
    const char* characterId;  // or none
    const char* labelKey;     // or none
};
// Each entry sets either characterId or labelKey and leaves the other null. The table is only
// searched by button name, so its order does not decide the order of the buttons on screen; that
// follows SkinShopInventUI::Buttons(). Change the array size together with the entries: too small
// does not compile, too large leaves blank entries at the end.
constexpr std::array<ButtonPlace, 13> kPlaces{{
    {"borvikBtn", "CharacterTabs", "char_borvik", nullptr},
    {"dorekBtn", "CharacterTabs", "char_dorek", nullptr},
    {"lumeaBtn", "CharacterTabs", "char_lumea", nullptr},
    {"tovBtn", "CharacterTabs", "char_tov", nullptr},
    {"seltoBtn", "CharacterTabs", "char_selto", nullptr},
    {"jevBtn", "CharacterTabs", "char_jev", nullptr},
    {"filterAllBtn", "FilterTabs", nullptr, "skin_shop.filter_all"},
    {"filterOwnedBtn", "FilterTabs", nullptr, "skin_shop.filter_owned"},
    {"filterNotOwnedBtn", "FilterTabs", nullptr, "skin_shop.filter_not_owned"},
    {"sortHiRarityBtn", "SortTabs", nullptr, "skin_shop.sort_high_first"},
    {"sortLowRarityBtn", "SortTabs", nullptr, "skin_shop.sort_low_first"},
    {"normalSkinShopBtn", "ViewTabs", nullptr, "skin_shop.view_skins"},
    {"bundleSkinShopBtn", "ViewTabs", nullptr, "skin_shop.view_bundles"},
}};

// Looks among the canvas's direct children and creates the row on first use. Whichever
// CharacterTabs button is met first makes that row, and the other five are then added to it.
engine::GameObject* Row(engine::GameObject* canvas, const std::string& name) {
    for (engine::Transform* child : canvas->transform().children())
        if (child->gameObject().name == name) return &child->gameObject();
    return engine::CreateObject(name, canvas);
}

void AddShopButtons(SkinShopInventUI& shop, engine::GameObject* canvas) {
    for (const SkinShopInventUI::ButtonSlot& slot : SkinShopInventUI::Buttons()) {
        const auto place = std::ranges::find(kPlaces, std::string_view(slot.name), &ButtonPlace::button);
        // A slot without an entry in kPlaces gets no button and its field is not written; the
        // remaining slots are still built.
        if (place == kPlaces.end()) {
            engine::Log::Warning(std::string("skin shop: no place for ") + slot.name);
            continue;
        }
        engine::Button* button = AddButton(slot.name, Row(canvas, place->row));
        // slot.field is a pointer to member, so this one line fills a different field of the shop
        // on each pass.
        shop.*slot.field = button;
        const std::string label = std::string(slot.name) + "Label";
        // filterAllBtn gets a localised child named filterAllBtnLabel. borvikBtn has no key, so
        // borvikBtnLabel is a plain text holding the record's shortName, with no LocalizedText on
        // it. When the record is not found, the button stays without a label.
        if (place->labelKey != nullptr) {
            AddLabel(label, &button->gameObject(), place->labelKey);
        } else if (const auto* who = Rec<game::PlayableCharacterSo>(place->characterId)) {
            AddText(label, &button->gameObject())->text = who->shortName;
        }
    }
}

}  // namespace

void BuildSkinShopScene() {
    engine::GameObject* canvas = engine::CreateObject("SkinShopCanvas");
    auto* shop = engine::CreateObject("SkinShop", canvas)->AddComponent<SkinShopInventUI>();
    shop->skinDatabase = Rec<game::BaseDatabaseSo>("db_skins");
    shop->bundleSkinDatabase = Rec<game::BaseDatabaseSo>("db_skin_bundles");
    shop->currentSortType = game::SortType::LOW_RARITY;
    shop->currentFilterType = game::FilterType::ALL;
    AddLabel("SkinShopTitle", canvas, "skin_shop.title");
    AddShopButtons(*shop, canvas);

    engine::GameObject* normal = engine::CreateObject("NormalView", canvas);
    shop->normalSkinShopView = normal;
    shop->skinItemUIParent = engine::CreateObject("SkinGrid", normal);
    // The local pointer is also called shop, but a name before :: is looked up only among
    // namespaces, types and templates, so this still reaches the shop namespace.
    shop->skinItemUiTemplate = shop::SkinItemCardTemplate();
    engine::GameObject* bundles = engine::CreateObject("BundleView", canvas);
    shop->bundleSkinShopView = bundles;
    shop->bundleSkinCardUIParent = engine::CreateObject("BundleGrid", bundles);
    shop->bundleSkinCardUITemplate = shop::BundleSkinCardTemplate();
    shop->frameBundleCommon = "frame_bundle_common";
    shop->frameBundleEpic = "frame_bundle_epic";
    shop->frameBundleLegendary = "frame_bundle_legendary";

    // Sits directly under the canvas, outside kPlaces and its rows. Its click is bound here,
    // whereas AddShopButtons creates its buttons without binding any.
    engine::Button* close = AddButton("CloseSkinShop", canvas);
    AddLabel("CloseSkinShopLabel", &close->gameObject(), "skin_shop.close");
    close->onClick.AddSceneListener(engine::WeakCallback(shop, &SkinShopInventUI::CloseSkinShop));
}

}  // namespace content::scenes
