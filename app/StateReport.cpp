/*
 * Gathers the game's state from its managers into one JSON object and returns it as a single line.
 * The keys keep the order in which they are added here, because ordered_json does not sort them.
 * Most parts may be absent, such as the music channel or the selected character, and each then
 * gets a null or a zero in place of its value, so the key is still there. Only a missing game
 * manager changes the shape of the result.
 */
#include "app/StateReport.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/save/SaveFile.h"
#include "engine/support/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "game/core/GameManager.h"
#include "game/core/ProgressKeys.h"
#include "game/core/SaveManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/TimeManager.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkinSo.h"
#include "game/progression/ChainRewardAds.h"
#include "game/services/AudioManager.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

// The music channel: its clip (null when it has none) and whether it sounds; null with no channel.
nlohmann::ordered_json MusicState() {
    const game::AudioManager* audio = game::AudioManager::Instance.Get();
    const engine::AudioSource* channel = audio != nullptr ? audio->bgmAudioSource.Get() : nullptr;
    if (channel == nullptr) return nullptr;
    nlohmann::ordered_json music;
    const engine::AudioClip* clip = channel->clip();
    // Both arms are spelled out as JSON values because a conditional needs one common type.
    music["clip"] = clip != nullptr ? nlohmann::ordered_json(clip->name) : nlohmann::ordered_json(nullptr);
    music["playing"] = channel->isPlaying();
    return music;
}

// How opaque the transition screen's cover is: 0 when nothing covers the game.
float ScreenCoverAlpha() {
    const game::UIManager* ui = game::UIManager::Instance.Get();
    const engine::Image* cover = ui != nullptr ? ui->sceneTransColor.Get() : nullptr;
    // The opacity is read from the canvas group on the cover's own object, not from the image's
    // colour. A missing link anywhere in the chain gives 0.
    const engine::CanvasGroup* group = cover != nullptr ? cover->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
    return group != nullptr ? group->alpha : 0.0f;
}

}  // namespace

std::string ProgressStateJson() {
    nlohmann::ordered_json j;
    const game::GameManager* gm = game::GameManager::Instance.Get();
    // Nearly all that follows reads the manager, so without it the object holds this one key.
    if (gm == nullptr) {
        j["error"] = "no game manager";
        return j.dump();
    }
    // These keys come from shared tables, so an entry added there appears here without a change to
    // this function.
    for (const game::ScalarKey& entry : game::kScalarKeys) j[entry.key] = game::ScalarValue(*gm, entry);
    for (const game::IdListKey& entry : game::kIdListKeys) j[entry.key] = (*gm).*entry.list;
    for (const game::SkinKey& entry : game::kSkinKeys) {
        const game::SkinSo* skin = gm->GetCharacterSkin(entry.character);
        j[entry.key] = skin != nullptr ? nlohmann::ordered_json(skin->id) : nlohmann::ordered_json(nullptr);
    }
    j[game::SaveManager::WALKTHROUGH_PROGRESS_ADS] = gm->walkthroughAdsProgresses;
    const game::TaskProgressSource* tasks = game::ServiceHook<game::TaskProgressSource>::Get();
    // The tasks pass through plain json, which sorts the keys of objects, before they join the
    // ordered result. With no task source the value is null.
    j[game::SaveManager::TASK_PROGRESS] =
        tasks != nullptr ? nlohmann::ordered_json(nlohmann::json(tasks->CurrentTaskObjs())) : nlohmann::ordered_json();
    // Read through SaveFile with a default of 0, not from the manager like the progress above.
    j[game::ChainRewardAds::AD_CHAIN_INDEX] = engine::SaveFile::Load<std::int32_t>(game::ChainRewardAds::AD_CHAIN_INDEX, 0);
    // The manager's own record of the scene, which is not asked of the world here.
    j["activeScene"] = gm->currentActiveScene;
    const game::PlayableCharacterSo* selected = gm->currentSelectedChar;
    j["selectedChar"] = selected != nullptr ? nlohmann::ordered_json(selected->id) : nlohmann::ordered_json(nullptr);
    j["timeScale"] = engine::Time::timeScale;
    j["music"] = MusicState();
    const game::TimeManager* clock = game::TimeManager::Instance.Get();
    // A 0 can also mean that there is no time manager.
    j["clockTimer"] = clock != nullptr ? clock->ClockTimer() : 0;
    j["screenCover"] = ScreenCoverAlpha();
    return j.dump();
}

}  // namespace app
