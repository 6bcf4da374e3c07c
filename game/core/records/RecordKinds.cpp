/*
 * Keeps one table row per record class, so code that only has a class name can make, fill and
 * identify a record without knowing its type. KindOf turns the type into plain function pointers,
 * AllRecordKinds holds the rows, and FindRecordKind searches them by name.
 */
#include "game/core/records/RecordKinds.h"

#include "game/core/records/RecordFieldReader.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

template <class T>
RecordKind KindOf() {
    // The static_casts are unchecked: visit and idOf must get a record of this row's own class,
    // such as one from the same row's make.
    return RecordKind{
        T::kKind,
        []() -> std::unique_ptr<RecordBase> { return std::make_unique<T>(); },
        [](RecordBase& record, RecordFieldReader& reader) { VisitFields(reader, static_cast<T&>(record)); },
        [](const RecordBase& record) -> const std::string& { return static_cast<const T&>(record).id; },
    };
}

}  // namespace

const std::vector<RecordKind>& AllRecordKinds() {
    // Built on the first call and not changed afterwards, so pointers into it from FindRecordKind
    // stay valid.
    static const std::vector<RecordKind> kinds{
        KindOf<BossSo>(),          KindOf<CheckpointSo>(),        KindOf<CutsceneBaseSO>(), KindOf<DialogueActorSo>(),
        KindOf<DialogueGroupSo>(), KindOf<CurrencySo>(),          KindOf<RaritySo>(),       KindOf<VIPLevelSo>(),
        KindOf<HostileSo>(),       KindOf<SkinSo>(),              KindOf<BundleSkinSo>(),   KindOf<SceneSO>(),
        KindOf<LevelSO>(),         KindOf<ObstacleSo>(),          KindOf<PlayableCharacterSo>(),
        KindOf<SkillSo>(),         KindOf<TaskSo>(),              KindOf<TreasureSo>(),     KindOf<BaseDatabaseSo>(),
    };
    return kinds;
}

// Compares whole names with case: "SkinSo" finds its row, "skinso" gives null.
const RecordKind* FindRecordKind(std::string_view name) {
    for (const auto& kind : AllRecordKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace game
