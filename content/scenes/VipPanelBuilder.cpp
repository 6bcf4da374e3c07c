// The VIP rewards panel of the front page: one bar and one reward card per VIP tier.
#include <string>

#include "content/scenes/PanelParts.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "content/scenes/ProgressionPanels.h"
#include "content/scenes/Records.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Slider.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/SkinSo.h"
#include "game/core/records/VIPLevelSo.h"
#include "game/progression/VIPViewUI.h"

namespace content::scenes {
namespace {

// Creates the bar's widgets and hands them to its component together with the tier record. No text
// or slider value is set here.
game::BarChainVIPUI* BuildBar(const std::string& number, const game::VIPLevelSo* tier, engine::GameObject* bars) {
    engine::GameObject* go = engine::CreateObject("VipBar" + number, bars);
    auto* bar = go->AddComponent<game::BarChainVIPUI>();
    bar->vipLevelSo = tier;
    bar->progressText = menu::AddText("VipBarProgress" + number, go);
    bar->progressSlider = engine::CreateObject("VipBarSlider" + number, go)->AddComponent<engine::Slider>();
    // The claim button is put together by hand instead of through menu::AddButton, and no click
    // listener is attached to it here.
    engine::GameObject* claim = engine::CreateObject("VipBarClaim" + number, go);
    bar->buttonClaim = claim->AddComponent<engine::Button>();
    bar->buttonClaimText = menu::AddText("VipBarClaimText" + number, claim);
    return bar;
}

// Works like BuildBar, but also wires the clicks: claim and info both call methods of this card,
// so each card answers for its own tier.
game::CardRewardVIPUI* BuildCard(const std::string& number, const game::VIPLevelSo* tier, engine::GameObject* cards) {
    engine::GameObject* go = engine::CreateObject("VipCard" + number, cards);
    auto* card = go->AddComponent<game::CardRewardVIPUI>();
    card->vipLevelSo = tier;
    card->vipLevelText = menu::AddText("VipCardTitle" + number, go);
    card->vipDescNameText = menu::AddText("VipCardName" + number, go);
    card->rewardMaxLifeText = menu::AddText("VipCardMaxLife" + number, go);
    card->rewardRechargeTimeText = menu::AddText("VipCardRecharge" + number, go);
    card->rewardSpecialText = menu::AddText("VipCardSpecial" + number, go);
    engine::Button* claim = menu::AddButton("ClaimVip" + number, go);
    menu::AddLabel("ClaimVipText" + number, &claim->gameObject(), "vip.claim");
    claim->onClick.AddSceneListener(engine::WeakCallback(card, &game::CardRewardVIPUI::OnClaimReward));
    // The card keeps both the claim button and the claimed marker. Nothing here hides either of
    // them.
    card->buttonClaim = claim;
    engine::GameObject* claimed = engine::CreateObject("ClaimedVip" + number, go);
    menu::AddLabel("ClaimedVipText" + number, claimed, "vip.claimed");
    card->alreadyClaimedGo = claimed;
    // The info button is not stored on the card, since only its click is needed.
    menu::AddButton("VipInfo" + number, go)->onClick.AddSceneListener(engine::WeakCallback(card, &game::CardRewardVIPUI::ShowInfo));
    return card;
}

}  // namespace

engine::GameObject* BuildVipPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = AddPanel("VipPanel", canvas, "ButtonVip", "CloseVip");
    menu::AddLabel("VipTitle", panel, "vip.title");
    auto* screen = panel->AddComponent<game::VIPViewUI>();
    // Recs skips ids it cannot find, so the list may hold fewer than two skins and later ones move
    // up. Without "skin_borvik_vip", "skin_selto_vip" would be at index 0.
    screen->vip1RewardSkins = Recs<game::SkinSo>({"skin_borvik_vip", "skin_selto_vip"});

    // Bars and cards are the only children of their holders, in tier order: a child's place
    // there is its VIP level.
    engine::GameObject* bars = engine::CreateObject("VipBars", panel);
    auto* barGroup = bars->AddComponent<game::GroupBarChainVIPUI>();
    engine::GameObject* cards = engine::CreateObject("VipCards", panel);
    auto* cardGroup = cards->AddComponent<game::GroupCardRewardVIPUI>();
    int n = 0;
    // The database decides how many tiers there are and in which order: three records give
    // "VipBar1" to "VipBar3" and "VipCard1" to "VipCard3".
    for (const game::VIPLevelSo* tier : game::RecordDatabase::Main().All<game::VIPLevelSo>()) {
        // Raised before use, so the first tier gets number 1.
        const std::string number = std::to_string(++n);
        // Bar and card are made in the same pass from the same record, which keeps the two groups
        // equal in length and matched by position. Filling them in separate loops would put that
        // at risk.
        barGroup->barChainVIPs.emplace_back(BuildBar(number, tier, bars));
        cardGroup->cardRewardVIPUIs.emplace_back(BuildCard(number, tier, cards));
    }
    // The screen reaches the bars and cards through these two groups, not through single
    // references.
    screen->groupBarChainVIPUI = barGroup;
    screen->groupCardRewardVIPUI = cardGroup;
    return panel;
}

}  // namespace content::scenes
