// The skin shop's bundle view: one owned card per bundle, in the bundle database's order,
// with the member skins the skin database has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/SkinShopFixture.h"

namespace {

using Ids = std::vector<std::string>;

// These tests open the shop from the menu, switch it to the bundle view and read the cards back
// through the fixture's BundleIds and Bundle. Pictures turns a card's image slots into strings, so
// one list comparison covers which skins are drawn, in which order, and which slots stay off. The
// last part presses the bundle button a second time and then returns to the normal view, to check
// that neither step adds cards or changes the item grid.
class BundleSkinCardTest : public progression_testing::SkinShopFixture {
protected:
    static std::vector<std::string> Pictures(const game::BundleSkinCardUI* card) {
        std::vector<std::string> shown;
        for (const auto& image : card->skinImages) shown.push_back(image->enabled() ? image->sprite : "(off)");
        return shown;
    }
};

TEST_F(BundleSkinCardTest, EveryBundleIsShownOwnedWithTheMembersTheSkinDatabaseHas) {
    OpenMenu();
    OpenShopFromMenu();
    Press("bundleSkinShopBtn");
    EXPECT_FALSE(Shown("Normal"));
    EXPECT_TRUE(Shown("Bundles"));
    // This is an ASSERT because Bundle(0) and Bundle(1) are read below and need both cards to
    // exist.
    ASSERT_EQ(BundleIds(), (Ids{"BUNDLE_SCHOOL", "BUNDLE_NIGHT"}));
    EXPECT_TRUE(log.Contains("\"CP_IN_SKIN_DB\" of the bundle database is not a skin bundle; left out"));

    const game::BundleSkinCardUI* school = Bundle(0);
    // The card has three image slots. With SKIN_MISSING skipped, two members remain, so they fill
    // slots one and two and the third is switched off.
    EXPECT_EQ(Pictures(school), (Ids{"icon_SKIN_TOV_SCHOOL", "icon_SKIN_JEV_DEFAULT", "(off)"}))
        << "the missing member is skipped, so the next one moves up";
    EXPECT_TRUE(log.Contains("bundle \"BUNDLE_SCHOOL\" lists \"SKIN_MISSING\", which the skin database lacks"));
    EXPECT_EQ(school->bundleSkinNameText->text, "School");
    EXPECT_EQ(school->rarityFrame->sprite, "bundle_epic");
    EXPECT_FALSE(school->buyButtonGroup->activeSelf());
    EXPECT_TRUE(school->ownedGo->activeSelf());

    const game::BundleSkinCardUI* night = Bundle(1);
    EXPECT_EQ(Pictures(night), (Ids{"icon_SKIN_LUMEA_DEFAULT", "icon_SKIN_DOREK_DEFAULT", "icon_SKIN_SELTO_DEFAULT"}))
        << "members past the card's images are not drawn";
    EXPECT_EQ(night->rarityFrame->sprite, "bundle_legendary");
    EXPECT_EQ(shop()->GetRarityBundleFrame(game::RarityType::BASIC), "bundle_common");
    EXPECT_EQ(shop()->GetRarityBundleFrame(static_cast<game::RarityType>(7)), "bundle_legendary");

    // Chosen again, the view is rebuilt, not added to; the item grid waits untouched.
    const Ids grid = GridIds();
    Press("bundleSkinShopBtn");
    Frame();
    EXPECT_EQ(BundleIds(), (Ids{"BUNDLE_SCHOOL", "BUNDLE_NIGHT"}));
    // Counting the parent's real children catches old cards left in the scene: a view that was
    // added to would have 4.
    EXPECT_EQ(shop()->bundleSkinCardUIParent->transform().childCount(), 2);
    Press("normalSkinShopBtn");
    EXPECT_TRUE(Shown("Normal"));
    EXPECT_FALSE(Shown("Bundles"));
    EXPECT_EQ(GridIds(), grid);
}

}  // namespace
