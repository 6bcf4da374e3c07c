#pragma once
// The started game of the currency displays, with what the progression screens need besides:
// a sixth VIP tier, an advertising service the test drives by hand behind the three
// placements, and a way to build a screen as a scene does (made whole, then switched on).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceHooks.h"
#include "game/core/records/VIPLevelSo.h"
#include "game/progression/CurrencyDisplaysFixture.h"
#include "game/services/FakeAdService.h"

namespace progression_testing {

class ProgressionFixture : public CurrencyDisplaysFixture {
protected:
    static constexpr const char* kChainUnit = "u_chain";
    static constexpr const char* kWalkthroughUnit = "u_walk";

    ProgressionFixture() : CurrencyDisplaysFixture(false) {
        sixthTier.id = "VIP_6";
        sixthTier.vipLevel = 6;
        sixthTier.vipXpNeeded = 600;
        sixthTier.vipLifeMaxCapacity = 6;
        sixthTier.vipLifeRechargeTimeNeeded = 180;
        Launch();
    }

    // Starts the game (again, after Relaunch) with the advertisement service up.
    void Launch() {
        StartGame([this] {
            gm->vipLevelSos.push_back(&sixthTier);
            ads = world().AddSystem(std::make_unique<services_testing::FakeAdService>());
            MakeAdsManager();
        });
        ads->RaiseInitialized();
        Frame();
    }
    void RelaunchGame() {
        Relaunch();
        Launch();
    }

    // An advertisement of the unit is ready to be shown.
    void AdReady(const std::string& unit) { ads->ready.insert(unit); }
    // The advertisement being shown plays to its end and pays.
    void FinishAd(const std::string& unit) {
        ads->onRewardReceived.Invoke(unit);
        ads->onHidden.Invoke(unit);
    }

    // An object switched off while it is put together; Show switches it on, the way a scene's
    // objects are all made before the first of them is created.
    static engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::CreateObject(name, parent);
        go->SetActive(false);
        return go;
    }
    static engine::Text* AddText(const std::string& name, engine::GameObject* parent) {
        return engine::CreateObject(name, parent)->AddComponent<engine::Text>();
    }
    // A plain button; a click before the first frame of a game button does nothing, so tests
    // press through Press, a frame after showing.
    static engine::Button* AddButton(const std::string& name, engine::GameObject* parent) {
        return engine::CreateObject(name, parent)->AddComponent<engine::Button>();
    }
    // Presses the named button under root; false when it is missing, hidden or not interactable.
    bool Press(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = FindUnder(root, name);
        engine::Button* button = go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    static bool Shown(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = FindUnder(root, name);
        return go != nullptr && go->activeInHierarchy();
    }
    static std::string TextUnder(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = FindUnder(root, name);
        engine::Text* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<no text " + name + ">";
    }

    game::VIPLevelSo sixthTier;
    services_testing::FakeAdService* ads = nullptr;
};

}  // namespace progression_testing
