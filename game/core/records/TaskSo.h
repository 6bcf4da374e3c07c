/*
 * Holds the numbers and texts of a task template; nothing here computes a reward or a requirement.
 * The amounts come as a base, an addition and a maximum, once for the reward and once for the
 * requirement. VisitFields is the single list that both JSON directions follow.
 */
#pragma once
// A task template: what it counts, how its requirement and reward grow per claim.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Enums.h"
#include "game/core/records/BaseSo.h"

namespace game {

struct TaskSo : BaseSo {
    static constexpr std::string_view kKind = "TaskSo";

    std::string taskDesc;
    LocText descLoc;
    TaskType taskType = TaskType::COLLECT_SKIN;
    bool isInfiniteLoop = false;
    CurrencyType taskCurrencyReward = CurrencyType::MONEY;
    // The reward trio is 64-bit while the requirement trio below is 32-bit, so take care when
    // moving a value from the first to the second.
    std::int64_t baseRewardAmount = 0;
    std::int64_t rewardAmountAddition = 0;
    std::int64_t rewardAmountMaxVal = 0;
    std::int32_t bigTaskRewardXp = 0;
    std::int32_t baseTaskAmountRequirement = 0;
    std::int32_t taskAmountRequirementMaxVal = 0;
    std::int32_t taskAmountRequirementAddition = 0;

    // Resolved on each call from descLoc and taskDesc, neither of which is changed.
    std::string TaskDesc() const { return LocLookup::Resolve(descLoc, taskDesc); }
};

template <class V>
void VisitFields(V& v, TaskSo& r) {
    // The cast to BaseSo picks the base overload and so avoids endless recursion.
    VisitFields(v, static_cast<BaseSo&>(r));
    // The order of visits does not show in written JSON, because nlohmann::json keeps object keys
    // sorted.
    v("taskDesc", r.taskDesc);
    v("descLoc", r.descLoc);
    v("taskType", r.taskType);
    v("isInfiniteLoop", r.isInfiniteLoop);
    v("taskCurrencyReward", r.taskCurrencyReward);
    v("baseRewardAmount", r.baseRewardAmount);
    v("rewardAmountAddition", r.rewardAmountAddition);
    v("rewardAmountMaxVal", r.rewardAmountMaxVal);
    v("bigTaskRewardXp", r.bigTaskRewardXp);
    v("baseTaskAmountRequirement", r.baseTaskAmountRequirement);
    v("taskAmountRequirementMaxVal", r.taskAmountRequirementMaxVal);
    v("taskAmountRequirementAddition", r.taskAmountRequirementAddition);
}

void from_json(const nlohmann::json& j, TaskSo& r);
void to_json(nlohmann::json& j, const TaskSo& r);

}  // namespace game
