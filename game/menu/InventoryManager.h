#pragma once
// The main menu's front page: the character row and the turning preview model, the VIP level
// with its bar toward the next tier, the three badges, and the skin shop overlay. The task
// list reaches it as the task front page, to redraw the badge and the task panel after a claim.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/support/Math.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceHooks.h"
#include "game/core/records/LocText.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkinSo.h"
#include "game/player/PlayerModelController.h"

namespace game {

class CharSelectButton;

class InventoryManager : public engine::Component, public TaskFrontPage {
public:
    // The newest front page; a reload's page replaces the old one.
    static inline engine::Ref<InventoryManager> Instance;

    static constexpr const char* kLockedFallback = "Character belom terunlock, lanjut main dulu!!";

    engine::Ref<PlayerModelController> char3DModelPreview;
    std::string selectedCharFrame;     // sprite
    std::string nonSelectedCharFrame;  // sprite
    std::vector<engine::Ref<CharSelectButton>> charSelectButtons;  // element 0 is the default choice
    engine::Ref<engine::GameObject> vipExcIcon;
    engine::Ref<engine::GameObject> taskExcIcon;
    engine::Ref<engine::GameObject> treasureExcIcon;
    engine::Ref<engine::GameObject> maxLvVipGo;
    engine::Ref<engine::Slider> vipLvProgressSlider;
    engine::Ref<engine::Text> vipLvProgressText;
    engine::Ref<engine::Text> vipLvText;
    engine::Ref<engine::GameObject> taskViewUI;
    engine::Ref<engine::GameObject> frontPageParent;
    LocText charIsLockedLoc;
    const engine::AudioClip* menuBgm = nullptr;
    bool isPressingLeft = false;
    bool isPressingRight = false;
    float rotateSpeed = 90.0f;  // degrees per second
    engine::Vec3 rotateDirection{0.0f};

    void OnCreate() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void LateTick() override;

    void OnSelectCharacter(CharSelectButton* button);
    void ChangeCharacter3DPreview(const PlayableCharacterSo* character);
    void ChangeCharacter3DPreview(const SkinSo* skin);

    void UpdateVIPBar();
    void NotifVIPExcMark();
    void NotifTaskExcMark() override;
    void NotifTreasureExcMark();
    engine::GameObject* TaskViewUI() const override { return taskViewUI.Get(); }

    // True opens the skin shop overlay, false closes it. The page hides once the overlay has
    // loaded and shows again once it has gone; a repeat while one is on its way is ignored.
    void OpenSkinShop(bool open);
    void EnableFrontPageMenu(bool enable);

    void IsPressingLeft() { isPressingLeft = true; }
    void IsUnpressingLeft() { isPressingLeft = false; }
    void IsPressingRight() { isPressingRight = true; }
    void IsUnpressingRight() { isPressingRight = false; }

    enum class SkinShopState { Closed, Opening, Open, Closing };
    SkinShopState skinShopState() const { return skinShopState_; }

private:
    void SelectFirstCharacter();
    void SkinShopLoaded();
    void SkinShopUnloaded();

    engine::ScopedListener skinsApplied_;
    engine::ScopedListener vipXpChanged_;
    SkinShopState skinShopState_ = SkinShopState::Closed;
};

}  // namespace game
