/*
 * Draws the front page from the GameManager's state. The first frame refreshes the buttons,
 * selects the first, subscribes to skin and VIP changes, then draws the bar and badges. A
 * selection passes the unlock check, is stored in the GameManager and dresses the preview model.
 * The skin shop moves through four states: OpenSkinShop begins a load or unload and a callback
 * completes it. LateTick turns the preview while a direction is held.
 */
#include "game/menu/InventoryManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/SceneManager.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/records/CurrencySo.h"
#include "game/core/records/VIPLevelSo.h"
#include "game/menu/CharSelectButton.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizationManager.h"
#include "game/services/UtilityCode.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

namespace {

// Used for the chosen button's frame; the other frames go back to an inset of 0.
constexpr float kSelectedFrameInset = -5.0f;

// An empty reference is skipped, so a scene may leave out a badge or panel.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetFrame(CharSelectButton& button, const std::string& sprite, float inset) {
    if (engine::Image* frame = button.frameBg.Get()) frame->sprite = sprite;
    if (engine::RectTransform* rect = button.frameBgRect.Get()) UtilityCode::SetRectAll(*rect, inset);
}

// Asks the scene manager rather than skinShopState_, which covers only what this page has started
// itself.
bool SkinShopLoadedNow() { return engine::SceneManager::GetSceneByName(GameManager::kSkinScene) != nullptr; }

}  // namespace

void InventoryManager::OnCreate() {
    Instance = this;
    ServiceHook<TaskFrontPage>::Set(this);
}

void InventoryManager::OnDestroyed() { ServiceHook<TaskFrontPage>::Clear(this); }

void InventoryManager::OnFirstFrame() {
    // Done here without waiting for the buttons' own first frame: the selection below reads
    // isUnlocked, which is false until Initialize has run.
    for (const auto& button : charSelectButtons)
        if (CharSelectButton* b = button.Get()) b->Initialize();
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(menuBgm, 1.0f);
    SelectFirstCharacter();
    if (GameManager* gm = GameManager::Instance.Get()) {
        skinsApplied_ = engine::ScopedListener(this, gm, gm->onApplySkinLoad, &InventoryManager::SelectFirstCharacter);
        vipXpChanged_ = engine::ScopedListener(this, gm, gm->onVipXpChanges, &InventoryManager::UpdateVIPBar);
    } else {
        Log::Warning("InventoryManager: no GameManager; the front page does not follow the progress");
    }
    UpdateVIPBar();
    NotifVIPExcMark();
    NotifTaskExcMark();
    NotifTreasureExcMark();
}

void InventoryManager::SelectFirstCharacter() {
    if (charSelectButtons.empty()) {
        Log::Warning("InventoryManager: no character buttons to choose from");
        return;
    }
    // Takes the same path as a click, so a locked first character brings up the locked message and
    // no preview.
    OnSelectCharacter(charSelectButtons.front().Get());
}

void InventoryManager::OnSelectCharacter(CharSelectButton* button) {
    if (button == nullptr) {
        Log::Warning("InventoryManager: OnSelectCharacter with no button");
        return;
    }
    if (!button->isUnlocked) {
        const std::string message = LocalizationManager::GetLocString(charIsLockedLoc, kLockedFallback);
        if (UIManager* ui = UIManager::Instance.Get()) {
            ui->PopupMessage(message);
        } else {
            Log::Warning("InventoryManager: no screen layer to say \"" + message + "\"");
        }
        // Leaves before the GameManager or a frame is touched, so the earlier choice stands.
        return;
    }
    if (button->characterSo == nullptr) return;  // an unlocked button always has one
    ChangeCharacter3DPreview(button->characterSo);
    Log::Info("SELECT CHARACTER " + button->characterSo->shortName);
    // Every frame is reset first and the chosen one set afterwards; the other way round, the loop
    // would wipe the mark.
    for (const auto& other : charSelectButtons)
        if (CharSelectButton* b = other.Get()) SetFrame(*b, nonSelectedCharFrame, 0.0f);
    SetFrame(*button, selectedCharFrame, kSelectedFrameInset);
}

void InventoryManager::ChangeCharacter3DPreview(const PlayableCharacterSo* character) {
    GameManager* gm = GameManager::Instance.Get();
    if (character == nullptr || gm == nullptr) {
        Log::Warning("InventoryManager: no character or no GameManager to show");
        return;
    }
    // Stored before the skin is looked up, so the choice holds even while the preview has to wait.
    gm->currentSelectedChar = character;
    const SkinSo* skin = gm->GetCharacterSkin(character->playableCharacterType);
    if (skin == nullptr) {
        // The saved skins are applied a moment after start-up; the page reselects then.
        Log::Info("InventoryManager: " + character->shortName + " has no skin yet; the preview waits");
        return;
    }
    ChangeCharacter3DPreview(skin);
}

void InventoryManager::ChangeCharacter3DPreview(const SkinSo* skin) {
    if (PlayerModelController* model = char3DModelPreview.Get()) {
        model->ChangeSkin(skin);
    } else {
        Log::Warning("InventoryManager: no preview model to dress");
    }
}

void InventoryManager::UpdateVIPBar() {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) return;
    const std::int64_t level = gm->VipLevel();
    const auto tiers = static_cast<std::int64_t>(gm->vipLevelSos.size());
    if (engine::Text* text = vipLvText.Get()) text->text = engine::Format("VIP {0}", level);

    engine::Slider* bar = vipLvProgressSlider.Get();
    // With three tiers, level 3 is the top: no entry is left to aim for, so the mark replaces the
    // bar. An empty tier list counts as the top at once.
    if (level >= tiers) {
        if (bar != nullptr) bar->gameObject().SetActive(false);
        SetShown(maxLvVipGo, true);
        return;
    }
    if (bar != nullptr) bar->gameObject().SetActive(true);
    SetShown(maxLvVipGo, false);

    auto threshold = [&](std::int64_t tier) -> float {
        // Guards the index: a tier outside the list, like a null record, counts as 0 XP.
        if (tier < 0 || tier >= tiers) return 0.0f;
        const VIPLevelSo* record = gm->vipLevelSos[static_cast<std::size_t>(tier)];
        return record != nullptr ? static_cast<float>(record->vipXpNeeded) : 0.0f;
    };
    // Entry n holds the XP total that ends level n. With needs of 100, 300 and 600, level 0 runs
    // from 0 to 100 and level 1 from 100 to 300, so at level 1 a total of 150 XP fills a quarter
    // of the bar.
    const float next = threshold(level);
    if (bar != nullptr) {
        bar->SetRange(level > 0 ? threshold(level - 1) : 0.0f, next);
        bar->SetValue(static_cast<float>(gm->VipXp()));
    }
    std::string spriteCode;
    if (const CurrencySo* vipXp = gm->GetCurrency(CurrencyType::VIP_XP)) spriteCode = vipXp->currencySpriteCode;
    if (engine::Text* text = vipLvProgressText.Get())
        text->text = engine::Format("{0:N0} / {1:N0} {2}", gm->VipXp(), next, spriteCode);
}

void InventoryManager::NotifVIPExcMark() {
    const GameManager* gm = GameManager::Instance.Get();
    bool waiting = false;
    // Level 0 has no tier, and a level beyond the list has no record; both leave the badge hidden
    // and keep the index below in range.
    if (gm != nullptr && gm->VipLevel() >= 1 &&
        gm->VipLevel() <= static_cast<std::int64_t>(gm->vipLevelSos.size())) {
        // Levels count from 1 and the list from 0, so level 2 reads entry 1. Only the current
        // level's reward is looked up among the claims, not those of lower levels.
        const VIPLevelSo* tier = gm->vipLevelSos[static_cast<std::size_t>(gm->VipLevel() - 1)];
        if (tier != nullptr) {
            const auto& claims = gm->vipRewardClaims;
            waiting = std::find(claims.begin(), claims.end(), tier->id) == claims.end();
        }
    }
    SetShown(vipExcIcon, waiting);
}

void InventoryManager::NotifTaskExcMark() {
    TaskCompletionCheck* tasks = ServiceHook<TaskCompletionCheck>::Get();
    if (tasks == nullptr) {
        Log::Info("InventoryManager: no task list; the task badge stays hidden");
        SetShown(taskExcIcon, false);
        return;
    }
    SetShown(taskExcIcon, tasks->CheckTaskProgression());
}

void InventoryManager::NotifTreasureExcMark() {
    const GameManager* gm = GameManager::Instance.Get();
    SetShown(treasureExcIcon, gm != nullptr && gm->notifNewTreasure);
}

void InventoryManager::OpenSkinShop(bool open) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Warning("InventoryManager: no GameManager to open the skin shop with");
        return;
    }
    // A callback is still due in these two states and will set the state and the page's visibility
    // itself. The request is dropped, not queued.
    if (skinShopState_ == SkinShopState::Opening || skinShopState_ == SkinShopState::Closing) {
        Log::Info("InventoryManager: the skin shop is on its way in or out; the request is ignored");
        return;
    }
    // A page made while the overlay was up (a menu reload) finds it loaded.
    if (skinShopState_ == SkinShopState::Closed && SkinShopLoadedNow()) skinShopState_ = SkinShopState::Open;
    if (open) {
        // Applies to opening only; a close request does not pass through this test.
        if (gm->IgnorePressDuringSceneChange("InventoryManager: the skin shop")) return;
        if (skinShopState_ == SkinShopState::Open) {
            Log::Info("InventoryManager: the skin shop is already open");
            // A page that found the overlay already loaded has not been hidden by SkinShopLoaded,
            // so it is hidden here.
            EnableFrontPageMenu(false);
            return;
        }
        // Set before the load is requested, so that a callback arriving at once would not have its
        // result overwritten.
        skinShopState_ = SkinShopState::Opening;
        // The callback is bound weakly because a menu reload can replace this page before the load
        // ends.
        gm->LoadSceneAsync(GameManager::kSkinScene, engine::WeakCallback(this, &InventoryManager::SkinShopLoaded));
    } else {
        if (skinShopState_ != SkinShopState::Open) {
            Log::Info("InventoryManager: the skin shop is not open");
            return;
        }
        skinShopState_ = SkinShopState::Closing;
        gm->UnloadSceneAsync(GameManager::kSkinScene,
                             engine::WeakCallback(this, &InventoryManager::SkinShopUnloaded));
    }
}

void InventoryManager::SkinShopLoaded() {
    // The callback also comes after a failed load, so the scene itself is looked up. Going back to
    // Closed lets the player try again.
    if (!SkinShopLoadedNow()) {
        // The load failed (logged by the scene flow): the page stays as it is.
        skinShopState_ = SkinShopState::Closed;
        return;
    }
    skinShopState_ = SkinShopState::Open;
    EnableFrontPageMenu(false);
}

void InventoryManager::SkinShopUnloaded() {
    skinShopState_ = SkinShopState::Closed;
    EnableFrontPageMenu(true);
}

void InventoryManager::EnableFrontPageMenu(bool enable) { SetShown(frontPageParent, enable); }

// The direction is rebuilt each frame from the two pressed flags, so releasing the key stops the
// turn. Right wins when both are held.
void InventoryManager::LateTick() {
    if (isPressingRight) {
        rotateDirection = {0.0f, -1.0f, 0.0f};
    } else if (isPressingLeft) {
        rotateDirection = {0.0f, 1.0f, 0.0f};
    } else {
        rotateDirection = {0.0f, 0.0f, 0.0f};
    }
    PlayerModelController* model = char3DModelPreview.Get();
    if (model == nullptr || rotateDirection == engine::Vec3(0.0f)) return;
    // Scaled by the frame time to keep the speed independent of the frame rate: at 90 degrees per
    // second, a frame of 0.02 s turns the model by 1.8 degrees.
    model->transform().Rotate(rotateDirection * rotateSpeed * engine::Time::deltaTime);
}

}  // namespace game
