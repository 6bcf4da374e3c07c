// nlohmann conversions of every record class. Reading fills plain fields only (references
// need the record database) and throws RecordFieldError on a wrong field type.
#include <nlohmann/json.hpp>

#include "game/core/records/RecordFieldReader.h"
#include "game/core/records/RecordFieldWriter.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

// Shared body of the from_json functions below. It needs T::kKind and a VisitFields overload for
// T, so a new type must have both before it joins the macro list.
template <class T>
void ReadPlainFields(const nlohmann::json& j, T& record) {
    // A static inside a template exists once per T, so each record class builds its own site on
    // its first read and reuses it after that.
    static const RecordSite site{"json", std::string(T::kKind)};
    // The check comes before the reader is made, so an array or a number is refused before the
    // record is touched.
    if (!j.is_object()) throw RecordFieldError("expected an object, got " + DescribeJsonType(j));
    RecordFieldReader reader(j, site);
    VisitFields(reader, record);
}

// Constructing the writer replaces j with an empty object, so whatever j held before is dropped
// and not merged.
template <class T>
void WriteFields(nlohmann::json& j, const T& record) {
    RecordFieldWriter writer(j);
    VisitFields(writer, const_cast<T&>(record));  // the writer only reads
}

}  // namespace

// These expand in namespace game, outside the unnamed one, because nlohmann finds from_json and
// to_json by argument-dependent lookup and the record headers declare them there.
#define DUSKFALL_RECORD_JSON(Type)                                                 \
    void from_json(const nlohmann::json& j, Type& r) { ReadPlainFields(j, r); } \
    void to_json(nlohmann::json& j, const Type& r) { WriteFields(j, r); }

// BaseSo, DialogueMatrix and LevelBossArea convert here as well, although AllRecordKinds does not
// list them.
DUSKFALL_RECORD_JSON(BaseSo)
DUSKFALL_RECORD_JSON(BossSo)
DUSKFALL_RECORD_JSON(CheckpointSo)
DUSKFALL_RECORD_JSON(CutsceneBaseSO)
DUSKFALL_RECORD_JSON(DialogueActorSo)
DUSKFALL_RECORD_JSON(DialogueMatrix)
DUSKFALL_RECORD_JSON(DialogueGroupSo)
DUSKFALL_RECORD_JSON(CurrencySo)
DUSKFALL_RECORD_JSON(RaritySo)
DUSKFALL_RECORD_JSON(VIPLevelSo)
DUSKFALL_RECORD_JSON(HostileSo)
DUSKFALL_RECORD_JSON(SkinSo)
DUSKFALL_RECORD_JSON(BundleSkinSo)
DUSKFALL_RECORD_JSON(SceneSO)
DUSKFALL_RECORD_JSON(LevelBossArea)
DUSKFALL_RECORD_JSON(LevelSO)
DUSKFALL_RECORD_JSON(ObstacleSo)
DUSKFALL_RECORD_JSON(PlayableCharacterSo)
DUSKFALL_RECORD_JSON(SkillSo)
DUSKFALL_RECORD_JSON(TaskSo)
DUSKFALL_RECORD_JSON(TreasureSo)
DUSKFALL_RECORD_JSON(BaseDatabaseSo)

#undef DUSKFALL_RECORD_JSON

}  // namespace game
