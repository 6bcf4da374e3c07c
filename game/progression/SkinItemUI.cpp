/*
 * Fills one shop card from a SkinSo and answers its buttons. Initialize stores the skin and
 * chooses between the equip button and the buying area; the button methods work on that stored
 * skin, so it has to run before them. A purchase goes from OnBuyGem through UnlockThisSkin to
 * ShowOwned. Ownership is not remembered from the drawing: OnBuyGem and EquipSkin ask Owned again
 * at each press.
 */
#include "game/progression/SkinItemUI.h"

#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/records/CurrencySo.h"
#include "game/core/records/RaritySo.h"
#include "game/progression/SkinShopInventUI.h"
#include "game/ui/StatTextArgument.h"

namespace game {
namespace {

// An unset Ref is skipped, so a card built without one of these parts still shows the others.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// A card outside a shop knows no bundles: only bought skins are owned there.
bool Owned(const SkinSo* skin) {
    if (const SkinShopInventUI* shop = SkinShopInventUI::Instance.Get()) return shop->IsSkinOwned(skin);
    const GameManager* gm = GameManager::Instance.Get();
    return gm != nullptr && gm->CheckSkin(skin);
}

// For log lines: a skin with the id "x" appears as "x" in quotes, and null as words instead of a
// dereference.
std::string Describe(const SkinSo* skin) { return skin != nullptr ? "\"" + skin->id + "\"" : "without a skin"; }

}  // namespace

void SkinItemUI::OnCreate() {
    // The listener is held in a member, so it lives as long as the card does.
    if (engine::Button* buy = buyGemButton.Get())
        buyClicked_ = engine::ScopedListener(this, buy, buy->onClick, &SkinItemUI::OnBuyGem);
    BindHowToUnlock();
}

// The special-unlock text reads howToUnlock from the card whenever it is written, also when
// it is switched on before the card was filled.
void SkinItemUI::BindHowToUnlock() {
    BindStatArgument(specialCaseUnlockText.Get(), "howToUnlock", [self = engine::Ref<SkinItemUI>(this)]() {
        return self ? &self.Get()->howToUnlock : nullptr;
    });
}

void SkinItemUI::Initialize(const SkinSo* skin) {
    // Stored before the null test: a card given null also drops the skin it had, and its buttons
    // then log an error instead of acting on the old one.
    skinSo = skin;
    if (skin == nullptr) {
        engine::Log::Error("SkinItemUI: no skin to show; the card stays empty");
        return;
    }
    gameObject().name = "Card " + skin->id;
    if (engine::Button* buy = buyGemButton.Get()) buy->gameObject().name = "Buy " + skin->id;
    if (engine::GameObject* equip = equipBtn.Get()) equip->name = "Equip " + skin->id;

    const GameManager* gm = GameManager::Instance.Get();
    if (engine::Image* icon = skinItemIcon.Get()) icon->sprite = skin->itemIcon;
    // Without a GameManager or a record for the rarity, the frame keeps the sprite it already has.
    if (engine::Image* frame = skinItemRarityFrame.Get(); frame != nullptr && gm != nullptr)
        if (const RaritySo* rarity = gm->GetRarityData(skin->rarityType)) frame->sprite = rarity->rarityFrame;
    if (engine::Text* label = skinItemName.Get()) label->text = skin->name;
    // Both buying choices are switched off first and at most one is switched on below, so a card
    // filled a second time does not keep the choice of its former skin.
    Show(specialCaseUnlockGo, false);
    Show(buyGemBtn, false);

    const bool owned = Owned(skin);
    ShowOwned(owned);
    if (owned) return;
    if (skin->canUseGemToUnlock) {
        Show(buyGemBtn, true);
        const CurrencySo* gem = gm != nullptr ? gm->GetCurrency(CurrencyType::GEM) : nullptr;
        // A price of 250 with the sprite code "G" reads "250 G"; without a gem record only the
        // number and the space remain.
        if (engine::Text* price = gemPriceText.Get())
            price->text = engine::Format("{0:N0} ", skin->gemPrice) + (gem != nullptr ? gem->currencySpriteCode : "");
    } else {
        Show(specialCaseUnlockGo, true);
        // Has to be set before the refresh below, because the binding gives the text a pointer to
        // this very field.
        howToUnlock = skin->SpecialUnlockCaseDesc();
        BindHowToUnlock();
        if (engine::LocalizedText* text = specialCaseUnlockText.Get()) text->RefreshString();
    }
}

// The two are switched as opposites, so the equip button and the buying area are not shown
// together.
void SkinItemUI::ShowOwned(bool owned) {
    Show(equipBtn, owned);
    Show(buyBtnGroup, !owned);
}

void SkinItemUI::OnBuyGem() {
    GameManager* gm = GameManager::Instance.Get();
    if (skinSo == nullptr || gm == nullptr) {
        engine::Log::Error("SkinItemUI: nothing to buy " + Describe(skinSo) + (gm == nullptr ? " without a GameManager" : ""));
        return;
    }
    // A skin obtained since the card was drawn (or a second press) is never paid for again.
    if (Owned(skinSo)) {
        engine::Log::Info("SkinItemUI: " + Describe(skinSo) + " is owned already; nothing is paid");
        ShowOwned(true);
        return;
    }
    // Refused before CanBuy sees the price. A price of 0 passes, and only negative ones are turned
    // away.
    if (!skinSo->canUseGemToUnlock || skinSo->gemPrice < 0) {
        engine::Log::Error("SkinItemUI: " + Describe(skinSo) + " is not sold for gems (price " +
                           std::to_string(skinSo->gemPrice) + "); nothing is paid");
        return;
    }
    if (gm->CanBuy(CurrencyType::GEM, skinSo->gemPrice)) UnlockThisSkin();
}

// Asks nothing about price or earlier ownership; OnBuyGem has settled both before it calls this,
// and any other caller has to do the same.
void SkinItemUI::UnlockThisSkin() {
    GameManager* gm = GameManager::Instance.Get();
    if (skinSo == nullptr || gm == nullptr) {
        engine::Log::Error("SkinItemUI: cannot unlock " + Describe(skinSo));
        return;
    }
    gm->UnlockNewSkin(skinSo, true);
    // Changes this card alone. The shop's filter is not run again from here, so under NOT_OWNED
    // the card stays in the grid until the next filter or character choice.
    ShowOwned(true);
}

void SkinItemUI::EquipSkin() {
    GameManager* gm = GameManager::Instance.Get();
    if (skinSo == nullptr || gm == nullptr) {
        engine::Log::Error("SkinItemUI: nothing to equip " + Describe(skinSo) + (gm == nullptr ? " without a GameManager" : ""));
        return;
    }
    if (!Owned(skinSo)) {
        engine::Log::Error("SkinItemUI: " + Describe(skinSo) + " is not owned; it is not equipped");
        return;
    }
    // Without a shop only the dressing of the model is left out; the skin is still changed and
    // saved below.
    if (SkinShopInventUI* shop = SkinShopInventUI::Instance.Get()) {
        shop->OnSelectSkin(skinSo);
    } else {
        engine::Log::Info("SkinItemUI: no skin shop; the character model is not dressed");
    }
    gm->ChangeSkin(skinSo);
    // Written at once, so that a game ended before the next save still wears it.
    SaveManager::SaveAll();
}

}  // namespace game
