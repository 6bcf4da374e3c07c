/*
 * Builds the shop's two views from the designer's databases. FindAllSkinCharacterFromDatabase
 * fills one list per character, and from then on a choice runs down one chain: OnSelectCharBtn,
 * OnFilterBtn, OnSortBtn, InitializeSkinItemUi. A choice made at a later step keeps the earlier
 * ones, which are held in currentSelectedChar, currentFilterType and currentSortType. The bundle
 * view stands apart from this chain and is built anew whenever it is opened. Dressing the model
 * and closing the shop go through InventoryManager when there is one.
 */
#include "game/progression/SkinShopInventUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/records/BundleSkinSo.h"
#include "game/menu/InventoryManager.h"
#include "game/progression/BundleSkinCardUI.h"
#include "game/progression/SkinItemUI.h"

namespace game {
namespace {

// Null is an expected answer and is logged as information only; the callers then skip their step
// or, in CloseSkinShop, take another way.
InventoryManager* FrontPage(const char* what) {
    InventoryManager* host = InventoryManager::Instance.Get();
    if (host == nullptr) engine::Log::Info(std::string("SkinShopInventUI: no front page to ") + what);
    return host;
}

// The cards of the last build leave at once: switched off now, so that nothing finds them
// among the new ones, and destroyed at the end of the frame.
void ClearCards(engine::GameObject* parent) {
    if (parent == nullptr) return;
    // Works on its own copy of the child list, so switching off and destroying the children cannot
    // disturb the loop.
    const std::vector<engine::Transform*> children = parent->transform().children();
    for (engine::Transform* child : children) {
        child->gameObject().SetActive(false);
        engine::Destroy(&child->gameObject());
    }
}

// A copy of the template under the parent, with the card component the template must carry.
template <class Card>
Card* MakeCard(const engine::Prefab& templ, engine::GameObject* parent, const char* what) {
    // Null comes back for a missing parent, a failed copy or a template without the component. The
    // loops that call this skip such a card and go on with the next.
    if (parent == nullptr) {
        engine::Log::Error(std::string("SkinShopInventUI: no parent for the ") + what + "s; none is made");
        return nullptr;
    }
    engine::GameObject* root = engine::Instantiate(templ, parent);
    if (root == nullptr) return nullptr;
    Card* card = root->GetComponent<Card>();
    if (card == nullptr) {
        engine::Log::Error(std::string("SkinShopInventUI: the ") + what + " template \"" + templ.name +
                           "\" makes no card; the copy is removed");
        root->SetActive(false);
        engine::Destroy(root);
    }
    return card;
}

}  // namespace

// Shop is deduced as const or not, so one switch gives a writable list while the lists are filled
// and a read-only one to SkinsOf. BORVIK has no case of its own and is served by the default. The
// auto return type is deduced from this body, so the definition has to stay above its callers.
template <class Shop>
auto& SkinShopInventUI::ListFor(Shop& shop, PlayableCharacters character) {
    switch (character) {
        case PlayableCharacters::JEV: return shop.jevAllSkins;
        case PlayableCharacters::LUMEA: return shop.lumeaAllSkins;
        case PlayableCharacters::DOREK: return shop.dorekAllSkins;
        case PlayableCharacters::TOV: return shop.tovAllSkins;
        case PlayableCharacters::SELTO: return shop.seltoAllSkins;
        default: return shop.borvikAllSkins;
    }
}

void SkinShopInventUI::OnCreate() { Instance = this; }

const std::array<SkinShopInventUI::ButtonSlot, 13>& SkinShopInventUI::Buttons() {
    using C = PlayableCharacters;
    using S = SkinShopInventUI;
    // One table serves any shop: the lambdas capture nothing, which lets them convert to the plain
    // function pointer of ButtonSlot, and they get the shop as an argument. A new button needs the
    // 13 raised here, in the return type above and in the header. The size must match the number
    // of entries, because an entry left out would have a null field, which OnFirstFrame would
    // follow.
    static const std::array<ButtonSlot, 13> slots{{
        {&S::borvikBtn, "borvikBtn", [](S& s) { s.OnSelectCharBtn(C::BORVIK); }},
        {&S::dorekBtn, "dorekBtn", [](S& s) { s.OnSelectCharBtn(C::DOREK); }},
        {&S::lumeaBtn, "lumeaBtn", [](S& s) { s.OnSelectCharBtn(C::LUMEA); }},
        {&S::tovBtn, "tovBtn", [](S& s) { s.OnSelectCharBtn(C::TOV); }},
        {&S::seltoBtn, "seltoBtn", [](S& s) { s.OnSelectCharBtn(C::SELTO); }},
        {&S::jevBtn, "jevBtn", [](S& s) { s.OnSelectCharBtn(C::JEV); }},
        {&S::filterAllBtn, "filterAllBtn", [](S& s) { s.OnFilterBtn(FilterType::ALL); }},
        {&S::filterOwnedBtn, "filterOwnedBtn", [](S& s) { s.OnFilterBtn(FilterType::OWNED); }},
        {&S::filterNotOwnedBtn, "filterNotOwnedBtn", [](S& s) { s.OnFilterBtn(FilterType::NOT_OWNED); }},
        // The sorts' names are the reverse of their order, and so are the buttons' arguments.
        {&S::sortHiRarityBtn, "sortHiRarityBtn", [](S& s) { s.OnSortBtn(SortType::LOW_RARITY); }},
        {&S::sortLowRarityBtn, "sortLowRarityBtn", [](S& s) { s.OnSortBtn(SortType::HIGH_RARITY); }},
        {&S::normalSkinShopBtn, "normalSkinShopBtn", [](S& s) { s.SetSkinShopView(true); }},
        {&S::bundleSkinShopBtn, "bundleSkinShopBtn", [](S& s) { s.SetSkinShopView(false); }},
    }};
    return slots;
}

void SkinShopInventUI::OnFirstFrame() {
    FindAllSkinCharacterFromDatabase();
    buttonClicks_.clear();
    for (const ButtonSlot& slot : Buttons()) {
        // The slot names a member, not an object, so it is applied to this shop here. A missing
        // button costs its own choice and the loop goes on.
        engine::Button* button = (this->*slot.field).Get();
        if (button == nullptr) {
            engine::Log::Warning(std::string("SkinShopInventUI: no ") + slot.name + "; that choice cannot be made");
            continue;
        }
        buttonClicks_.emplace_back(this, button, button->onClick, [this, action = slot.action] { action(*this); });
    }
}

void SkinShopInventUI::OnDeactivated() {
    InventoryManager* host = FrontPage("restore the character model");
    if (host == nullptr) return;
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || gm->currentSelectedChar == nullptr) {
        engine::Log::Warning("SkinShopInventUI: no selected character; the front page's model stays as it is");
        return;
    }
    // Selecting or previewing a skin dresses the front page's model, so it is put back from
    // GameManager's selected character. The shop's own currentSelectedChar is a different thing:
    // it says whose skins the grid lists.
    host->ChangeCharacter3DPreview(gm->currentSelectedChar);
}

void SkinShopInventUI::FindAllSkinCharacterFromDatabase() {
    // Emptied first, so that a second call does not list each skin twice.
    for (auto* list : {&borvikAllSkins, &dorekAllSkins, &lumeaAllSkins, &tovAllSkins, &seltoAllSkins, &jevAllSkins})
        list->clear();
    if (skinDatabase == nullptr) {
        engine::Log::Error("SkinShopInventUI: no skin database; the shop lists nothing");
    } else {
        for (const BaseSo* item : skinDatabase->baseItemList.Items()) {
            if (const auto* skin = dynamic_cast<const SkinSo*>(item)) {
                ListFor(*this, skin->skinCharacterWearer).push_back(skin);
            } else {
                engine::Log::Error("SkinShopInventUI: \"" + item->id + "\" of the skin database is not a skin; left out");
            }
        }
    }
    SetSkinShopView(true);
    // Set before the filter call, which reads it to pick its source list and then also sorts and
    // builds the cards.
    currentSelectedChar = PlayableCharacters::BORVIK;
    OnFilterBtn(currentFilterType);
}

const std::vector<const SkinSo*>& SkinShopInventUI::SkinsOf(PlayableCharacters character) const {
    return ListFor(*this, character);
}

void SkinShopInventUI::OnFilterBtn(FilterType filter) {
    // Starts from the character's full list, not from the filtered one, so going from OWNED back
    // to ALL brings back the skins that were dropped.
    const std::vector<const SkinSo*>& source = SkinsOf(currentSelectedChar);
    currentFilterType = filter;
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr && filter != FilterType::ALL)
        engine::Log::Error("SkinShopInventUI: no GameManager; every skin counts as not owned");
    std::vector<const SkinSo*> kept;
    for (const SkinSo* skin : source) {
        const bool bought = gm != nullptr && gm->CheckSkin(skin);
        // With one bought skin and two others, OWNED keeps 1, NOT_OWNED keeps 2 and ALL keeps 3.
        // Without a GameManager the same three skins give 0, 3 and 3.
        if (filter == FilterType::OWNED ? bought : filter == FilterType::NOT_OWNED ? !bought : true)
            kept.push_back(skin);
    }
    currentSkinSoList = std::move(kept);
    OnSortBtn(currentSortType);
}

void SkinShopInventUI::OnSortBtn(SortType sort) {
    currentSortType = sort;
    const bool highestFirst = sort == SortType::LOW_RARITY;
    // Rarity values 0, 2, 1 become 2, 1, 0 for LOW_RARITY and 0, 1, 2 for HIGH_RARITY. The sort is
    // stable, so skins of equal rarity keep the order they had, which after a filter is that of
    // the character's list. Both comparisons have to stay strict, because std::stable_sort
    // requires that equal elements never count as before each other.
    std::stable_sort(currentSkinSoList.begin(), currentSkinSoList.end(), [highestFirst](const SkinSo* a, const SkinSo* b) {
        const auto ra = static_cast<std::int32_t>(a->rarityType);
        const auto rb = static_cast<std::int32_t>(b->rarityType);
        return highestFirst ? ra > rb : ra < rb;
    });
    InitializeSkinItemUi(currentSkinSoList);
}

// Takes the list by value because OnSortBtn passes currentSkinSoList itself: the parameter is then
// a copy, and moving it back does not move the member into itself.
void SkinShopInventUI::InitializeSkinItemUi(std::vector<const SkinSo*> skins) {
    currentSkinSoList = std::move(skins);
    // Has to come before the loop, since ClearCards removes all children of the parent and would
    // take the new cards too.
    ClearCards(skinItemUIParent.Get());
    for (const SkinSo* skin : currentSkinSoList)
        if (auto* card = MakeCard<SkinItemUI>(skinItemUiTemplate, skinItemUIParent.Get(), "item card"))
            card->Initialize(skin);
}

void SkinShopInventUI::SetSkinShopView(bool normalView) {
    if (engine::GameObject* normal = normalSkinShopView.Get()) normal->SetActive(normalView);
    if (engine::GameObject* bundles = bundleSkinShopView.Get()) bundles->SetActive(!normalView);
    // The bundle cards are made at each opening of their view, while the item cards stay as the
    // last filter or sort left them.
    if (!normalView) GenerateAllBundleSkinCardUI();
}

void SkinShopInventUI::GenerateAllBundleSkinCardUI() {
    // Done before the database test, so a missing database leaves the view empty rather than with
    // old cards.
    ClearCards(bundleSkinCardUIParent.Get());
    if (bundleSkinDatabase == nullptr) {
        engine::Log::Error("SkinShopInventUI: no skin bundle database; the bundle view is empty");
        return;
    }
    for (const BaseSo* item : bundleSkinDatabase->baseItemList.Items()) {
        const auto* bundle = dynamic_cast<const BundleSkinSo*>(item);
        if (bundle == nullptr) {
            engine::Log::Error("SkinShopInventUI: \"" + item->id + "\" of the bundle database is not a skin bundle; left out");
            continue;
        }
        if (auto* card = MakeCard<BundleSkinCardUI>(bundleSkinCardUITemplate, bundleSkinCardUIParent.Get(), "bundle card"))
            card->Initialized(bundle);
    }
}

const SkinSo* SkinShopInventUI::GetSkinSo(const std::string& id) const {
    return skinDatabase != nullptr ? skinDatabase->baseItemList.Find<SkinSo>(id) : nullptr;
}

const std::string& SkinShopInventUI::GetRarityBundleFrame(RarityType rarity) const {
    switch (rarity) {
        case RarityType::BASIC: return frameBundleCommon;
        case RarityType::EPIC: return frameBundleEpic;
        // Any rarity other than BASIC and EPIC gets the legendary frame, including one added to
        // the enum later. The result refers to a member string, so it must not be kept longer than
        // the shop.
        default: return frameBundleLegendary;
    }
}

bool SkinShopInventUI::IsSkinOwned(const SkinSo* skin) const {
    if (skin == nullptr) return false;
    // A missing GameManager does not settle the answer: the bundles below can still make the skin
    // owned.
    if (const GameManager* gm = GameManager::Instance.Get(); gm != nullptr && gm->CheckSkin(skin)) return true;
    if (bundleSkinDatabase == nullptr) return false;
    // Looks through the bundles until one lists the id. SkinItemUI comes here for each card it
    // draws in a shop, so a skin that is neither bought nor bundled costs a full pass per card.
    for (const BaseSo* item : bundleSkinDatabase->baseItemList.Items())
        if (const auto* bundle = dynamic_cast<const BundleSkinSo*>(item))
            if (std::ranges::find(bundle->memberSkinIds, skin->id) != bundle->memberSkinIds.end()) return true;
    return false;
}

// Changes the model on the front page and nothing else; making the skin the worn one and saving it
// is done by SkinItemUI::EquipSkin.
void SkinShopInventUI::OnSelectSkin(const SkinSo* skin) {
    if (InventoryManager* host = FrontPage("show the skin on")) host->ChangeCharacter3DPreview(skin);
}

void SkinShopInventUI::OnPreviewSkin(const SkinSo* skin) { OnSelectSkin(skin); }

void SkinShopInventUI::OnSelectCharBtn(PlayableCharacters character) {
    currentSelectedChar = character;
    // Passes the filter in force on to the new character, and the sort follows from there, so both
    // choices survive the change.
    OnFilterBtn(currentFilterType);
}

void SkinShopInventUI::CloseSkinShop() {
    if (InventoryManager* host = FrontPage("close the shop; it unloads itself")) {
        host->OpenSkinShop(false);
    } else if (GameManager* gm = GameManager::Instance.Get()) {
        // Taken when no front page is there to close the shop: the scene is then unloaded
        // directly. Only one of the two ways runs, so the closing is not asked for twice.
        gm->UnloadSceneAsync(GameManager::kSkinScene);
    } else {
        engine::Log::Error("SkinShopInventUI: no GameManager; the shop cannot close");
    }
}

}  // namespace game
