// The skin shop's grid: which skins a character tab lists and in which order, under every
// filter and sort the buttons choose, and where a new opening starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/SkinShopFixture.h"

namespace {

using game::FilterType;
using game::PlayableCharacters;
using game::SortType;
using Ids = std::vector<std::string>;

// Checks the list of skins the shop builds from three choices: character, filter and sort. Each
// press of a tab, filter or sort button changes one choice, keeps the other two and rebuilds the
// grid, so the tests compare the three values and the ids in the grid after each press. The other
// cases cover what happens to the old cards in the frame of a rebuild, a fresh opening, and values
// outside the enums.
class SkinShopGridTest : public progression_testing::SkinShopFixture {};

TEST_F(SkinShopGridTest, OpeningFilesTheDatabaseByWearerAndListsBorvikRarestFirstInDatabaseOrder) {
    OpenMenu();
    OpenShopFromMenu();
    EXPECT_EQ(IdsOf(shop()->borvikAllSkins), (Ids{"SKIN_BORVIK_DEFAULT", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_VIP",
                                                "SKIN_BORVIK_STRAW", "SKIN_BORVIK_RED", "SKIN_STRAY"}))
        << "a wearer that is no character counts as Borvik";
    EXPECT_EQ(IdsOf(shop()->tovAllSkins), (Ids{"SKIN_TOV_GOLD", "SKIN_TOV_DEFAULT", "SKIN_TOV_SCHOOL"}));
    EXPECT_EQ(IdsOf(shop()->jevAllSkins), Ids{"SKIN_JEV_DEFAULT"});
    EXPECT_EQ(IdsOf(shop()->dorekAllSkins), Ids{"SKIN_DOREK_DEFAULT"});
    EXPECT_EQ(IdsOf(shop()->lumeaAllSkins), Ids{"SKIN_LUMEA_DEFAULT"});
    EXPECT_EQ(IdsOf(shop()->seltoAllSkins), Ids{"SKIN_SELTO_DEFAULT"});
    EXPECT_TRUE(log.Contains("\"CP_IN_SKIN_DB\" of the skin database is not a skin; left out"));

    EXPECT_EQ(shop()->currentSelectedChar, PlayableCharacters::BORVIK);
    EXPECT_TRUE(Shown("Normal"));
    EXPECT_FALSE(Shown("Bundles"));
    // One legendary skin, then three epic, then two basic. Within the epic group GOLD, RED and
    // STRAY stand as in the database, which a sort that is not stable could change.
    EXPECT_EQ(GridIds(), (Ids{"SKIN_BORVIK_VIP", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_RED", "SKIN_STRAY",
                              "SKIN_BORVIK_DEFAULT", "SKIN_BORVIK_STRAW"}))
        << "highest rarity first; equal rarities keep the database's order";
    // The shop's own list and the visible cards must agree, in order as well as in content.
    EXPECT_EQ(IdsOf(shop()->currentSkinSoList), GridIds());
}

TEST_F(SkinShopGridTest, FilterAndSortSurviveEachOtherAndEveryCharacterTab) {
    // A second owned skin, epic beside the basic default, so that the owned filter has two entries
    // whose order shows the sort.
    gm->UnlockNewSkin(&Skin("SKIN_BORVIK_RED"), true);
    OpenMenu();
    OpenShopFromMenu();
    struct Step {
        const char* press;
        PlayableCharacters character;
        FilterType filter;
        SortType sort;
        Ids grid;
    };
    // All steps run on one open shop, and each starts from the state the step before left, so
    // moving a step changes what the later ones expect. The sort buttons and the enum run opposite
    // ways: sortLowRarityBtn chooses HIGH_RARITY and lists the lowest first. Jev's only skin is
    // owned, so the not-owned filter leaves an empty grid.
    const Step steps[] = {
        {"sortLowRarityBtn", PlayableCharacters::BORVIK, FilterType::ALL, SortType::HIGH_RARITY,
         {"SKIN_BORVIK_DEFAULT", "SKIN_BORVIK_STRAW", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_RED", "SKIN_STRAY",
          "SKIN_BORVIK_VIP"}},
        {"filterOwnedBtn", PlayableCharacters::BORVIK, FilterType::OWNED, SortType::HIGH_RARITY,
         {"SKIN_BORVIK_DEFAULT", "SKIN_BORVIK_RED"}},
        {"sortHiRarityBtn", PlayableCharacters::BORVIK, FilterType::OWNED, SortType::LOW_RARITY,
         {"SKIN_BORVIK_RED", "SKIN_BORVIK_DEFAULT"}},
        // Owned by its bundle, the school skin is still left out of the owned filter.
        {"tovBtn", PlayableCharacters::TOV, FilterType::OWNED, SortType::LOW_RARITY, {"SKIN_TOV_DEFAULT"}},
        {"filterNotOwnedBtn", PlayableCharacters::TOV, FilterType::NOT_OWNED, SortType::LOW_RARITY,
         {"SKIN_TOV_SCHOOL", "SKIN_TOV_GOLD"}},
        {"sortLowRarityBtn", PlayableCharacters::TOV, FilterType::NOT_OWNED, SortType::HIGH_RARITY,
         {"SKIN_TOV_GOLD", "SKIN_TOV_SCHOOL"}},
        {"jevBtn", PlayableCharacters::JEV, FilterType::NOT_OWNED, SortType::HIGH_RARITY, {}},
        {"filterAllBtn", PlayableCharacters::JEV, FilterType::ALL, SortType::HIGH_RARITY, {"SKIN_JEV_DEFAULT"}},
        {"dorekBtn", PlayableCharacters::DOREK, FilterType::ALL, SortType::HIGH_RARITY, {"SKIN_DOREK_DEFAULT"}},
        {"lumeaBtn", PlayableCharacters::LUMEA, FilterType::ALL, SortType::HIGH_RARITY, {"SKIN_LUMEA_DEFAULT"}},
        {"seltoBtn", PlayableCharacters::SELTO, FilterType::ALL, SortType::HIGH_RARITY, {"SKIN_SELTO_DEFAULT"}},
        {"borvikBtn", PlayableCharacters::BORVIK, FilterType::ALL, SortType::HIGH_RARITY,
         {"SKIN_BORVIK_DEFAULT", "SKIN_BORVIK_STRAW", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_RED", "SKIN_STRAY",
          "SKIN_BORVIK_VIP"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press);
        Press(step.press);
        EXPECT_EQ(shop()->currentSelectedChar, step.character);
        EXPECT_EQ(shop()->currentFilterType, step.filter);
        EXPECT_EQ(shop()->currentSortType, step.sort);
        EXPECT_EQ(GridIds(), step.grid) << "the last build's cards leave the grid at once";
        Frame();
        // childCount includes hidden children, so this shows that the old cards were really
        // removed, where GridIds() would pass with them merely switched off.
        EXPECT_EQ(shop()->skinItemUIParent->transform().childCount(), static_cast<int>(step.grid.size()))
            << "and are gone by the next frame";
    }
}

// A second touch in the frame of a tab press lands on a card of the grid just replaced.
TEST_F(SkinShopGridTest, ACardOfTheReplacedGridTakesNoPressInTheFrameOfTheRebuild) {
    // Gems enough for the gold skin, and the red one owned: on a live card both presses would
    // work, so a refusal can only come from the card having been replaced.
    gm->SetGem(2000);
    gm->UnlockNewSkin(&Skin("SKIN_BORVIK_RED"), true);
    OpenMenu();
    OpenShopFromMenu();
    Frame();
    game::SkinItemUI* gold = Card("SKIN_BORVIK_GOLD");
    game::SkinItemUI* red = Card("SKIN_BORVIK_RED");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(red, nullptr);
    // Both buttons are fetched before the tab press, because Card() no longer returns these cards
    // after it.
    engine::Button* buyGold = gold->buyGemButton.Get();
    engine::Button* equipRed = red->equipBtn->GetComponent<engine::Button>();
    ASSERT_TRUE(equipRed->gameObject().activeInHierarchy());

    // No Frame() may follow before the clicks: by the next frame the old cards are gone and the
    // pointers are no longer valid.
    Press("tovBtn");
    EXPECT_FALSE(buyGold->Click());
    EXPECT_FALSE(equipRed->Click());
    EXPECT_EQ(gm->gem, 2000);
    EXPECT_FALSE(gm->CheckSkin(&Skin("SKIN_BORVIK_GOLD")));
    EXPECT_NE(gm->curBorvikSkin, &Skin("SKIN_BORVIK_RED"));
    EXPECT_NE(menu.model->currentSkinMesh, "mesh_SKIN_BORVIK_RED");
    EXPECT_EQ(GridIds(), (Ids{"SKIN_TOV_SCHOOL", "SKIN_TOV_GOLD", "SKIN_TOV_DEFAULT"}));
}

TEST_F(SkinShopGridTest, EachOpeningStartsAtBorvikInTheNormalViewWithTheDesignersFilterAndSort) {
    // BuildShop() reads both values when the scene loads, so they have to be set before the shop
    // is opened. They differ from the fixture's defaults, which shows that the shop takes them
    // over.
    startFilter = FilterType::NOT_OWNED;
    startSort = SortType::HIGH_RARITY;
    // Only the owned default is missing; the rest runs from the basic STRAW through the three epic
    // skins to the legendary VIP.
    const Ids firstGrid{"SKIN_BORVIK_STRAW", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_RED", "SKIN_STRAY", "SKIN_BORVIK_VIP"};
    OpenMenu();
    OpenShopFromMenu();
    EXPECT_EQ(GridIds(), firstGrid);

    // Moves tab, filter, sort and view away from their start values before closing, so anything
    // kept from the first opening would show in the second.
    for (const char* press : {"tovBtn", "filterAllBtn", "sortHiRarityBtn", "bundleSkinShopBtn", "CloseSkinShop"})
        Press(press);
    ASSERT_TRUE(RunUntil([this] { return !ShopLoaded(); }, 3.0f));
    // The second opening goes through the front page again, so the test waits until that page is
    // back.
    ASSERT_TRUE(RunUntil([this] { return menu.frontPage->activeSelf(); }, 1.0f));
    OpenShopFromMenu();
    EXPECT_EQ(shop()->currentSelectedChar, PlayableCharacters::BORVIK);
    EXPECT_EQ(shop()->currentFilterType, FilterType::NOT_OWNED);
    EXPECT_EQ(shop()->currentSortType, SortType::HIGH_RARITY);
    EXPECT_TRUE(Shown("Normal"));
    EXPECT_FALSE(Shown("Bundles"));
    EXPECT_EQ(GridIds(), firstGrid);
}

TEST_F(SkinShopGridTest, ValuesOutsideTheEnumsListBorvikKeepEverySkinAndSortLowestFirst) {
    OpenShopAlone();
    shop()->OnSelectCharBtn(kStray);
    // Asks for the list directly as well, so the fallback is checked apart from filter and sort.
    EXPECT_EQ(IdsOf(shop()->SkinsOf(kStray)), IdsOf(shop()->borvikAllSkins));
    shop()->OnSortBtn(static_cast<SortType>(7));
    shop()->OnFilterBtn(static_cast<FilterType>(5));
    // All six skins from the lowest rarity up: the unknown filter drops nothing, and the unknown
    // sort gives the same order as HIGH_RARITY.
    EXPECT_EQ(GridIds(), (Ids{"SKIN_BORVIK_DEFAULT", "SKIN_BORVIK_STRAW", "SKIN_BORVIK_GOLD", "SKIN_BORVIK_RED",
                              "SKIN_STRAY", "SKIN_BORVIK_VIP"}));
}

}  // namespace
