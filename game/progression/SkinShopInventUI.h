#pragma once
// The skin shop of the overlay scene "SCENE Skin": one character's skins as item cards,
// filtered by ownership and ordered by rarity, and a second view with one card per skin
// bundle. It owns nothing of the progress: buying and equipping go to GameManager, and
// the character model it dresses belongs to the front page that opened it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Button.h"
#include "game/core/Enums.h"
#include "game/core/records/BaseDatabaseSo.h"
#include "game/core/records/SkinSo.h"
#include "game/progression/SkinShopOrder.h"

namespace game {

class SkinShopInventUI : public engine::Component {
public:
    // The shop of the loaded scene; the newest one wins.
    static inline engine::Ref<SkinShopInventUI> Instance;

    const BaseDatabaseSo* skinDatabase = nullptr;        // designer: every skin by id
    const BaseDatabaseSo* bundleSkinDatabase = nullptr;  // designer: every skin bundle by id
    PlayableCharacters currentSelectedChar = PlayableCharacters::BORVIK;
    SortType currentSortType = SortType::LOW_RARITY;  // designer: the sort at opening
    FilterType currentFilterType = FilterType::ALL;   // designer: the filter at opening
    std::vector<const SkinSo*> currentSkinSoList;     // what the grid shows, in its order

    engine::Ref<engine::Button> borvikBtn, dorekBtn, lumeaBtn, tovBtn, seltoBtn, jevBtn;
    engine::Ref<engine::Button> filterAllBtn, filterOwnedBtn, filterNotOwnedBtn;
    engine::Ref<engine::Button> sortHiRarityBtn, sortLowRarityBtn;
    engine::Prefab skinItemUiTemplate;  // its root carries a SkinItemUI
    engine::Ref<engine::GameObject> skinItemUIParent;
    engine::Ref<engine::Button> normalSkinShopBtn, bundleSkinShopBtn;
    engine::Ref<engine::GameObject> normalSkinShopView, bundleSkinShopView;

    std::vector<const SkinSo*> borvikAllSkins, dorekAllSkins, lumeaAllSkins, tovAllSkins, seltoAllSkins,
        jevAllSkins;
    engine::Prefab bundleSkinCardUITemplate;  // its root carries a BundleSkinCardUI
    engine::Ref<engine::GameObject> bundleSkinCardUIParent;
    std::string frameBundleCommon, frameBundleEpic, frameBundleLegendary;  // sprite names

    void OnCreate() override;
    void OnFirstFrame() override;
    // The shop closes with its scene: the front page's model wears the selected character's
    // current skin again.
    void OnDeactivated() override;

    // Sorts the database's skins into the six character lists, then opens the normal view
    // on BORVIK with the filter in force.
    void FindAllSkinCharacterFromDatabase();
    void OnFilterBtn(FilterType filter);
    void OnSortBtn(SortType sort);
    void InitializeSkinItemUi(std::vector<const SkinSo*> skins);
    void SetSkinShopView(bool normalView);
    void GenerateAllBundleSkinCardUI();

    const SkinSo* GetSkinSo(const std::string& id) const;  // none when the database lacks it
    const std::string& GetRarityBundleFrame(RarityType rarity) const;
    // Owned: bought (in unlockedSkinsId) or listed by a skin bundle, which every player owns.
    bool IsSkinOwned(const SkinSo* skin) const;

    void OnSelectSkin(const SkinSo* skin);
    void OnPreviewSkin(const SkinSo* skin);
    void OnSelectCharBtn(PlayableCharacters character);
    void CloseSkinShop();

    // The character list of a character; BORVIK's for any value outside the six.
    const std::vector<const SkinSo*>& SkinsOf(PlayableCharacters character) const;

    // The thirteen buttons, each with its field's name and its click action, in field order.
    struct ButtonSlot {
        engine::Ref<engine::Button> SkinShopInventUI::*field;
        const char* name;
        void (*action)(SkinShopInventUI& shop);
    };
    static const std::array<ButtonSlot, 13>& Buttons();

private:
    // The list of a character in a shop, const or not.
    template <class Shop>
    static auto& ListFor(Shop& shop, PlayableCharacters character);

    std::vector<engine::ScopedListener> buttonClicks_;
};

}  // namespace game
