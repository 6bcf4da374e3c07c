// The skin shop's item cards: what a card shows for each kind of skin, buying with gems,
// presses that must not pay, equipping, and closing the shop back to the front page.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/SaveManager.h"
#include "game/progression/SkinShopFixture.h"

namespace {

using game::SaveManager;
using Ids = std::vector<std::string>;

// Presses the buttons of the shop's item cards and checks what each press leaves behind: the
// objects shown on the card, the gems and owned skins in gm, the preview model of the menu, and
// the values in the save file. The shop opens on Borvik's tab, so tests that need one of Tov's
// cards press his tab first. A check of the save file or of the save count comes after a Frame()
// that follows the press. Cards and buttons are found by names that carry the skin's id, such as
// "Buy SKIN_BORVIK_GOLD".
class SkinItemCardTest : public progression_testing::SkinShopFixture {
protected:
    // Reads the ids back from the stored save rather than from gm, so a skin that was unlocked in
    // memory but never written would not show up here.
    std::vector<std::string> StoredSkinIds() { return ReadBack()->Load<std::vector<std::string>>(SaveManager::UNLOCKED_SKIN_ID, {}); }
};

TEST_F(SkinItemCardTest, ACardShowsEquipWhenOwnedAndOtherwiseItsGemPriceOrHowToGetIt) {
    OpenMenu();
    OpenShopFromMenu();
    struct Row {
        const char* tab;
        const char* id;
        int rarity;
        bool equip, gemPrice, howToGet;
        std::string text;  // the price or the special-unlock text
    };
    // The five rows cover owned by default, priced, not for gems, priced on another tab, and owned
    // through a bundle. The price of 1500 also checks the thousands separator, which 200 cannot.
    const Row rows[] = {
        {"borvikBtn", "SKIN_BORVIK_DEFAULT", 0, true, false, false, ""},
        {"borvikBtn", "SKIN_BORVIK_STRAW", 0, false, true, false, "1,500 <sprite name=GEM>"},
        {"borvikBtn", "SKIN_BORVIK_VIP", 2, false, false, true, "How to get it: Earned from VIP rewards"},
        {"tovBtn", "SKIN_TOV_GOLD", 1, false, true, false, "200 <sprite name=GEM>"},
        // Listed by a bundle, so owned, though it was never bought.
        {"tovBtn", "SKIN_TOV_SCHOOL", 2, true, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        Press(row.tab);
        // Looked up after the tab press of the same row, because that press replaces the cards; a
        // pointer from the row before would belong to the old grid.
        const game::SkinItemUI* card = Card(row.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->skinItemIcon->sprite, std::string("icon_") + row.id);
        EXPECT_EQ(card->skinItemRarityFrame->sprite, "frame_rarity_" + std::to_string(row.rarity));
        EXPECT_EQ(card->skinItemName->text, std::string("Name of ") + row.id);
        EXPECT_EQ(card->equipBtn->activeSelf(), row.equip);
        EXPECT_EQ(card->buyBtnGroup->activeSelf(), !row.equip);
        // activeSelf ignores the parent, so for an owned skin this asks for the gem button itself
        // to be switched off, not merely hidden along with its group.
        EXPECT_EQ(card->buyGemBtn->activeSelf(), row.gemPrice);
        EXPECT_EQ(card->specialCaseUnlockGo->activeSelf(), row.howToGet);
        if (row.gemPrice) {
            EXPECT_EQ(card->gemPriceText->text, row.text);
        }
        if (row.howToGet) {
            EXPECT_EQ(card->specialCaseUnlockText->target()->text, row.text);
        }
        // These names are what the other tests press, so a change of naming breaks them as well.
        EXPECT_EQ(card->buyGemButton->gameObject().name, std::string("Buy ") + row.id) << "named after its skin";
        EXPECT_EQ(card->equipBtn->name, std::string("Equip ") + row.id);
    }
    EXPECT_EQ(log.Count("has no argument"), 0) << "the special-unlock text always finds what it reads";
}

TEST_F(SkinItemCardTest, BuyingUnderNotOwnedPaysOnceSavesAndTurnsTheCardWithoutRebuildingTheGrid) {
    // Enough for the 150-gem skin, with 2000 - 150 = 1850 left to show that it was paid once.
    gm->SetGem(2000);
    OpenMenu();
    OpenShopFromMenu();
    Press("filterNotOwnedBtn");
    Frame();
    const Ids before = GridIds();
    game::SkinItemUI* card = Card("SKIN_BORVIK_GOLD");
    ASSERT_NE(card, nullptr);
    // Taken after a Frame(), so that saves caused by opening the shop do not count towards the one
    // expected from the purchase.
    const int savesBefore = saves;

    Press("Buy SKIN_BORVIK_GOLD");
    EXPECT_EQ(gm->gem, 1850);
    EXPECT_TRUE(gm->CheckSkin(&Skin("SKIN_BORVIK_GOLD")));
    EXPECT_TRUE(card->equipBtn->activeSelf());
    EXPECT_FALSE(card->buyBtnGroup->activeSelf());
    Frame();
    EXPECT_EQ(GridIds(), before) << "the bought skin stays in the not-owned grid until the next rebuild";
    // The same pointer proves that the card was changed in place; a rebuilt grid would hold a new
    // card for the same skin.
    EXPECT_EQ(Card("SKIN_BORVIK_GOLD"), card);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(StoredSkinIds().back(), "SKIN_BORVIK_GOLD");
    EXPECT_EQ(ReadBack()->Load<std::int64_t>(SaveManager::GEM, -1), 1850);

    // Pressing the filter that is already chosen still rebuilds the grid, and only then does
    // ownership decide the list again.
    Press("filterNotOwnedBtn");
    EXPECT_EQ(Card("SKIN_BORVIK_GOLD"), nullptr) << "the next rebuild leaves it out";
}

TEST_F(SkinItemCardTest, TooFewGemsShowTheGemMessageAndLeaveBalanceCardAndSaveAlone) {
    OpenMenu();
    OpenShopFromMenu();
    Frame();
    const int savesBefore = saves;
    // The skin costs 1,500 gems and the balance is the starting 20.
    Press("Buy SKIN_BORVIK_STRAW");
    EXPECT_EQ(Popup(), "Kurang GEM");
    EXPECT_EQ(gm->gem, 20);
    EXPECT_FALSE(gm->CheckSkin(&Skin("SKIN_BORVIK_STRAW")));
    const game::SkinItemUI* card = Card("SKIN_BORVIK_STRAW");
    // activeInHierarchy also covers the group above the button, so the whole buying area must
    // still be up.
    EXPECT_TRUE(card->buyGemBtn->activeInHierarchy());
    EXPECT_FALSE(card->equipBtn->activeSelf());
    Frame();
    EXPECT_EQ(saves, savesBefore);
}

TEST_F(SkinItemCardTest, ABuyThatWouldPayForNothingTakesNoGems) {
    gm->SetGem(500);
    // Set before the shop opens, so the card is built with it. canUseGemToUnlock was set from the
    // old price of 40 and stays true, which leaves the negative price as the only ground for
    // refusing.
    Skin("SKIN_BORVIK_RED").gemPrice = -50;
    OpenMenu();
    OpenShopFromMenu();
    struct Case {
        const char* id;
        std::function<void()> meanwhile;
        bool owned;
        const char* logged;
    };
    const Case cases[] = {
        // Given by another screen while its card still offers it for gems.
        {"SKIN_BORVIK_GOLD", [this] { gm->UnlockNewSkin(&Skin("SKIN_BORVIK_GOLD"), true); }, true,
         "\"SKIN_BORVIK_GOLD\" is owned already; nothing is paid"},
        // A negative price would hand out gems.
        {"SKIN_BORVIK_RED", [] {}, false, "\"SKIN_BORVIK_RED\" is not sold for gems (price -50)"},
        // Its buying area shows how to get it, not a price.
        {"SKIN_BORVIK_VIP", [] {}, false, "\"SKIN_BORVIK_VIP\" is not sold for gems (price 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        game::SkinItemUI* card = Card(c.id);
        ASSERT_NE(card, nullptr);
        // Runs once the card is already drawn; for the gold skin this makes ownership change
        // behind a card that still offers a price.
        c.meanwhile();
        // Called directly because Press() needs a button that takes clicks, and the gem button of
        // the VIP card is switched off.
        card->OnBuyGem();
        EXPECT_EQ(gm->gem, 500);
        EXPECT_EQ(gm->CheckSkin(&Skin(c.id)), c.owned);
        EXPECT_EQ(card->equipBtn->activeSelf(), c.owned);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(SkinItemCardTest, EquippingDressesThePreviewAndReachesTheSaveFileAtOnce) {
    // Unlocked before the shop opens, so the card is built with its equip button showing.
    gm->UnlockNewSkin(&Skin("SKIN_BORVIK_RED"), true);
    OpenMenu();
    OpenShopFromMenu();
    Frame();
    Press("Equip SKIN_BORVIK_RED");
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_SKIN_BORVIK_RED");
    EXPECT_EQ(gm->curBorvikSkin, &Skin("SKIN_BORVIK_RED"));
    Frame();
    EXPECT_EQ(ReadBack()->Load<std::string>(SaveManager::CUR_BORVIK_SKIN, ""), "SKIN_BORVIK_RED")
        << "written without waiting for another save";

    // A card for a skin that is not owned offers no equip; called anyway, it does nothing.
    game::SkinItemUI* straw = Card("SKIN_BORVIK_STRAW");
    straw->EquipSkin();
    EXPECT_EQ(gm->curBorvikSkin, &Skin("SKIN_BORVIK_RED"));
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_SKIN_BORVIK_RED");
}

TEST_F(SkinItemCardTest, ClosingTheShopPutsTheSelectedCharactersCurrentSkinBackOnThePreview) {
    OpenMenu();
    OpenShopFromMenu();
    EXPECT_FALSE(menu.frontPage->activeSelf()) << "the front page hides behind the shop";
    Press("tovBtn");
    Press("Equip SKIN_TOV_SCHOOL");
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_SKIN_TOV_SCHOOL") << "Borvik's preview model tries Tov's skin on";
    EXPECT_EQ(gm->curTovSkin, &Skin("SKIN_TOV_SCHOOL"));

    Press("CloseSkinShop");
    // The scene does not unload within the press, so the test runs until it is gone, for at most 3
    // seconds. The front page comes back in a separate step and has its own wait below.
    ASSERT_TRUE(RunUntil([this] { return !ShopLoaded(); }, 3.0f));
    EXPECT_EQ(gm->currentSelectedChar, &characters[0]);
    // Borvik's default skin already has a model name of its own, which the fixture keeps, hence no
    // "mesh_SKIN_" prefix here.
    EXPECT_EQ(menu.model->currentSkinMesh, "mesh_Borvik");
    ASSERT_TRUE(RunUntil([this] { return menu.frontPage->activeSelf(); }, 1.0f));
    EXPECT_EQ(gm->curTovSkin, &Skin("SKIN_TOV_SCHOOL")) << "Tov keeps the skin he was given";
}

TEST_F(SkinItemCardTest, WithoutAFrontPageTheShopStillSellsEquipsAndClosesItself) {
    gm->SetGem(500);
    OpenShopAlone();
    Press("Buy SKIN_BORVIK_GOLD");
    // Follows the purchase without a rebuild: the equip button belongs to the card that has just
    // turned from buying to owned.
    Press("Equip SKIN_BORVIK_GOLD");
    EXPECT_EQ(gm->gem, 350);
    EXPECT_EQ(gm->curBorvikSkin, &Skin("SKIN_BORVIK_GOLD"));
    Press("CloseSkinShop");
    ASSERT_TRUE(RunUntil([this] { return !ShopLoaded(); }, 3.0f));
    EXPECT_TRUE(log.Contains("SkinShopInventUI: no front page to"));
}

}  // namespace
