/*
 * Builds a task from given values and turns it into JSON and back. to_json stores the identity,
 * type and progress of a task; its description, reward rules and requirement rules are left out
 * and hold their defaults after a load. from_json starts from a default task and copies each known
 * property that passes its type and range check. A bad property is logged and costs just that one
 * value, while a value that is not an object throws.
 */
#include "game/core/TaskObj.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/support/Log.h"

namespace game {

TaskObj::TaskObj(std::string id, std::string name, std::string desc, LocText descLoc, TaskType type,
                 bool infiniteLoop, CurrencyType rewardCurrency, std::int64_t baseReward,
                 std::int64_t rewardAddition, std::int64_t rewardMax, std::int32_t baseRequirement,
                 std::int32_t requirementMax, std::int32_t requirementAddition)
    : taskId(std::move(id)),
      taskName(std::move(name)),
      taskDesc(std::move(desc)),
      taskDescLoc(std::move(descLoc)),
      taskType(type),
      isInfiniteLoop(infiniteLoop),
      taskCurrencyReward(rewardCurrency),
      baseRewardAmount(baseReward),
      rewardAmountAddition(rewardAddition),
      rewardAmountMaxVal(rewardMax),
      baseTaskAmountRequirement(baseRequirement),
      taskAmountRequirementMaxVal(requirementMax),
      taskAmountRequirementAddition(requirementAddition) {}

// The JSON library finds this function and from_json by argument-dependent lookup, so both must
// keep their names and stay in TaskObj's namespace. A property added here needs a branch in
// from_json too, or it is ignored on load.
void to_json(nlohmann::json& j, const TaskObj& task) {
    j = nlohmann::json::object();
    j["taskId"] = task.taskId;
    j["taskName"] = task.taskName;
    // Stored as a number, so the numeric values of TaskType are part of the save format:
    // renumbering them changes the meaning of existing saves.
    j["taskType"] = static_cast<std::int32_t>(task.taskType);
    j["taskCompleted"] = task.taskCompleted;
    j["taskCompletedAmount"] = task.taskCompletedAmount;
    j["currentRewardAmount"] = task.currentRewardAmount;
    j["currentTaskAmountRequirement"] = task.currentTaskAmountRequirement;
    j["taskAmountProgress"] = task.taskAmountProgress;
}

namespace {

void WrongType(const std::string& name, const char* expected) {
    engine::Log::Warning("stored task property \"" + name + "\" is not " + expected + "; it keeps its default");
}

void ReadText(const std::string& name, const nlohmann::json& value, std::string& field) {
    if (value.is_string()) field = value.get<std::string>();
    else WrongType(name, "text");
}

void ReadBool(const std::string& name, const nlohmann::json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
    else WrongType(name, "a bool");
}

// JSON numbers convert loosely (a float to an int, a big value wraps); a stored task takes
// integers in the field's range only.
template <class T>
bool ReadInteger(const std::string& name, const nlohmann::json& value, T& field) {
    // Must come before the is_number_integer test, which is true for unsigned numbers as well:
    // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass as valid.
    if (value.is_number_unsigned()) {
        // Compared at full width before narrowing: a 32-bit field takes 2147483647 and refuses
        // 2147483648.
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            WrongType(name, "in range");
            return false;
        }
        field = static_cast<T>(value.get<std::uint64_t>());
        return true;
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        if (wide < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            wide > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            WrongType(name, "in range");
            return false;
        }
        field = static_cast<T>(wide);
        return true;
    }
    // Floats end here even when whole, so 3.0 is refused where 3 is taken.
    WrongType(name, "an integer");
    return false;
}

}  // namespace

void from_json(const nlohmann::json& j, TaskObj& task) {
    // Reset first, so a reused task keeps no old value for a property the stored object lacks.
    task = TaskObj{};
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a stored task is an object", &j);
    for (const auto& [name, value] : j.items()) {
        if (name == "taskId") {
            ReadText(name, value, task.taskId);
        } else if (name == "taskName") {
            ReadText(name, value, task.taskName);
        } else if (name == "taskType") {
            std::int32_t type = 0;
            if (!ReadInteger(name, value, type)) continue;
            // The cast accepts any number; an empty name marks one that is no task type.
            if (!EnumName(static_cast<TaskType>(type)).empty()) task.taskType = static_cast<TaskType>(type);
            else engine::Log::Warning("stored task type " + value.dump() + " is not a task type; it keeps its default");
        } else if (name == "taskCompleted") {
            ReadBool(name, value, task.taskCompleted);
        } else if (name == "taskCompletedAmount") {
            ReadInteger(name, value, task.taskCompletedAmount);
        } else if (name == "currentRewardAmount") {
            ReadInteger(name, value, task.currentRewardAmount);
        } else if (name == "currentTaskAmountRequirement") {
            ReadInteger(name, value, task.currentTaskAmountRequirement);
        } else if (name == "taskAmountProgress") {
            ReadInteger(name, value, task.taskAmountProgress);
        }
        // Any other property is not part of the stored form.
    }
}

}  // namespace game
