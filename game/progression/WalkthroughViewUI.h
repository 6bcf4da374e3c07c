#pragma once
// The walkthrough screen of one area ("SCENE Walkthrough"): the area's walkthrough video and,
// when it has one, its treasure walkthrough video. Each is unlocked with gems or by enough
// rewarded advertisements watched for the area, and an unlocked one opens its web link in the
// system browser. The screen keeps nothing: it redraws from the progress state each time it
// is switched on and after every unlock.
//
// Advertisement counts and unlocks belong to the area, not to the screen: an advertisement
// that ends after the screen is gone still counts and unlocks; only the drawing is skipped.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LocText.h"

namespace game {

class WalkthroughViewUI : public engine::Component {
public:
    static constexpr const char* kNotUnlockedFallback =
        "Video Walkthrough belom di-Unlock Coy.\nTonton itu Adsnya atau Beli pakai GEM!";

    const CheckpointSo* currentCheckpointSo = nullptr;
    engine::Ref<engine::Text> watchAdsAmountText;
    engine::Ref<engine::Text> areaCpText;
    engine::Ref<engine::GameObject> basicWtUnlockGroupBtn;
    engine::Ref<engine::GameObject> basicWtWatchBtn;
    engine::Ref<engine::GameObject> treasureWtItem;
    engine::Ref<engine::GameObject> treasureWtUnlockGroupBtn;
    engine::Ref<engine::GameObject> treasureWtWatchBtn;
    engine::Ref<engine::Text> basicWtGemPriceText;
    engine::Ref<engine::Text> treasureWtGemPriceText;
    engine::Ref<engine::Text> basicWtAreaText;
    engine::Ref<engine::Text> treasureWtAreaText;
    engine::Ref<engine::Text> basicWtWatchAdNeededText;
    engine::Ref<engine::Text> treasureWtWatchAdNeededText;
    engine::Ref<engine::Image> basicWtWatchAdProgressBar;
    engine::Ref<engine::Image> treasureWtWatchAdProgressBar;
    bool isBasicUnlocked = false;
    bool isTreasureUnlocked = false;
    bool hasTreasure = false;
    std::int64_t basicWtPrice = 0;
    std::int64_t treasureWtPrice = 0;
    std::string basicWtVidLink;
    std::string treasureWtVidLink;
    std::int32_t basicWtWatchAdNeeded = 3;     // designer
    std::int32_t treasureWtWatchAdNeeded = 5;  // designer
    LocText areaTreasureTextLoc;               // its smart string may read cpName
    std::string cpName;
    LocText wtIsNotUnlockedMsgLoc;

    // The area the walkthrough was opened for, else the game's first checkpoint.
    void OnActivated() override;

    void Initialize(const CheckpointSo* checkpoint);
    void SetWatchAdsProgress();
    // true: the walkthrough video; false: the treasure video.
    void UnlockWalkthrough(bool basic);
    void PayWithGem(bool basic);
    void PayWithAds();
    void OnClickWatch(bool basic);

    // What one advertisement for an area pays, fixed when it was asked for.
    struct AdReward {
        const CheckpointSo* checkpoint = nullptr;  // records live for the whole run
        std::int32_t basicNeeded = 0;
        std::int32_t treasureNeeded = 0;
        engine::Ref<WalkthroughViewUI> screen;  // redrawn while it is there
    };
    // The area's count + 1, the unlocks it has now earned, a save-all, the screen's redraw.
    static void PayAdReward(const AdReward& reward);

private:
    std::int32_t WatchedAds() const;
    void ShowWatchedAds(std::int32_t watched);
};

}  // namespace game
