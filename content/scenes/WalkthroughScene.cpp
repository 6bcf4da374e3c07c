// "SCENE Walkthrough": the walkthrough videos of one area, loaded on top of the menu or a level.
#include <string>

#include "content/scenes/PanelParts.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/progression/WalkthroughViewUI.h"
#include "game/ui/BaseButton.h"

namespace content::scenes {
namespace {

using game::WalkthroughViewUI;

// Binds a screen method that takes a bool to a button, with the flag fixed now: true stands for
// the basic video, false for the treasure one. This lets both entries share the same two methods.
void OnClick(engine::Button* button, WalkthroughViewUI* screen, void (WalkthroughViewUI::*action)(bool), bool basic) {
    button->onClick.AddSceneListener(engine::WeakCallback(screen, [screen, action, basic] { (screen->*action)(basic); }));
}

// One video's entry: its title, price, advertisement count, the buy button and the watch button.
struct Entry {
    // Parent of all the entry's widgets, so switching it off hides the whole entry.
    engine::GameObject* root;
    // Holds the buy button and, inside that, the price.
    engine::GameObject* unlockGroup;
    // A child of `root` and not of `unlockGroup`, so the two can be shown or hidden separately.
    engine::GameObject* watch;
};

// The four reference parameters are the screen's own fields and are filled in place, while the
// objects to be switched come back in the Entry. `kind` goes into every name: "Basic" gives
// "BasicWalkthrough" and "BuyBasicWalkthrough".
Entry BuildEntry(const std::string& kind, engine::GameObject* parent, WalkthroughViewUI* screen, bool basic,
                 engine::Ref<engine::Text>& area, engine::Ref<engine::Text>& price, engine::Ref<engine::Text>& ads,
                 engine::Ref<engine::Image>& bar) {
    Entry entry{};
    entry.root = engine::CreateObject(kind + "Walkthrough", parent);
    area = menu::AddText(kind + "WalkthroughArea", entry.root);
    ads = menu::AddText(kind + "WalkthroughAds", entry.root);
    bar = engine::CreateObject(kind + "WalkthroughProgress", entry.root)->AddComponent<engine::Image>();
    entry.unlockGroup = engine::CreateObject(kind + "WalkthroughUnlock", entry.root);
    engine::Button* buy = menu::AddButton("Buy" + kind + "Walkthrough", entry.unlockGroup);
    // The price is a child of the buy button, so it appears and disappears with it.
    price = menu::AddText(kind + "WalkthroughPrice", &buy->gameObject());
    OnClick(buy, screen, &WalkthroughViewUI::PayWithGem, basic);
    engine::Button* watch = menu::AddButton("Watch" + kind + "Walkthrough", entry.root);
    menu::AddLabel("Watch" + kind + "WalkthroughText", &watch->gameObject(), "walkthrough.watch");
    OnClick(watch, screen, &WalkthroughViewUI::OnClickWatch, basic);
    entry.watch = &watch->gameObject();
    return entry;
}

}  // namespace

void BuildWalkthroughScene() {
    engine::GameObject* canvas = engine::CreateObject("WalkthroughCanvas");
    auto* screen = canvas->AddComponent<WalkthroughViewUI>();
    screen->basicWtWatchAdNeeded = 3;
    screen->treasureWtWatchAdNeeded = 5;
    screen->areaTreasureTextLoc = {"UI", "walkthrough.treasureArea"};
    screen->wtIsNotUnlockedMsgLoc = {"UI", "walkthrough.notUnlocked"};
    menu::AddLabel("WalkthroughTitle", canvas, "walkthrough.title");
    screen->areaCpText = menu::AddText("WalkthroughAreaName", canvas);
    screen->watchAdsAmountText = menu::AddText("WalkthroughAdsWatched", canvas);

    engine::Button* ads = menu::AddButton("AdsWalkthrough", canvas);
    menu::AddLabel("AdsWalkthroughText", &ads->gameObject(), "walkthrough.ads");
    // One advertisement button serves the whole screen, so unlike the buy and watch buttons it
    // passes no basic or treasure flag.
    ads->onClick.AddSceneListener(engine::WeakCallback(screen, &WalkthroughViewUI::PayWithAds));

    // Area, price and advertisement count are all text references, so swapping two of them would
    // still compile and put the wrong text in a field. Keep the order of BuildEntry's parameters.
    const Entry basic = BuildEntry("Basic", canvas, screen, true, screen->basicWtAreaText, screen->basicWtGemPriceText,
                                   screen->basicWtWatchAdNeededText, screen->basicWtWatchAdProgressBar);
    screen->basicWtUnlockGroupBtn = basic.unlockGroup;
    screen->basicWtWatchBtn = basic.watch;
    const Entry treasure =
        BuildEntry("Treasure", canvas, screen, false, screen->treasureWtAreaText, screen->treasureWtGemPriceText,
                   screen->treasureWtWatchAdNeededText, screen->treasureWtWatchAdProgressBar);
    // Only the treasure entry hands over its root, which lets the screen address that entry as a
    // whole. The basic entry's root is not passed on.
    screen->treasureWtItem = treasure.root;
    screen->treasureWtUnlockGroupBtn = treasure.unlockGroup;
    screen->treasureWtWatchBtn = treasure.watch;

    engine::Button* close = menu::AddButton("CloseWalkthrough", canvas);
    menu::AddLabel("CloseWalkthroughText", &close->gameObject(), "common.close");
    // Fetched, not added: this relies on menu::AddButton having put a BaseButton on the object.
    auto* closer = close->gameObject().GetComponent<game::BaseButton>();
    // Unloads by the same constant the scene is registered under, so the menu or level beneath it
    // is not named here.
    close->onClick.AddSceneListener(
        engine::WeakCallback(closer, [closer] { closer->UnloadScene(game::GameManager::kWalkthroughScene); }));
}

}  // namespace content::scenes
