/*
 * Gives the shop tests a complete skin shop without the game's own assets. The constructor fills
 * the skin and bundle records once and registers a builder for the skin scene; each load of that
 * scene then runs BuildShop(), which makes a new shop over the same records. A test adjusts
 * records, ownership or the start values first, opens the shop, and then presses buttons by name
 * and reads the grid back as lists of skin ids. The lookups prefer objects that are up, because
 * cards of a replaced grid stay in the hierarchy, switched off, until the next frame.
 */
#pragma once
// The main menu with its front page, and "SCENE Skin" built over a fixed skin database:
//   Borvik: DEFAULT basic (owned), GOLD epic 150 gems, VIP legendary (not for gems),
//           STRAW basic 1,500 gems, RED epic 40 gems, and STRAY, an epic whose wearer is
//           no character (9), all in that order;
//   Tov:    GOLD epic 200 gems, DEFAULT basic (owned), SCHOOL legendary (in a bundle);
//   Jev, Dorek, Lumea, Selto: their DEFAULT (owned);
//   and a checkpoint listed by mistake.
// Bundles: SCHOOL (epic; TOV_SCHOOL, a missing id, JEV_DEFAULT), then NIGHT (legendary; four
// default skins for a card of three images), and the same stray checkpoint.
// English tables; the gem sprite code is "<sprite name=GEM>"; gems start at 20.
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "game/core/records/BundleSkinSo.h"
#include "game/menu/MenuFixture.h"
#include "game/progression/BundleSkinCardUI.h"
#include "game/progression/SkinItemUI.h"
#include "game/progression/SkinShopInventUI.h"

namespace progression_testing {

class SkinShopFixture : public menu_testing::MenuFixture {
protected:
    // A value that stands for no character, used both as the wearer of a skin and as a tab choice
    // to reach the shop's fallback to Borvik.
    static constexpr auto kStray = static_cast<game::PlayableCharacters>(9);

    // The scene builder only runs when the scene loads, so startFilter, startSort and the records
    // can still be changed in a test body before the shop is opened.
    SkinShopFixture() {
        world().AddSystem(std::make_unique<engine::Localization>(std::filesystem::path(DUSKFALL_CONTENT_DIR) / "loc"));
        engine::Localization::Current()->SelectLocale("en");
        MakeShopRecords();
        world().registry().Register(game::GameManager::kSkinScene, 3, [this](engine::Scene&) { BuildShop(); });
    }

    // Null while no shop is up, which is why the opening helpers test it before they ask for the
    // first frame.
    game::SkinShopInventUI* shop() const { return game::SkinShopInventUI::Instance.Get(); }
    // Asks for exactly one loaded copy, so a second shop loaded by mistake reads as not loaded.
    bool ShopLoaded() { return LoadedCount(game::GameManager::kSkinScene) == 1; }

    // From the front page, as its button does; runs until the shop had its first frame.
    void OpenShopFromMenu() {
        menu.page->OpenSkinShop(true);
        // The instance can exist before its first frame has run, and a test that pressed a button
        // then could meet a shop not yet set up. Running out of the 3 seconds fails the test.
        ASSERT_TRUE(RunUntil([this] { return shop() != nullptr && shop()->hadFirstFrame(); }, 3.0f));
    }
    // With no front page at all.
    void OpenShopAlone() {
        gm->LoadSceneAsync(game::GameManager::kSkinScene);
        ASSERT_TRUE(RunUntil([this] { return shop() != nullptr && shop()->hadFirstFrame(); }, 3.0f));
    }

    // The shop's object of that name, one that is up when there is one.
    engine::GameObject* Find(const std::string& name) const {
        // Two passes, since after a rebuild an old, switched-off card and its replacement can
        // share the name "Card SKIN_BORVIK_GOLD". The first pass finds the one that is up; the
        // second lets a test look at hidden objects too.
        engine::GameObject* up = FindIn(shopRoot.Get(), name, true);
        return up != nullptr ? up : FindIn(shopRoot.Get(), name, false);
    }
    // Clicks the shop's named button; fails the test when it cannot be pressed.
    void Press(const std::string& name) {
        // The ASSERT macros return from the function they stand in, so this helper has to return
        // void.
        engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->GetComponent<engine::Button>()->Click()) << name << " cannot be pressed";
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* go = Find(name);
        return go != nullptr && go->activeInHierarchy();
    }

    // The skins of the item cards in the grid that are still up, in grid order.
    std::vector<std::string> GridIds() const { return CardIds<game::SkinItemUI>(shop()->skinItemUIParent.Get()); }
    std::vector<std::string> BundleIds() const {
        return CardIds<game::BundleSkinCardUI>(shop()->bundleSkinCardUIParent.Get());
    }
    // Find() may fall back to a hidden object, so the check for being up turns a leftover card of
    // the last grid into null. Null therefore means that no card for this skin can be seen,
    // whether it was never built, was replaced, or sits in a hidden view.
    game::SkinItemUI* Card(const std::string& id) const {
        engine::GameObject* go = Find("Card " + id);
        return go != nullptr && go->activeInHierarchy() ? go->GetComponent<game::SkinItemUI>() : nullptr;
    }
    // The index is the position among all children of the grid, hidden ones included, and must be
    // in range.
    game::BundleSkinCardUI* Bundle(int index) const {
        engine::GameObject* grid = shop()->bundleSkinCardUIParent.Get();
        return grid->transform().GetChild(index)->gameObject().GetComponent<game::BundleSkinCardUI>();
    }

    // Keeps order and duplicates, so a comparison checks the sorting as well as the content. The
    // list must hold no null entries.
    static std::vector<std::string> IdsOf(const std::vector<const game::SkinSo*>& skins) {
        std::vector<std::string> ids;
        for (const game::SkinSo* s : skins) ids.push_back(s->id);
        return ids;
    }

    // Returns the record itself, not a copy: a price changed through it is the price the shop
    // reads, and its address can be compared with the current skins in gm.
    game::SkinSo& Skin(const std::string& id) {
        for (auto& s : extraSkins)
            if (s.id == id) return s;
        for (auto& s : goldSkins)
            if (s.id == id) return s;
        for (auto& s : defaultSkins)
            if (s.id == id) return s;
        // A misspelled id ends the test here instead of passing on a wrong record.
        throw std::runtime_error("no skin " + id);
    }

    // Designer values of the next shop to load.
    game::FilterType startFilter = game::FilterType::ALL;
    // In this enum LOW_RARITY lists the highest rarity first and HIGH_RARITY the lowest first, as
    // the grid tests show.
    game::SortType startSort = game::SortType::LOW_RARITY;

    // The databases keep pointers to these records, so they need addresses that stay put; the size
    // must match the table in MakeShopRecords().
    std::array<game::SkinSo, 5> extraSkins;
    game::BaseDatabaseSo shopSkins;
    game::BaseDatabaseSo shopBundles;
    game::BundleSkinSo schoolBundle;
    game::BundleSkinSo nightBundle;
    // Root of the shop built last. Searches start here, so objects of the menu with the same name
    // are not found.
    engine::Ref<engine::GameObject> shopRoot;

private:
    // Depth first, giving the first match in child order. With upOnly a hidden object ends its
    // whole branch, so a child that is active itself under a hidden parent is not found. A null
    // root gives null, which lets Find() run before a shop exists.
    static engine::GameObject* FindIn(engine::GameObject* root, const std::string& name, bool upOnly) {
        if (root == nullptr || (upOnly && !root->activeInHierarchy())) return nullptr;
        if (root->name == name) return root;
        for (engine::Transform* child : root->transform().children())
            if (engine::GameObject* found = FindIn(&child->gameObject(), name, upOnly)) return found;
        return nullptr;
    }

    // Lists the ids of one kind of card in child order. A card without a record gives "<empty>"
    // instead of being skipped, so it shows up in a failed comparison.
    template <class CardType>
    static std::vector<std::string> CardIds(engine::GameObject* grid) {
        std::vector<std::string> ids;
        for (engine::Transform* child : grid->transform().children()) {
            // Leaves out the cards of a replaced grid that still wait to be removed. Only the
            // card's own state counts, so a grid inside a hidden view is still listed.
            if (!child->gameObject().activeSelf()) continue;
            const CardType* card = child->gameObject().GetComponent<CardType>();
            // The two card types name their record differently, and if constexpr keeps the branch
            // for the other type from being compiled.
            if constexpr (std::is_same_v<CardType, game::SkinItemUI>) {
                ids.push_back(card->skinSo != nullptr ? card->skinSo->id : "<empty>");
            } else {
                ids.push_back(card->bundleSkinSo != nullptr ? card->bundleSkinSo->id : "<empty>");
            }
        }
        return ids;
    }

    // The order matters: ids first, then the values that are looked up by id, then the lists that
    // point to the finished records.
    void MakeShopRecords() {
        using game::RarityType;
        // The index is the rarity's number, so basic gets "frame_rarity_0" and legendary
        // "frame_rarity_2".
        for (std::size_t i = 0; i < rarity.size(); ++i) rarity[i].rarityFrame = "frame_rarity_" + std::to_string(i);
        for (auto& c : currency)
            if (c.currencyType == game::CurrencyType::GEM) c.currencySpriteCode = "<sprite name=GEM>";
        // Entry i describes extraSkins[i], so both must have the same length.
        const struct {
            const char* id;
            game::PlayableCharacters wearer;
        } extras[] = {{"SKIN_BORVIK_VIP", game::PlayableCharacters::BORVIK},
                      {"SKIN_BORVIK_STRAW", game::PlayableCharacters::BORVIK},
                      {"SKIN_BORVIK_RED", game::PlayableCharacters::BORVIK},
                      {"SKIN_STRAY", kStray},
                      {"SKIN_TOV_SCHOOL", game::PlayableCharacters::TOV}};
        // Has to run before the first call of set(), which finds a record by its id and would
        // throw for one not yet named.
        for (std::size_t i = 0; i < extraSkins.size(); ++i) {
            extraSkins[i].id = extras[i].id;
            extraSkins[i].skinCharacterWearer = extras[i].wearer;
        }
        // The price alone decides whether a skin is sold for gems: 150 gives true, 0 gives false.
        auto set = [this](const std::string& id, RarityType rarity, std::int64_t gems) {
            game::SkinSo& s = Skin(id);
            s.rarityType = rarity;
            s.canUseGemToUnlock = gems > 0;
            s.gemPrice = gems;
            s.name = "Name of " + id;
            s.itemIcon = "icon_" + id;
            // Fills in a model only where the record has none, so models named by the base fixture
            // survive.
            if (s.skinModel.empty()) s.skinModel = "mesh_" + id;
        };
        for (auto& s : defaultSkins) set(s.id, RarityType::BASIC, 0);
        set("SKIN_BORVIK_GOLD", RarityType::EPIC, 150);
        set("SKIN_BORVIK_VIP", RarityType::LEGENDARY, 0);
        // TOV_SCHOOL is not sold for gems either but needs no such text: its bundle makes it
        // owned, so its card shows equip.
        Skin("SKIN_BORVIK_VIP").specialUnlockCaseDesc = "Earned from VIP rewards";
        set("SKIN_BORVIK_STRAW", RarityType::BASIC, 1500);
        set("SKIN_BORVIK_RED", RarityType::EPIC, 40);
        set("SKIN_STRAY", RarityType::EPIC, 10);
        set("SKIN_TOV_GOLD", RarityType::EPIC, 200);
        set("SKIN_TOV_SCHOOL", RarityType::LEGENDARY, 0);

        shopSkins.id = "ShopSkins";
        // This order is part of the tests, since equal rarities must keep it: GOLD, RED and STRAY
        // are all epic and have to stay in that sequence. Tov's skins stand in between, so filing
        // by wearer is tested too.
        for (const char* id : {"SKIN_BORVIK_DEFAULT", "SKIN_TOV_GOLD", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_VIP",
                               "SKIN_BORVIK_STRAW"})
            shopSkins.baseItemList.Add(&Skin(id));
        // Placed in the middle, so that the skins behind it prove the shop skips the record and
        // carries on.
        shopSkins.baseItemList.Add(&notASkin);
        for (const char* id : {"SKIN_TOV_DEFAULT", "SKIN_BORVIK_RED", "SKIN_STRAY", "SKIN_TOV_SCHOOL", "SKIN_JEV_DEFAULT",
                               "SKIN_DOREK_DEFAULT", "SKIN_LUMEA_DEFAULT", "SKIN_SELTO_DEFAULT"})
            shopSkins.baseItemList.Add(&Skin(id));

        schoolBundle.id = "BUNDLE_SCHOOL";
        schoolBundle.name = "School";
        schoolBundle.rarityType = RarityType::EPIC;
        // The unknown id stands between two real ones, so a lookup that stopped at it would lose
        // the last member.
        schoolBundle.memberSkinIds = {"SKIN_TOV_SCHOOL", "SKIN_MISSING", "SKIN_JEV_DEFAULT"};
        nightBundle.id = "BUNDLE_NIGHT";
        nightBundle.name = "Night";
        nightBundle.rarityType = RarityType::LEGENDARY;
        nightBundle.memberSkinIds = {"SKIN_LUMEA_DEFAULT", "SKIN_DOREK_DEFAULT", "SKIN_SELTO_DEFAULT", "SKIN_JEV_DEFAULT"};
        shopBundles.id = "ShopBundles";
        shopBundles.baseItemList.Add(&schoolBundle);
        shopBundles.baseItemList.Add(&nightBundle);
        shopBundles.baseItemList.Add(&notASkin);
    }

    // Builds the card's parts and links them to its fields. Only the equip button gets its
    // listener here; the names "Card", "Gems" and "Equip" are temporary, as the tests find these
    // objects under names with the skin's id.
    static engine::Prefab ItemCard() {
        return {"test item card", [](engine::GameObject* parent) {
                    engine::GameObject* root = engine::CreateObject("Card", parent);
                    auto* card = root->AddComponent<game::SkinItemUI>();
                    auto child = [](const char* name, engine::GameObject* under) { return engine::CreateObject(name, under); };
                    card->skinItemIcon = child("Icon", root)->AddComponent<engine::Image>();
                    card->skinItemRarityFrame = child("Frame", root)->AddComponent<engine::Image>();
                    card->skinItemName = child("Name", root)->AddComponent<engine::Text>();
                    card->buyBtnGroup = child("Buying", root);
                    // Price and special-unlock text both hang under the buying group, so switching
                    // the group off hides whichever of them is on.
                    card->buyGemBtn = child("Gems", card->buyBtnGroup.Get());
                    card->buyGemButton = card->buyGemBtn->AddComponent<engine::Button>();
                    card->gemPriceText = card->buyGemBtn->AddComponent<engine::Text>();
                    card->specialCaseUnlockGo = child("Special", card->buyBtnGroup.Get());
                    // The plain text comes first on the same object; the tests read the localized
                    // result through target().
                    card->specialCaseUnlockGo->AddComponent<engine::Text>();
                    card->specialCaseUnlockText = card->specialCaseUnlockGo->AddComponent<engine::LocalizedText>();
                    card->specialCaseUnlockText->table = "UI";
                    card->specialCaseUnlockText->key = "skin_shop.special_unlock";
                    card->equipBtn = child("Equip", root);
                    card->equipBtn->AddComponent<engine::Button>()->onClick.AddSceneListener(
                        engine::WeakCallback(card, &game::SkinItemUI::EquipSkin));
                    return root;
                }};
    }

    // Three images, one fewer than the night bundle has skins, so that more members than images is
    // a tested case. The owned mark starts hidden and the price shown.
    static engine::Prefab BundleCard() {
        return {"test bundle card", [](engine::GameObject* parent) {
                    engine::GameObject* root = engine::CreateObject("Bundle", parent);
                    auto* card = root->AddComponent<game::BundleSkinCardUI>();
                    for (int i = 0; i < 3; ++i)
                        card->skinImages.emplace_back(
                            engine::CreateObject("Image" + std::to_string(i), root)->AddComponent<engine::Image>());
                    card->bundleSkinNameText = root->AddComponent<engine::Text>();
                    card->rarityFrame = root->AddComponent<engine::Image>();
                    card->buyButtonGroup = engine::CreateObject("Price", root);
                    card->ownedGo = engine::CreateObject("Owned", root);
                    card->ownedGo->SetActive(false);
                    return root;
                }};
    }

    // Runs at each load of the scene, so tab, filter and sort chosen in an earlier opening are not
    // carried over by the shop object, while changes to the shared records are.
    void BuildShop() {
        engine::GameObject* root = engine::CreateObject("Shop");
        shopRoot = root;
        auto* s = root->AddComponent<game::SkinShopInventUI>();
        s->skinDatabase = &shopSkins;
        s->bundleSkinDatabase = &shopBundles;
        s->currentFilterType = startFilter;
        s->currentSortType = startSort;
        // Walks the shop's own table of button names and fields, so a button added there is built
        // here under the name that Press() uses.
        for (const auto& slot : game::SkinShopInventUI::Buttons())
            s->*slot.field = engine::CreateObject(slot.name, root)->AddComponent<engine::Button>();
        s->normalSkinShopView = engine::CreateObject("Normal", root);
        // The grid hangs under its view, so Card() finds nothing while the normal view is hidden.
        s->skinItemUIParent = engine::CreateObject("Grid", s->normalSkinShopView.Get());
        s->skinItemUiTemplate = ItemCard();
        s->bundleSkinShopView = engine::CreateObject("Bundles", root);
        s->bundleSkinCardUIParent = engine::CreateObject("BundleGrid", s->bundleSkinShopView.Get());
        s->bundleSkinCardUITemplate = BundleCard();
        s->frameBundleCommon = "bundle_common";
        s->frameBundleEpic = "bundle_epic";
        s->frameBundleLegendary = "bundle_legendary";
        // Wired here by hand, unlike the buttons from the table above, which get no listener in
        // this function.
        engine::CreateObject("CloseSkinShop", root)->AddComponent<engine::Button>()->onClick.AddSceneListener(
            engine::WeakCallback(s, &game::SkinShopInventUI::CloseSkinShop));
    }
};

}  // namespace progression_testing
