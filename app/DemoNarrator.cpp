/*
 * Tells what happened by polling: each look compares the live progress with the copy in `seen_`,
 * prints the differences and stores the new values. A second look with nothing changed therefore
 * prints nothing, so frames and script lines can both trigger one. Until a first scene is active,
 * looks only refresh the copy, which keeps loaded progress out of the events. The totals for the
 * summary are gathered along the way and so cover this run alone, not the whole save.
 */
#include "app/DemoNarrator.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/ProgressKeys.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkillSo.h"
#include "game/core/records/SkinSo.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"

namespace app {
namespace {

// Joins the printed label to a pointer to a member list of GameManager, so one loop can serve all
// the lists. The position in the table is also the slot in `seen_.lists`.
struct ListEvent {
    const char* label;
    game::IdList game::GameManager::*list;
};

// Each new id in one of these lists is one line.
constexpr ListEvent kListEvents[] = {
    {"checkpoint", &game::GameManager::unlockedCheckpointId},
    {"character unlocked", &game::GameManager::unlockedCharsId},
    {"treasure banked", &game::GameManager::collectedTreasuresId},
    {"walkthrough unlocked", &game::GameManager::unlockedWalkthroughCpId},
    {"boss area opened", &game::GameManager::availUnlockBossLevelsId},
    {"level beaten", &game::GameManager::levelsBeatenId},
    {"boss beaten", &game::GameManager::bossesBeatenId},
    {"skin unlocked", &game::GameManager::unlockedSkinsId},
    {"vip reward claimed", &game::GameManager::vipRewardClaims},
};

std::string CharacterId(const game::GameManager& gm) {
    return gm.currentSelectedChar != nullptr ? gm.currentSelectedChar->id : std::string();
}

// Null when there is no player hub as well as when the hub has no skill part; callers take both as
// not cooling down.
const game::PlayerSkill* CurrentSkill() {
    const game::PlayerManager* hub = game::PlayerManager::Instance.Get();
    return hub != nullptr ? hub->playerSkill.Get() : nullptr;
}

constexpr std::string_view kCutscenePrefix = "SCENE Cutscene";

// Built by appending: g++ 12 misreports `"+" + text` as an overlapping copy at -O2.
std::string Signed(std::int64_t delta) {
    // Only a gain needs a sign added, as to_string writes the minus itself: 5 gives "+5" and -3
    // gives "-3".
    std::string text = delta > 0 ? "+" : "";
    text += std::to_string(delta);
    return text;
}

}  // namespace

static_assert(std::size(kListEvents) == DemoNarrator::kListCount, "one slot of Seen::lists per list event");
static_assert(game::kSkinKeys.size() == DemoNarrator::kSkinCount, "one slot of Seen::skins per character");

void DemoNarrator::AfterFrame(float frameTime) {
    // Added before the look, so frames of the start-up count as game time too.
    gameSeconds_ += frameTime;
    Notice();
}

void DemoNarrator::Notice() {
    const game::GameManager* gm = game::GameManager::Instance.Get();
    if (gm == nullptr) return;
    if (!started_) {
        // Until the first scene is in, everything is the start-up loading the progress.
        Baseline();
        // Baseline has just copied the scene. Emptying it makes the first active scene differ from
        // the copy, so it is told further down in this same call.
        seen_.scene.clear();
        if (gm->currentActiveScene.empty()) return;
        started_ = true;
    }
    if (gm->currentActiveScene != seen_.scene) {
        seen_.scene = gm->currentActiveScene;
        if (!seen_.scene.empty()) out_ << "event: scene " << seen_.scene << '\n';
    }
    if (const std::string character = CharacterId(*gm); character != seen_.character) {
        seen_.character = character;
        if (!character.empty()) out_ << "event: playing as " << character << '\n';
    }
    CompareCutscenes();
    // Has to run before CompareLists, which reads the `paidThisLook_` set here to tell a bought
    // skin from an unlocked one.
    ComparePurses();
    CompareLists();
    CompareSkins();
    CompareSkill();
}

// Needs a live GameManager, which Notice has checked. Cutscenes are not copied, so one already
// loaded when the first scene comes in is still told.
void DemoNarrator::Baseline() {
    const game::GameManager& gm = *game::GameManager::Instance.Get();
    seen_.scene = gm.currentActiveScene;
    seen_.character = CharacterId(gm);
    seen_.gem = gm.gem;
    seen_.money = gm.money;
    seen_.deaths = gm.totalDeath;
    for (std::size_t i = 0; i < kListCount; ++i) seen_.lists[i] = gm.*kListEvents[i].list;
    for (std::size_t i = 0; i < kSkinCount; ++i) {
        const game::SkinSo* skin = gm.GetCharacterSkin(game::kSkinKeys[i].character);
        seen_.skins[i] = skin != nullptr ? skin->id : std::string();
    }
    const game::PlayerSkill* skill = CurrentSkill();
    seen_.skillCooling = skill != nullptr && skill->skillIsCooldown;
}

void DemoNarrator::ComparePurses() {
    const game::GameManager& gm = *game::GameManager::Instance.Get();
    // Worked out before the copies below are updated, since afterwards no drop would be visible.
    // It is set anew on every look, so a payment explains only skins that turn up in the same
    // look.
    paidThisLook_ = gm.gem < seen_.gem || gm.money < seen_.money;
    if (gm.gem != seen_.gem) {
        const std::int64_t delta = gm.gem - seen_.gem;
        // Spending does not lower the total: +50 in one look and -30 in a later one leave 50
        // earned. Within a single look only the net change is seen, so the same two would count as
        // 20.
        if (delta > 0) gemsEarned_ += delta;
        out_ << "event: gems " << Signed(delta) << " (" << gm.gem << ")\n";
        seen_.gem = gm.gem;
    }
    if (gm.money != seen_.money) {
        out_ << "event: money " << Signed(gm.money - seen_.money) << " (" << gm.money << ")\n";
        seen_.money = gm.money;
    }
    if (gm.totalDeath != seen_.deaths) {
        // A count that jumps from 2 to 4 prints one line but adds 2 to the total. A count that
        // falls is stored silently and adds nothing.
        if (gm.totalDeath > seen_.deaths) {
            deaths_ += gm.totalDeath - seen_.deaths;
            out_ << "event: death (" << gm.totalDeath << ")\n";
        }
        seen_.deaths = gm.totalDeath;
    }
}

void DemoNarrator::CompareLists() {
    const game::GameManager& gm = *game::GameManager::Instance.Get();
    for (std::size_t i = 0; i < kListCount; ++i) {
        const Ids& now = gm.*kListEvents[i].list;
        Ids& before = seen_.lists[i];
        if (now == before) continue;
        // Only additions are told. An id that vanished goes unmentioned.
        for (const std::string& id : now) {
            if (std::find(before.begin(), before.end(), id) != before.end()) continue;
            // A skin that came with a payment in the same look was bought.
            const bool bought = kListEvents[i].list == &game::GameManager::unlockedSkinsId && paidThisLook_;
            out_ << "event: " << (bought ? "bought" : kListEvents[i].label) << ' ' << id << '\n';
            if (kListEvents[i].list == &game::GameManager::bossesBeatenId) bossesBeaten_.push_back(id);
        }
        // Copies removals as well, so an id that is taken out and later comes back is told again.
        before = now;
    }
}

// Slot i follows the character in `kSkinKeys[i]`, whoever is being played. A missing skin is
// stored as an empty id without a line, so putting the same skin on again is told.
void DemoNarrator::CompareSkins() {
    const game::GameManager& gm = *game::GameManager::Instance.Get();
    for (std::size_t i = 0; i < kSkinCount; ++i) {
        const game::SkinSo* skin = gm.GetCharacterSkin(game::kSkinKeys[i].character);
        const std::string id = skin != nullptr ? skin->id : std::string();
        if (id == seen_.skins[i]) continue;
        seen_.skins[i] = id;
        if (!id.empty()) out_ << "event: wearing " << id << '\n';
    }
}

// Prints at the change from ready to cooling, so a cooldown of many frames gives one line. A
// cooldown that ends and restarts between two looks is not noticed.
void DemoNarrator::CompareSkill() {
    const game::PlayerSkill* skill = CurrentSkill();
    const bool cooling = skill != nullptr && skill->skillIsCooldown;
    // A use starts the cooldown.
    if (cooling && !seen_.skillCooling && skill->currentPlayerSkill != nullptr)
        out_ << "event: skill used " << skill->currentPlayerSkill->id << '\n';
    seen_.skillCooling = cooling;
}

void DemoNarrator::CompareCutscenes() {
    // Collects the loaded scenes whose names start with the prefix; rfind from position 0 can
    // match only at the very start.
    Ids now;
    for (const engine::Scene* scene : world_.LoadedScenes())
        if (scene->name().rfind(kCutscenePrefix, 0) == 0) now.push_back(scene->name());
    for (const std::string& name : now)
        if (std::find(seen_.cutscenes.begin(), seen_.cutscenes.end(), name) == seen_.cutscenes.end())
            out_ << "event: cutscene " << name << '\n';
    // Cutscenes that were unloaded drop out here, so playing one a second time is told again.
    seen_.cutscenes = std::move(now);
}

void DemoNarrator::PrintSummary() const {
    out_ << "summary: game time " << std::fixed << std::setprecision(1) << gameSeconds_ << " s\n"
         << std::defaultfloat;
    out_ << "summary: deaths " << deaths_ << '\n';
    out_ << "summary: gems earned " << gemsEarned_ << '\n';
    out_ << "summary: bosses beaten " << bossesBeaten_.size();
    // Two bosses read "2: a, b"; with none the line ends after the 0.
    for (std::size_t i = 0; i < bossesBeaten_.size(); ++i) out_ << (i == 0 ? ": " : ", ") << bossesBeaten_[i];
    out_ << '\n';
}

}  // namespace app
