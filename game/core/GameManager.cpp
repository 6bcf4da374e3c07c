/*
 * Holds the player's progress: balances, VIP state, lists of unlocked ids, advertisement counts
 * and worn skins. Balance setters store the value, raise an event and save their own key, and the
 * currency methods go through them. The id lists instead funnel through AddIdToList, which saves
 * everything on request. VIP experience drives the level, ApplyVipReward turns the level into
 * claims and perks, and LoadVipReward rebuilds the perks from the stored claims.
 */
#include "game/core/GameManager.h"
#include "game/core/PersistentSingleton.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/save/SaveFile.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/records/BaseSo.h"
#include "game/core/records/BossSo.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/CurrencySo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/RaritySo.h"
#include "game/core/records/SkillSo.h"
#include "game/core/records/SkinSo.h"
#include "game/core/records/TreasureSo.h"
#include "game/core/records/VIPLevelSo.h"

namespace game {

using engine::Log;
using engine::SaveFile;

void GameManager::OnCreate() {
    // A refused duplicate leaves here, so any set-up added later belongs after this line.
    if (!ClaimPersistentInstance(Instance, *this)) return;
}

// --- properties ---

void GameManager::SetMoney(std::int64_t value) {
    // Stored before the event, so listeners that read the balance see the new one; the other
    // balance setters keep the same order.
    money = value;
    onMoneyChanges.Invoke();
    SaveFile::Save(SaveManager::MONEY, money);
}

void GameManager::SetGem(std::int64_t value) {
    gem = value;
    onGemChanges.Invoke();
    SaveFile::Save(SaveManager::GEM, gem);
}

// Caps the value and tells listeners whether lives are below the cap or at it. With a cap of 5, a
// value of 7 raises onReachedMaxLifeCap and stores 5, while 4 raises onRecharghingLife and stores
// 4.
void GameManager::SetLife(std::int64_t value) {
    const std::int64_t cap = GetFinalLifeMaxCapacity();
    if (value < cap) {
        // This event and the one for the cap come before life is assigned, so their listeners
        // still read the old count; onLifeChanges is the one that sees the new count.
        onRecharghingLife.Invoke();
    } else {
        onReachedMaxLifeCap.Invoke();
        value = cap;
    }
    life = value;
    onLifeChanges.Invoke();
    SaveFile::Save(SaveManager::LIFE, life);
}

// Climbs as many VIP levels as the experience allows. vipLevel is also the index of the next tier
// to reach: with tiers needing 100 and 300 and a value of 350, level 0 passes both checks and ends
// at 2, where the table stops the loop. A lower value does not take levels away.
void GameManager::SetVipXp(std::int64_t value) {
    vipXp = value;
    const auto tiers = static_cast<std::int64_t>(vipLevelSos.size());
    while (vipLevel >= 0 && vipLevel < tiers) {
        const VIPLevelSo* tier = vipLevelSos[static_cast<std::size_t>(vipLevel)];
        // The threshold is unknown without the record, so the climb stops instead of skipping the
        // tier.
        if (tier == nullptr) {
            Log::Error("VIP tier " + std::to_string(vipLevel) + " is missing; the VIP level stays " +
                       std::to_string(vipLevel));
            break;
        }
        if (value < tier->vipXpNeeded) break;
        // Goes through the setter, so a jump of several levels raises onVipLvChanges and saves
        // once per level.
        SetVipLevel(vipLevel + 1);
    }
    onVipXpChanges.Invoke();
    SaveFile::Save(SaveManager::VIP_XP, vipXp);
}

// Keeps the level between 0 and the number of tiers, both included; level n means the first n
// tiers are reached. A value above is cut silently, one below is logged.
void GameManager::SetVipLevel(std::int64_t value) {
    const auto tiers = static_cast<std::int64_t>(vipLevelSos.size());
    if (value > tiers) value = tiers;
    if (value < 0) {
        Log::Warning("VIP level " + std::to_string(value) + " is below 0; using 0");
        value = 0;
    }
    vipLevel = value;
    onVipLvChanges.Invoke();
    SaveFile::Save(SaveManager::VIP_LEVEL, vipLevel);
}

void GameManager::SetTotalDeath(std::int32_t value) {
    totalDeath = value;
    // Raised on each call, whatever the new count is, so this setter is meant for a death and not
    // for a silent correction.
    onDeath.Invoke();
    SaveFile::Save(SaveManager::TOTAL_DEATH, totalDeath);
}

// --- currencies ---

const CurrencySo* GameManager::GetCurrency(CurrencyType type) const {
    // The first matching record wins; empty slots in the list are passed over.
    for (const CurrencySo* c : currencies)
        if (c != nullptr && c->currencyType == type) return c;
    return nullptr;
}

std::int64_t GameManager::GetCurrencyValue(CurrencyType type) const {
    switch (type) {
        case CurrencyType::MONEY: return money;
        case CurrencyType::LIFE: return life;
        case CurrencyType::VIP_XP: return vipXp;
        default: return gem;
    }
}

// Works through the setters, so their rules apply: with 4 lives and a cap of 5, adding 3 gives 5,
// and added VIP experience can raise the level.
void GameManager::IncreaseCurrency(CurrencyType type, std::int64_t amount) {
    switch (type) {
        case CurrencyType::MONEY: SetMoney(money + amount); break;
        case CurrencyType::LIFE: SetLife(life + amount); break;
        case CurrencyType::VIP_XP: SetVipXp(vipXp + amount); break;
        default: SetGem(gem + amount); break;
    }
}

// Not just a test: when the balance covers the price, the price is deducted and saved at once, so
// a caller must not subtract it again. A refusal leaves the balance alone and shows the currency's
// not-enough message.
bool GameManager::CanBuy(CurrencyType type, std::int64_t price) {
    switch (type) {
        case CurrencyType::MONEY:
            // The comma runs the setter and then returns true. A balance equal to the price is
            // enough: 50 at a price of 50 leaves 0.
            if (money >= price) return SetMoney(money - price), true;
            break;
        case CurrencyType::GEM:
            if (gem >= price) return SetGem(gem - price), true;
            break;
        case CurrencyType::LIFE:
            if (life >= price) return SetLife(life - price), true;
            break;
        case CurrencyType::VIP_XP:
            if (vipXp >= price) return SetVipXp(vipXp - price), true;
            break;
        // RUPIAH has no balance to pay from here, so it ends in the refusal below.
        default: break;
    }
    std::string message;
    if (const CurrencySo* record = GetCurrency(type)) {
        message = record->MessageOnNotEnough();
    } else {
        Log::Error("no currency record for " + std::string(EnumName(type)) + " (" +
                   std::to_string(static_cast<int>(type)) + "); the not-enough message is empty");
    }
    if (GlobalScreens* screens = ServiceHook<GlobalScreens>::Get()) screens->ShowPopupMessage(message);
    return false;
}

// The enum's number is the position in the list, so the records must be in enum order: BASIC at 0,
// EPIC at 1, LEGENDARY at 2. Callers have to handle null.
const RaritySo* GameManager::GetRarityData(RarityType type) const {
    const auto index = static_cast<std::int64_t>(type);
    if (index >= 0 && index < static_cast<std::int64_t>(rarities.size()) &&
        rarities[static_cast<std::size_t>(index)] != nullptr)
        return rarities[static_cast<std::size_t>(index)];
    Log::Error("no rarity record for rarity " + std::to_string(index));
    return nullptr;
}

// --- lives and VIP ---

std::int64_t GameManager::GetFinalLifeMaxCapacity() {
    // Recomputed at each call, so the result is right even when the cached field is stale. A base
    // of 5 and a VIP bonus of 3 give 8.
    curMaxLifeCapacity = defaultLifeMaxCapacity + vipLifeMaxCapacity;
    return curMaxLifeCapacity;
}

// The VIP value is a reduction, held at the minimum: with a default of 600 and a minimum of 300, a
// reduction of 200 gives 400 and one of 400 gives 300.
std::int64_t GameManager::GetFinalLifeRechargeTimeNeeded() {
    curLifeRechargeTimeNeeded =
        std::max(minimumLifeRechargeTimeNeeded, defaultLifeRechargeTimeNeeded - vipLifeRechargeTimeNeeded);
    return curLifeRechargeTimeNeeded;
}

std::int64_t GameManager::GetRefillLifePrice() {
    // The price grows with the cap, not with the lives that are missing: 100 plus 10 for each of 8
    // possible lives is 180.
    curLifePrice = defaultRefillLifePrice + refillLifePriceIncreaseValue * GetFinalLifeMaxCapacity();
    return curLifePrice;
}

// The level counts reached tiers, so it equals the table size at the top; an empty table counts as
// maxed.
bool GameManager::IsVipMaxLevel() const { return vipLevel >= static_cast<std::int64_t>(vipLevelSos.size()); }

// Grants what the current VIP level brings: life bonuses, claims and perks. The level must have a
// record, which sits one position lower in the table, so level 3 reads entry 2.
void GameManager::ApplyVipReward() {
    const auto tiers = static_cast<std::int64_t>(vipLevelSos.size());
    if (vipLevel < 1 || vipLevel > tiers || vipLevelSos[static_cast<std::size_t>(vipLevel - 1)] == nullptr) {
        Log::Error("no VIP reward to claim at VIP level " + std::to_string(vipLevel));
        return;
    }
    const VIPLevelSo& tier = *vipLevelSos[static_cast<std::size_t>(vipLevel - 1)];
    // The tier's figures replace the earlier bonus and are not added to it. LoadVipReward takes
    // the largest figures among the claims, so the two agree as long as no tier offers less than
    // the one before it.
    vipLifeMaxCapacity = tier.vipLifeMaxCapacity;
    curMaxLifeCapacity = defaultLifeMaxCapacity + vipLifeMaxCapacity;
    vipLifeRechargeTimeNeeded = tier.vipLifeRechargeTimeNeeded;
    curLifeRechargeTimeNeeded =
        std::max(minimumLifeRechargeTimeNeeded, defaultLifeRechargeTimeNeeded - vipLifeRechargeTimeNeeded);
    // Raised after both cached figures are refreshed, so listeners can read them directly.
    onUpdateLifeMaxCap.Invoke();
    onUpdateLifeRechargeTime.Invoke();

    // Every tier up to the current level, each with the perk that comes with it. Claiming only
    // the first five would have a relaunch past the fifth rebuild a lower cap from the claims.
    for (std::int64_t k = 0; k < vipLevel; ++k) {
        const VIPLevelSo* claimed = vipLevelSos[static_cast<std::size_t>(k)];
        // A tier claimed before is skipped by the list, so calling this again neither repeats the
        // claim nor saves.
        if (claimed != nullptr) VIPRewardClaims(claimed, true);
        else Log::Error("VIP tier " + std::to_string(k) + " is missing; it cannot be claimed");
        // k is a table index, so case 1 belongs to the second tier, reached at level 2. Entry 0
        // and those past 4 switch on no flag.
        switch (k) {
            case 1: allowChangeCharacter = true; break;
            case 2: unlockedSkillTimeManipulation = true; break;
            case 3: unlockedSkillRunToggle = true; break;
            case 4: unlockedUnlimitedLife = true; break;
            default: break;
        }
    }
}

// Derives the bonuses and perks from the claimed ids, so the tier table and vipRewardClaims must
// be filled first. The perk flags are only switched on here; one that is already on stays on
// without a claim.
void GameManager::LoadVipReward() {
    // Starting from zero makes repeated calls give the same result.
    vipLifeMaxCapacity = 0;
    vipLifeRechargeTimeNeeded = 0;
    auto claimed = [this](std::size_t k) {
        // The bounds test lets the perk checks below ask for fixed positions even when the table
        // is shorter.
        return k < vipLevelSos.size() && vipLevelSos[k] != nullptr &&
               std::find(vipRewardClaims.begin(), vipRewardClaims.end(), vipLevelSos[k]->id) != vipRewardClaims.end();
    };
    for (std::size_t k = 0; k < vipLevelSos.size(); ++k) {
        if (!claimed(k)) continue;
        // The largest claimed figure counts, not the sum: claims of 2 and 5 give 5. The cached cap
        // and recharge time are not touched; their getters recompute them.
        vipLifeMaxCapacity = std::max<std::int64_t>(vipLifeMaxCapacity, vipLevelSos[k]->vipLifeMaxCapacity);
        vipLifeRechargeTimeNeeded =
            std::max<std::int64_t>(vipLifeRechargeTimeNeeded, vipLevelSos[k]->vipLifeRechargeTimeNeeded);
    }
    if (vipLevelSos.size() < 5)
        Log::Warning("the VIP table has " + std::to_string(vipLevelSos.size()) +
                     " tiers; the perks of the missing ones stay off");
    if (claimed(1)) allowChangeCharacter = true;
    if (claimed(2)) unlockedSkillTimeManipulation = true;
    if (claimed(3)) unlockedSkillRunToggle = true;
    if (claimed(4)) unlockedUnlimitedLife = true;
}

// Unlike SetVipXp, this can also lower the level, as it starts from 0. It trusts the level written
// in each record, not its position: with levels 1, 2 and 3 at 100, 300 and 600, an experience of
// 350 gives 2.
std::int32_t GameManager::GetVipLevelFromAccumulatedXp() {
    std::int32_t level = 0;
    for (const VIPLevelSo* tier : vipLevelSos)
        if (tier != nullptr && tier->vipXpNeeded <= vipXp) level = std::max(level, tier->vipLevel);
    SetVipLevel(level);
    return level;
}

// --- id lists ---

void GameManager::AddIdToList(IdList& list, const std::string& id, bool save) {
    // A known id ends the call before the save, so repeating an unlock costs no write and the list
    // holds no duplicates.
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    if (save) StartSaveAll();
}

// The name of the calling operation is passed along only for the warning.
void GameManager::AddRecordId(IdList& list, const BaseSo* record, bool save, const char* what) {
    if (record == nullptr) {
        Log::Warning(std::string(what) + ": no record given; nothing is added");
        return;
    }
    AddIdToList(list, record->id, save);
}

// Writes the whole save, whereas the balance setters write a single key.
void GameManager::StartSaveAll() { SaveManager::SaveAll(); }

// Each operation below has a record form and an id form that feed the same list. Passing false for
// save lets a caller add several ids and save once at the end.
void GameManager::UnlockNewCheckpoint(const CheckpointSo* r, bool save) { AddRecordId(unlockedCheckpointId, r, save, "UnlockNewCheckpoint"); }
void GameManager::UnlockNewCheckpoint(const std::string& id, bool save) { AddIdToList(unlockedCheckpointId, id, save); }
void GameManager::UnlockNewLevel(const LevelSO* r, bool save) { AddRecordId(unlockedLevelsId, r, save, "UnlockNewLevel"); }
void GameManager::UnlockNewLevel(const std::string& id, bool save) { AddIdToList(unlockedLevelsId, id, save); }
void GameManager::UnlockNewChar(const PlayableCharacterSo* r, bool save) { AddRecordId(unlockedCharsId, r, save, "UnlockNewChar"); }
void GameManager::UnlockNewChar(const std::string& id, bool save) { AddIdToList(unlockedCharsId, id, save); }
void GameManager::UnlockNewSkill(const SkillSo* r, bool save) { AddRecordId(unlockedSkillsId, r, save, "UnlockNewSkill"); }
void GameManager::UnlockNewSkill(const std::string& id, bool save) { AddIdToList(unlockedSkillsId, id, save); }
void GameManager::UnlockNewSkin(const SkinSo* r, bool save) { AddRecordId(unlockedSkinsId, r, save, "UnlockNewSkin"); }
void GameManager::UnlockNewSkin(const std::string& id, bool save) { AddIdToList(unlockedSkinsId, id, save); }
void GameManager::UnlockNewBundleSkin(const SkinSo* r, bool save) { AddRecordId(unlockedBundleSkinsId, r, save, "UnlockNewBundleSkin"); }
void GameManager::UnlockNewBundleSkin(const std::string& id, bool save) { AddIdToList(unlockedBundleSkinsId, id, save); }
void GameManager::UnlockNewBossLevel(const BossSo* r, bool save) { AddRecordId(unlockedBossLevelsId, r, save, "UnlockNewBossLevel"); }
void GameManager::UnlockNewBossLevel(const std::string& id, bool save) { AddIdToList(unlockedBossLevelsId, id, save); }
void GameManager::UnlockNewLevelBossId(const std::string& id, bool save) { AddIdToList(unlockedBossLevelsId, id, save); }
// A list of its own: an id added here is not unlocked, and unlocking does not remove it from here.
// CheckBossLevel reads only the unlocked list.
void GameManager::SetAvailUnlockBossLevelId(const BossSo* r, bool save) { AddRecordId(availUnlockBossLevelsId, r, save, "SetAvailUnlockBossLevelId"); }
void GameManager::SetAvailUnlockBossLevelId(const std::string& id, bool save) { AddIdToList(availUnlockBossLevelsId, id, save); }
void GameManager::BeatNewBoss(const BossSo* r, bool save) { AddRecordId(bossesBeatenId, r, save, "BeatNewBoss"); }
void GameManager::BeatNewBoss(const std::string& id, bool save) { AddIdToList(bossesBeatenId, id, save); }
void GameManager::BeatNewLevel(const LevelSO* r, bool save) { AddRecordId(levelsBeatenId, r, save, "BeatNewLevel"); }
void GameManager::BeatNewLevel(const std::string& id, bool save) { AddIdToList(levelsBeatenId, id, save); }
void GameManager::CollectNewTreasure(const TreasureSo* r, bool save) { AddRecordId(collectedTreasuresId, r, save, "CollectNewTreasure"); }
void GameManager::CollectNewTreasure(const std::string& id, bool save) { AddIdToList(collectedTreasuresId, id, save); }
void GameManager::UnlockNewWalkthroughCp(const CheckpointSo* r, bool save) { AddRecordId(unlockedWalkthroughCpId, r, save, "UnlockNewWalkthroughCp"); }
void GameManager::UnlockNewWalkthroughCp(const std::string& id, bool save) { AddIdToList(unlockedWalkthroughCpId, id, save); }
// Treasure walkthroughs are kept apart from the ordinary ones, so the same checkpoint id can be
// open in one list and not in the other.
void GameManager::UnlockNewWalkthroughTreasureCp(const CheckpointSo* r, bool save) { AddRecordId(unlockedTreasureWalkthroughCpId, r, save, "UnlockNewWalkthroughTreasureCp"); }
void GameManager::UnlockNewWalkthroughTreasureCp(const std::string& id, bool save) { AddIdToList(unlockedTreasureWalkthroughCpId, id, save); }
// These ids are what LoadVipReward reads to restore the perks, so changing a tier's id loses its
// claim.
void GameManager::VIPRewardClaims(const VIPLevelSo* r, bool save) { AddRecordId(vipRewardClaims, r, save, "VIPRewardClaims"); }
void GameManager::VIPRewardClaims(const std::string& id, bool save) { AddIdToList(vipRewardClaims, id, save); }

namespace {
bool Holds(const IdList& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool GameManager::CheckLevel(const LevelSO* level) const {
    // A level without an id counts as locked, even if an empty id got into the list.
    return level != nullptr && !level->id.empty() && Holds(unlockedLevelsId, level->id);
}
bool GameManager::CheckArea(const CheckpointSo* checkpoint) const {
    return checkpoint != nullptr && !checkpoint->id.empty() && Holds(unlockedCheckpointId, checkpoint->id);
}
bool GameManager::CheckCharacter(const PlayableCharacterSo* character) const {
    return character != nullptr && Holds(unlockedCharsId, character->id);
}
bool GameManager::CheckSkin(const SkinSo* skin) const { return skin != nullptr && Holds(unlockedSkinsId, skin->id); }
// The list holds boss ids, so the lookup uses the id of the level's boss area and not the level's
// own id.
bool GameManager::CheckBossLevel(const LevelSO* level) const {
    return level != nullptr && !level->id.empty() && Holds(unlockedBossLevelsId, level->levelBossArea.levelBossId);
}

// --- walkthrough advertisements ---

void GameManager::ProgressAdsWalkthrough(const CheckpointSo* checkpoint) {
    if (checkpoint == nullptr) {
        Log::Warning("ProgressAdsWalkthrough: no checkpoint given");
        return;
    }
    ProgressAdsWalkthrough(checkpoint->id);
}

void GameManager::ProgressAdsWalkthrough(const std::string& checkpointId) {
    // A checkpoint seen for the first time starts at 0, so its first advertisement gives 1.
    ++walkthroughAdsProgresses[checkpointId];
    StartSaveAll();
}

std::int32_t GameManager::CheckProgressWatchAdsWalkthrough(const CheckpointSo* checkpoint) const {
    if (checkpoint == nullptr) return 0;
    // Searched with find, so asking about a checkpoint adds no entry to the counts.
    auto it = walkthroughAdsProgresses.find(checkpoint->id);
    if (it == walkthroughAdsProgresses.end()) {
        Log::Info(engine::Format("checkpoint {0} iklannya ditonton sebanyak 0 kali", checkpoint->Name()));
        return 0;
    }
    Log::Info(engine::Format("checkpoint {0} iklannya ditonton sebanyak {1} kali", checkpoint->Name(), it->second));
    return it->second;
}

void GameManager::OpenWalkthroughUI(const CheckpointSo* checkpoint) {
    // Tested before the checkpoint is stored, so an ignored press does not change the current one.
    if (IgnorePressDuringSceneChange("the walkthrough")) return;
    currentCpSo = checkpoint;
    OpenWalkthroughUI();
}

void GameManager::OpenWalkthroughUI() {
    // Repeated here because this form can also be called on its own, with currentCpSo already
    // chosen.
    if (IgnorePressDuringSceneChange("the walkthrough")) return;
    LoadSceneAsync(kWalkthroughScene);
}

// --- skins ---

namespace {
// Maps any value outside JEV..SELTO to BORVIK, as the skin slots do.
PlayableCharacters SlotOf(PlayableCharacters character) {
    const auto v = static_cast<std::int32_t>(character);
    // 5 stays SELTO, while 7 or -1 becomes BORVIK. The result is always 0 to 5, which is why the
    // skin arrays can be indexed with it unchecked; a new character must widen this range.
    return v >= 1 && v <= 5 ? character : PlayableCharacters::BORVIK;
}
}  // namespace

// Returns a reference to the member pointer, so ChangeSkin can assign through it.
const SkinSo*& GameManager::CurrentSkinSlot(PlayableCharacters character) {
    switch (SlotOf(character)) {
        case PlayableCharacters::JEV: return curJevSkin;
        case PlayableCharacters::LUMEA: return curLumeaSkin;
        case PlayableCharacters::DOREK: return curDorekSkin;
        case PlayableCharacters::TOV: return curTovSkin;
        case PlayableCharacters::SELTO: return curSeltoSkin;
        default: return curBorvikSkin;
    }
}

const SkinSo* GameManager::DefaultSkinOf(PlayableCharacters character) const {
    switch (SlotOf(character)) {
        case PlayableCharacters::JEV: return defaultJevSkinSo;
        case PlayableCharacters::LUMEA: return defaultLumeaSkinSo;
        case PlayableCharacters::DOREK: return defaultDorekSkinSo;
        case PlayableCharacters::TOV: return defaultTovSkinSo;
        case PlayableCharacters::SELTO: return defaultSeltoSkinSo;
        default: return defaultBorvikSkinSo;
    }
}

const SkinSo* GameManager::GetCharacterSkin(PlayableCharacters character) const {
    // The cast only reuses the switch above; the slot is read and not written.
    return const_cast<GameManager*>(this)->CurrentSkinSlot(character);
}

// The skin itself names its wearer, so no character is passed. Nothing is saved here; the caller
// has to do it.
void GameManager::ChangeSkin(const SkinSo* skin) {
    if (skin == nullptr) {
        Log::Warning("ChangeSkin: no skin given");
        return;
    }
    const PlayableCharacters wearer = SlotOf(skin->skinCharacterWearer);
    CurrentSkinSlot(wearer) = skin;
    // A skin chosen now wins over a stored one that is still waiting to be applied.
    pendingSkinIds_[static_cast<std::size_t>(wearer)].reset();
}

void GameManager::SetDefaultSkin() {
    // Because it goes through ChangeSkin, this also drops the pending stored skins of those
    // wearers. Stored ids must be set after it to survive.
    for (const SkinSo* skin : defaultSkinSos) ChangeSkin(skin);
}

// Picks the id in order of preference: the stored one still waiting, the skin worn, then the
// default.
std::optional<std::string> GameManager::SkinIdToSave(PlayableCharacters character) const {
    const PlayableCharacters slot = SlotOf(character);
    // Comes first so that a save made before the stored skin is applied does not overwrite it with
    // another.
    if (const auto& pending = pendingSkinIds_[static_cast<std::size_t>(slot)]) return *pending;
    if (const SkinSo* current = GetCharacterSkin(slot)) return current->id;
    const std::string who(EnumName(slot));
    if (const SkinSo* fallback = DefaultSkinOf(slot)) {
        // One flag per character, so repeated saves log the fallback once.
        bool& reported = reportedDefaultSkin_[static_cast<std::size_t>(slot)];
        if (!reported) Log::Info(who + " has no current skin yet; saving the default skin " + fallback->id);
        reported = true;
        return fallback->id;
    }
    Log::Error(who + " has no current or default skin; the stored skin is kept");
    // No value tells the caller to leave the stored entry as it is.
    return std::nullopt;
}

// With 3 checkpoints, indexes 0 to 2 pass and 3 becomes 0. The stored index is not corrected, and
// a level with no checkpoints also gets 0, so the caller must check for an empty list before using
// it.
std::int32_t GameManager::SafeAreaIndex(std::int32_t checkpointCount) const {
    if (currentAreaIndex >= 0 && currentAreaIndex < checkpointCount) return currentAreaIndex;
    Log::Warning("checkpoint index " + std::to_string(currentAreaIndex) + " is outside the level's " +
                 std::to_string(checkpointCount) + " checkpoints; using 0");
    return 0;
}

}  // namespace game
