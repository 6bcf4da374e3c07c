#pragma once
// A started game with the life clock, the global screens with their refill window and gain
// pop-ups, the content's string tables in English and currencies with their sprite codes.
// Lives start at the cap of 5, gems at 20; a full refill costs 20 gems.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "game/core/ProgressFixture.h"
#include "game/core/TimeManager.h"
#include "game/progression/CurrencyDisplaysBuilder.h"
#include "game/progression/RechargeLifeUI.h"
#include "game/services/AdsManager.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/UIManager.h"

namespace progression_testing {

class CurrencyDisplaysFixture : public core_testing::ProgressFixture {
protected:
    CurrencyDisplaysFixture() : CurrencyDisplaysFixture(true) {}
    // Without `start` the test starts the game itself, with StartGame.
    explicit CurrencyDisplaysFixture(bool start) {
        for (auto& c : currency) {
            const std::string name(game::EnumName(c.currencyType));
            c.currencySpriteCode = "<sprite name=" + name + ">";
            c.currencyIcon = "icon_" + name;
        }
        if (start) StartGame();
    }

    // The managers, the clock and the global screens; `beforeStart` adds to them before the
    // first frame. After a Relaunch the game is started again the same way.
    void StartGame(const std::function<void()>& beforeStart = {}) {
        world().AddSystem(std::make_unique<engine::Localization>(std::filesystem::path(DUSKFALL_CONTENT_DIR) / "loc"));
        MakeManagers();
        clock = engine::CreateObject("TimeManager")->AddComponent<game::TimeManager>();
        ui = game::BuildGlobalUi();
        game::BuildGlobalCurrencyDisplays(*ui);
        if (beforeStart) beforeStart();
        StartAndSettle();
        engine::Localization::Current()->SelectLocale("en");
    }

    // The advertisement manager with its three placements, of units "u_chain", "u_walk" and
    // "u_refill"; the service is the test's.
    game::AdsManager* MakeAdsManager() {
        engine::GameObject* go = engine::CreateObject("AdsManager");
        auto* manager = go->AddComponent<game::AdsManager>();
        manager->adRwdChainGem = go->AddComponent<game::BaseAdRewarded>();
        manager->adRwdWalkthrough = go->AddComponent<game::BaseAdRewarded>();
        manager->adRwdRefillLife = go->AddComponent<game::BaseAdRewarded>();
        manager->adRwdChainGem->adUnitId = "u_chain";
        manager->adRwdWalkthrough->adUnitId = "u_walk";
        manager->adRwdRefillLife->adUnitId = "u_refill";
        return manager;
    }

    engine::GameObject* Window() { return ui->rechargeLifeUI.Get(); }
    game::RechargeLifeUI* Refill() { return Window()->GetComponent<game::RechargeLifeUI>(); }
    // The text of a named object under the global screens.
    std::string TextOf(const std::string& name) {
        engine::GameObject* go = FindUnder(&ui->gameObject(), name);
        engine::Text* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<no text " + name + ">";
    }
    std::string PopupText() { return ui->popUpMessageCanvas->message->text; }
    bool PopupShown() { return ui->popUpMessageCanvas->gameObject().activeSelf(); }

    static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
        if (root->name == name) return root;
        for (engine::Transform* child : root->transform().children())
            if (engine::GameObject* found = FindUnder(&child->gameObject(), name)) return found;
        return nullptr;
    }

    game::TimeManager* clock = nullptr;
    game::UIManager* ui = nullptr;
};

}  // namespace progression_testing
