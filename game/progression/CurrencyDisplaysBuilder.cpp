/*
 * Assembles the currency displays in code, under a parent object chosen by the caller. Small
 * helpers each create one text, button, label or window, and the two public functions combine them
 * and store the results in the fields that the components read later. No state is kept here
 * between calls; it all lives in the objects built.
 */
#include "game/progression/CurrencyDisplaysBuilder.h"

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/CurrencyUI.h"
#include "game/progression/TimerRechargeLifeText.h"
#include "game/ui/BaseButton.h"

namespace game {
namespace {

engine::Text* AddText(const char* name, engine::GameObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<engine::Text>();
}

// A button with the click sound.
engine::Button* AddButton(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<BaseButton>();
    return button;
}

// Returns the LocalizedText rather than the Text beside it, since that is what the refill window's
// two description fields hold. Only the table and key are set here.
engine::LocalizedText* AddDescription(const char* name, engine::GameObject* parent, const char* key) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::Text>();
    auto* loc = go->AddComponent<engine::LocalizedText>();
    loc->table = "UI";
    loc->key = key;
    return loc;
}

RechargeLifeUI* BuildRechargeLifeWindow(engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject("RechargeLifeWindow", parent);
    // Switched off before the component is added, so the window is not active while its references
    // are still unset.
    go->SetActive(false);
    auto* window = go->AddComponent<RechargeLifeUI>();
    window->curLifeAmountText = AddText("RechargeLifeCount", go);
    window->rechargePriceText = AddText("RechargeLifePrice", go);
    window->descMaxLifeCapTextLoc = AddDescription("RechargeLifeCapText", go, "lives.refill.cap");
    window->descRechargeTimeNeededTextLoc = AddDescription("RechargeLifeTimeText", go, "lives.refill.time");
    AddButton("ButtonRefillGem", go)->onClick.AddSceneListener(engine::WeakCallback(window, &RechargeLifeUI::PayRefillLife));
    AddButton("ButtonRefillAd", go)
        ->onClick.AddSceneListener(engine::WeakCallback(window, &RechargeLifeUI::WatchAdsRefillLife));
    // The close listener keeps a Ref and resolves it at each press, so it does nothing once the
    // window object is gone, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> windowObject = go;
    AddButton("ButtonCloseRechargeLife", go)->onClick.AddSceneListener([windowObject] {
        if (engine::GameObject* w = windowObject.Get()) w->SetActive(false);
    });
    return window;
}

// The pop-up object is its own root: switched off at rest, shown for each gain.
NotifCurrencyUI* BuildNotif(const char* name, const char* textName, CurrencyType type, engine::GameObject* parent) {
    engine::GameObject* root = engine::CreateObject(name, parent);
    root->SetActive(false);
    auto* notif = root->AddComponent<NotifCurrencyUI>();
    engine::Text* text = AddText(textName, root);
    notif->newCurrencyNotifRoot = root;
    // This field takes the text's child object, not the root assigned just above; the two have to
    // stay separate objects.
    notif->newCurrencyNotifTransform = &text->gameObject();
    notif->newCurrencyNotifText = text;
    notif->currencyType = type;
    notif->targetPosNewNotifCur = {0.0f, -80.0f};
    notif->moveSpeed = 0.3f;
    notif->durationInFrame = 2.0f;
    return notif;
}

// The manager's fields hold the pop-ups through the CurrencyNotifier interface, so the component
// is upcast to that base before it is wrapped.
engine::InterfaceRef<CurrencyNotifier> AsNotifier(NotifCurrencyUI* notif) {
    return engine::InterfaceRef<CurrencyNotifier>(static_cast<CurrencyNotifier*>(notif));
}

// The amount is drawn on the label's own object and the icon on a child named after it, such as
// "GemBalanceIcon".
CurrencyUI* AddBalance(const char* name, CurrencyType type, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* label = go->AddComponent<CurrencyUI>();
    label->currencyAmountText = go->AddComponent<engine::Text>();
    label->currencyIcon = engine::CreateObject(std::string(name) + "Icon", go)->AddComponent<engine::Image>();
    // Has to be set before the label's first frame, when CurrencyUI picks the balance event to
    // follow by this type; a label left at the default would follow MONEY.
    label->currencyType = type;
    label->useSpriteCode = true;
    return label;
}

}  // namespace

// Meant to run once per manager: a second call would build another set of objects and point the
// manager's fields at those.
void BuildGlobalCurrencyDisplays(UIManager& ui) {
    engine::GameObject* root = &ui.gameObject();
    ui.rechargeLifeUI = &BuildRechargeLifeWindow(root)->gameObject();
    ui.notifCurrencyUIGem = AsNotifier(BuildNotif("NotifGem", "NotifGemText", CurrencyType::GEM, root));
    ui.notifCurrencyUIVIpXp = AsNotifier(BuildNotif("NotifVipXp", "NotifVipXpText", CurrencyType::VIP_XP, root));
}

void BuildCurrencyBar(engine::GameObject* parent) {
    AddBalance("MoneyBalance", CurrencyType::MONEY, parent);
    AddBalance("GemBalance", CurrencyType::GEM, parent);
    // Only the life label gets a top-up button, because CurrencyUI ignores the press for other
    // currencies. The button must be assigned before the label's first frame, which is when its
    // click listener is attached.
    CurrencyUI* lives = AddBalance("LifeBalance", CurrencyType::LIFE, parent);
    lives->topUpCurrencyBtn = AddButton("ButtonTopUpLife", &lives->gameObject());
    engine::GameObject* timer = engine::CreateObject("LifeTimer", parent);
    timer->AddComponent<engine::Text>();
    timer->AddComponent<TimerRechargeLifeText>();
}

}  // namespace game
