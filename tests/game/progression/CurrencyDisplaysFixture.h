#pragma once
// A started game with the life clock, the global screens with their refill window and gain
// pop-ups, the content's string tables in English and currencies with their sprite codes.
// Lives start at the cap of 5, gems at 20; a full refill costs 20 gems.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "game/core/ProgressFixture.h"
#include "game/core/TimeManager.h"
#include "game/progression/CurrencyDisplaysBuilder.h"
#include "game/progression/RechargeLifeUI.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/UIManager.h"

namespace progression_testing {

class CurrencyDisplaysFixture : public core_testing::ProgressFixture {
protected:
    CurrencyDisplaysFixture() {
        for (auto& c : currency) {
            const std::string name(game::EnumName(c.currencyType));
            c.currencySpriteCode = "<sprite name=" + name + ">";
            c.currencyIcon = "icon_" + name;
        }
        world().AddSystem(std::make_unique<engine::Localization>(std::filesystem::path(DUSKFALL_CONTENT_DIR) / "loc"));
        MakeManagers();
        clock = engine::CreateObject("TimeManager")->AddComponent<game::TimeManager>();
        ui = game::BuildGlobalUi();
        game::BuildGlobalCurrencyDisplays(*ui);
        StartAndSettle();
        engine::Localization::Current()->SelectLocale("en");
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
