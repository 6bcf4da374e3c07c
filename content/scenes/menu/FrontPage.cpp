// The front page of "SCENE Inventory".
#include <array>
#include <string>

#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/menu/MenuScreens.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/WeakCallback.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/records/Records.h"
#include "game/level/TreasureCollectionSetup.h"
#include "game/menu/CharSelectButton.h"
#include "game/menu/InventoryManager.h"

namespace content::scenes {
namespace {

using namespace menu;
using game::InventoryManager;

// The first field only ends up in object names, such as "ButtonCharJev"; the second is the key of
// the character's record.
struct CharacterEntry {
    const char* who;
    const char* id;
};

// The row, in order; the first is the default choice.
constexpr std::array<CharacterEntry, 6> kCharacters{{{"Borvik", "char_borvik"},
                                                     {"Jev", "char_jev"},
                                                     {"Lumea", "char_lumea"},
                                                     {"Dorek", "char_dorek"},
                                                     {"Tov", "char_tov"},
                                                     {"Selto", "char_selto"}}};

game::CharSelectButton* AddCharacterButton(const CharacterEntry& entry, engine::GameObject* row) {
    const std::string who = entry.who;
    engine::GameObject* go = engine::CreateObject("ButtonChar" + who, row);
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<game::CharSelectButton>();
    button->characterSo = Rec<game::PlayableCharacterSo>(entry.id);
    // The same sprite as the page's nonSelectedCharFrame, so a button looks unselected until the
    // page changes its frame.
    engine::Image* frame = AddImage("Frame" + who, go, "frame_char");
    button->frameBg = frame;
    button->frameBgRect = frame->gameObject().AddComponent<engine::RectTransform>();
    // Icon and name are created blank here; only the record set above says which character the
    // button stands for.
    button->charIcon = AddImage("Icon" + who, go);
    button->charNameText = AddText("Name" + who, go);
    button->lockIcon = engine::CreateObject("Lock" + who, go);
    return button;
}

// A button held down to turn the preview: pointer down and up set and clear the flag.
void AddTurnButton(const char* name, engine::GameObject* parent, InventoryManager* page,
                   void (InventoryManager::*press)(), void (InventoryManager::*release)()) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::Image>()->sprite = "button_turn";
    auto* pointer = go->AddComponent<engine::PointerEvents>();
    // Taking the handlers as member pointers lets one function serve both turning directions.
    // Press and release must belong to the same direction, or letting go would not clear the flag
    // that the press set.
    pointer->onPointerDown.AddSceneListener(engine::WeakCallback(page, press));
    pointer->onPointerUp.AddSceneListener(engine::WeakCallback(page, release));
}

// The mark starts hidden, so the page shows no notice until something switches it on.
engine::GameObject* AddBadge(const char* name, engine::GameObject* parent) {
    engine::GameObject* badge = engine::CreateObject(name, parent);
    badge->AddComponent<engine::Image>()->sprite = "badge_exclamation";
    badge->SetActive(false);
    return badge;
}

}  // namespace

// Builds the page and wires each widget into the InventoryManager, which is returned to the
// caller. The manager sits beside the "FrontPage" root, not under it, so switching the root off
// hides the widgets but leaves the manager's own object active.
game::InventoryManager* BuildFrontPage(engine::GameObject* canvas) {
    auto* page = engine::CreateObject("InventoryManager", canvas)->AddComponent<InventoryManager>();
    engine::GameObject* root = engine::CreateObject("FrontPage", canvas);
    page->frontPageParent = root;
    page->selectedCharFrame = "frame_char_selected";
    page->nonSelectedCharFrame = "frame_char";
    page->charIsLockedLoc = {"UI", "menu.char_locked"};
    page->menuBgm = engine::AudioClips::Define(kMenuMusic, 96.0f);
    page->rotateSpeed = 120.0f;

    // The buttons are stored in the order of kCharacters, so a place in charSelectButtons matches
    // a place in that table: 0 is Borvik, 5 is Selto.
    for (const CharacterEntry& entry : kCharacters) page->charSelectButtons.emplace_back(AddCharacterButton(entry, root));

    // The model controller and the skinned mesh it drives share this one object. The page holds
    // the controller, and the two turn buttons only set flags on the page.
    engine::GameObject* preview = engine::CreateObject("CharacterPreview", root);
    auto* model = preview->AddComponent<game::PlayerModelController>();
    model->fullBodySkinMR = preview->AddComponent<engine::SkinnedMeshRenderer>();
    page->char3DModelPreview = model;
    AddTurnButton("ButtonTurnLeft", root, page, &InventoryManager::IsPressingLeft, &InventoryManager::IsUnpressingLeft);
    AddTurnButton("ButtonTurnRight", root, page, &InventoryManager::IsPressingRight,
                  &InventoryManager::IsUnpressingRight);

    page->vipLvText = AddText("VipLevelText", root);
    page->vipLvProgressText = AddText("VipProgressText", root);
    page->vipLvProgressSlider = engine::CreateObject("VipProgressBar", root)->AddComponent<engine::Slider>();
    // The label is a child of the badge, so switching the badge off hides the picture and the text
    // as one.
    engine::GameObject* maxBadge = engine::CreateObject("VipMaxBadge", root);
    AddLabel("VipMaxText", maxBadge, "menu.vip_max");
    maxBadge->SetActive(false);
    page->maxLvVipGo = maxBadge;
    page->vipExcIcon = AddBadge("VipBadge", root);
    page->taskExcIcon = AddBadge("TaskBadge", root);
    page->treasureExcIcon = AddBadge("TreasureBadge", root);

    engine::Button* shop = AddButton("ButtonSkinShop", root);
    AddLabel("SkinShopLabel", &shop->gameObject(), "menu.skin_shop");
    // The callback is tied to the page by WeakCallback because the button and the page are
    // separate objects, and the lambda holds a bare pointer to the page.
    shop->onClick.AddSceneListener(engine::WeakCallback(page, [page] { page->OpenSkinShop(true); }));
    engine::Button* gallery = AddButton("ButtonTreasureGallery", root);
    // Built by hand because the text comes from the "Records" table, under the gallery scene's own
    // name, where the other labels take a "menu." key through AddLabel().
    engine::GameObject* galleryLabel = engine::CreateObject("TreasureGalleryLabel", &gallery->gameObject());
    galleryLabel->AddComponent<engine::Text>();
    galleryLabel->AddComponent<engine::LocalizedText>()->SetEntry("Records", "scene_treasure_gallery.name");
    // Captures nothing, so it needs no weak tie; the GameManager is looked up at each press
    // instead. If there is none, the press does nothing. The check for a running scene change
    // comes before SwitchScene(), so a second press during the change does not start another one.
    gallery->onClick.AddSceneListener([] {
        game::GameManager* gm = game::GameManager::Instance.Get();
        if (gm != nullptr && !gm->IgnorePressDuringSceneChange("the treasure gallery"))
            gm->SwitchScene(game::TreasureCollectionSetup::kTreasureGalleryScene);
    });

    return page;
}

}  // namespace content::scenes
