#pragma once
// One task with its running state. The task list owns the queue; core only knows the
// record and its stored form under "TASK_PROGRESS".
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/LocLookup.h"
#include "game/core/records/LocText.h"

namespace game {

struct TaskObj {
    std::string taskId;
    std::string taskName;
    std::string taskDesc;
    LocText taskDescLoc;
    TaskType taskType = TaskType::COLLECT_SKIN;
    bool isInfiniteLoop = false;
    bool taskCompleted = false;
    std::int32_t taskCompletedAmount = 0;
    CurrencyType taskCurrencyReward = CurrencyType::MONEY;
    std::int64_t baseRewardAmount = 0;
    std::int64_t currentRewardAmount = 0;
    std::int64_t rewardAmountAddition = 0;
    std::int64_t rewardAmountMaxVal = 0;
    std::int32_t baseTaskAmountRequirement = 0;
    std::int32_t currentTaskAmountRequirement = 0;
    std::int32_t taskAmountProgress = 0;
    std::int32_t taskAmountRequirementMaxVal = 0;
    std::int32_t taskAmountRequirementAddition = 0;

    TaskObj() = default;
    TaskObj(std::string id, std::string name, std::string desc, LocText descLoc, TaskType type, bool infiniteLoop,
            CurrencyType rewardCurrency, std::int64_t baseReward, std::int64_t rewardAddition,
            std::int64_t rewardMax, std::int32_t baseRequirement, std::int32_t requirementMax,
            std::int32_t requirementAddition);

    std::string TaskDesc() const { return LocLookup::Resolve(taskDescLoc, taskDesc); }
};

// Stored form: only the running state and identity ("taskId", "taskName", "taskType",
// "taskCompleted", "taskCompletedAmount", "currentRewardAmount",
// "currentTaskAmountRequirement", "taskAmountProgress"). Reading starts from a default
// task; unknown properties are skipped, a property of the wrong type or a task type out
// of range is logged and leaves its field at the default. Reading throws only when the
// stored value is not an object.
void to_json(nlohmann::json& j, const TaskObj& task);
void from_json(const nlohmann::json& j, TaskObj& task);

}  // namespace game
