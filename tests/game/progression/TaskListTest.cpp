// The task list: what each task counts, the offers growing with claims, filling the slots from
// the queue, the stored list across a restart, claims that keep the progress counted, and the
// rows of the panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/localization/LocalizedText.h"
#include "engine/save/SaveFileRecords.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextColor.h"
#include "game/core/SaveManager.h"
#include "game/core/records/TaskSo.h"
#include "game/menu/InventoryManager.h"
#include "game/progression/ProgressionFixture.h"
#include "game/progression/TaskManager.h"
#include "game/progression/TaskObjUI.h"
#include "game/services/AudioManager.h"

namespace {

using game::CurrencyType;
using game::SaveManager;
using game::TaskManager;
using game::TaskObj;
using game::TaskSo;
using game::TaskType;

// The front page as the task list sees it: counts badge redraws and holds the panel.
class FakeFrontPage : public engine::Component, public game::TaskFrontPage {
public:
    // Null until a test assigns it, and TaskViewUI then returns null, which is how a front page
    // without a task panel is played.
    engine::Ref<engine::GameObject> panel;
    // Goes up by one per NotifTaskExcMark call, so a test can tell that a claim reached the front
    // page exactly once.
    int badgeRedraws = 0;
    bool badge = false;

    // Registering in the hook is what lets a claim find this page without a direct reference.
    // OnDestroyed clears it again, so a later round without a front page does not find the old
    // one.
    void OnCreate() override { game::ServiceHook<game::TaskFrontPage>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::TaskFrontPage>::Clear(this); }
    void NotifTaskExcMark() override {
        // The badge asks the list again through its hook instead of remembering an answer, so each
        // redraw also runs the completion check. Without a task list the badge is simply off.
        ++badgeRedraws;
        game::TaskCompletionCheck* tasks = game::ServiceHook<game::TaskCompletionCheck>::Get();
        badge = tasks != nullptr && tasks->CheckTaskProgression();
    }
    engine::GameObject* TaskViewUI() const override { return panel.Get(); }
};

// The terms a task is expected to carry at one moment: what must be counted and what the claim
// then pays.
struct Offer {
    std::int32_t requirement;
    std::int64_t reward;
};

// How a template's terms grow with claims.
struct Growth {
    // A term is its base plus its addition times the claims so far, held at its maximum. With
    // these defaults the reward goes 10, 20, 30 up to 1000 and the requirement 1, 2, 3 up to 100,
    // so a test names only the values it cares about.
    std::int64_t baseReward = 10, rewardAddition = 10, rewardMax = 1000;
    std::int32_t baseRequirement = 1, requirementMax = 100, requirementAddition = 1;
};

// Templates are made first, then handed to StartTasks as the queue, then driven with Raise and
// Claim. The current tasks fill from the front, so the last template queued is usually in the
// first slot and on row 1.
class TaskListTest : public progression_testing::ProgressionFixture {
protected:
    // Returns a pointer into the fixture's own storage. The object itself is not const, which is
    // why a test may cast the const away to change its description before the list starts.
    const TaskSo* Template(const std::string& id, TaskType type, bool loop = true, Growth g = {},
                           CurrencyType currency = CurrencyType::MONEY) {
        TaskSo& t = templates.emplace_back();
        t.id = id;
        t.name = "Task " + id;
        // The row replaces {0.reqString} with the current requirement, so the drawn text shows
        // which offer a row holds.
        t.taskDesc = "Lakukan {0.reqString} kali";
        t.taskType = type;
        t.isInfiniteLoop = loop;
        t.taskCurrencyReward = currency;
        t.baseRewardAmount = g.baseReward;
        t.rewardAmountAddition = g.rewardAddition;
        t.rewardAmountMaxVal = g.rewardMax;
        t.baseTaskAmountRequirement = g.baseRequirement;
        t.taskAmountRequirementMaxVal = g.requirementMax;
        t.taskAmountRequirementAddition = g.requirementAddition;
        return &t;
    }

    // The task list of the base scene with this queue, after its first frame.
    TaskManager* StartTasks(std::vector<const TaskSo*> queue) {
        // The order matters: the queue must be set before InitializeAllTaskObj builds the task
        // objects from it, and the stored list is read only in the frame that follows. Anything a
        // test wants loaded has to be in the store before this call.
        engine::GameObject* go = engine::CreateObject("TaskManager");
        tasks = go->AddComponent<TaskManager>();
        tasks->allTaskSos = std::move(queue);
        tasks->InitializeAllTaskObj();
        Frame();
        return tasks;
    }

    // The ids in slot order, front first. The same index plus one is the row on a panel, so index
    // 2 is row 3.
    std::vector<std::string> CurrentIds() const {
        std::vector<std::string> ids;
        for (const auto& task : tasks->currentTaskObjs) ids.push_back(task->taskId);
        return ids;
    }
    // Reads the store afresh on each call, so it shows what was really saved and not what the
    // manager holds in memory. A missing key gives an empty list.
    std::vector<TaskObj> Stored() { return store().Load<std::vector<TaskObj>>(SaveManager::TASK_PROGRESS, {}); }

    // One event of the kind a task of that type counts.
    void Raise(TaskType type) {
        switch (type) {
            // Deaths are set as a total, so one more death is the present total plus one; the
            // other kinds have an event of their own.
            case TaskType::GET_DEATH: gm->SetTotalDeath(gm->totalDeath + 1); break;
            case TaskType::GET_CHECKPOINT: gm->OnGetCheckpoint(); break;
            case TaskType::BEAT_BOSS: gm->OnBeatBoss(); break;
            case TaskType::BEAT_LEVEL: gm->OnBeatLevel(); break;
            case TaskType::WATCH_RWD_ADS: gm->OnWatchRwdAds(); break;
            // Owning skins is the progress itself, read from the game manager's list, so there is
            // no event to raise.
            case TaskType::COLLECT_SKIN: break;
        }
    }
    // Zero times raises nothing, which the cases with no progress rely on.
    void Raise(TaskType type, int times) {
        for (int i = 0; i < times; ++i) Raise(type);
    }

    // A task panel of `rows` rows as the front page has it: "Desc<n>", "Reward<n>", "Progress<n>",
    // "Bar<n>" with its fill, "Done<n>" and "Claim<n>" under row n. Switched off.
    engine::GameObject* BuildPanel(int rows) {
        // The rows are built while the panel is off, so that all their references are set before
        // switching it on makes them draw.
        engine::GameObject* panel = Hidden("TaskPanel");
        engine::GameObject* holder = engine::CreateObject("Rows", panel);
        for (int n = 1; n <= rows; ++n) {
            const std::string number = std::to_string(n);
            engine::GameObject* rowObject = engine::CreateObject("Row" + number, holder);
            auto* row = rowObject->AddComponent<game::TaskObjUI>();
            row->taskDescText = AddText("Desc" + number, rowObject);
            engine::Text* reward = AddText("Reward" + number, rowObject);
            // Starts yellow, so a reward text that is green later was coloured by the row and not
            // by this setup.
            reward->gameObject().AddComponent<engine::TextColor>()->color = {1.0f, 1.0f, 0.0f, 1.0f};
            row->rewardText = reward;
            engine::Text* progress = AddText("Progress" + number, rowObject);
            row->taskProgressionTextLoc = progress->gameObject().AddComponent<engine::LocalizedText>();
            row->taskProgressionTextLoc->table = "UI";
            row->taskProgressionTextLoc->key = "tasks.progress";
            engine::GameObject* bar = engine::CreateObject("Bar" + number, rowObject);
            row->sliderProgression = bar->AddComponent<engine::Slider>();
            row->barSlider = engine::CreateObject("Fill" + number, bar)->AddComponent<engine::Image>();
            // The grey is the colour a row keeps for an unfinished task; a done one turns the bar
            // green.
            row->barSlider->color = {0.5f, 0.5f, 0.5f, 1.0f};
            row->finishIndicator = engine::CreateObject("Done" + number, rowObject);
            row->claimRewardTaskBtn = AddButton("Claim" + number, rowObject);
            // The text of the popup that answers a press on the claim button of an unfinished
            // task.
            row->taskHasNotFinishedLoc = {"UI", "tasks.notFinished"};
        }
        return panel;
    }
    game::TaskObjUI* Row(engine::GameObject* panel, int n) {
        return FindUnder(panel, "Row" + std::to_string(n))->GetComponent<game::TaskObjUI>();
    }
    // Presses the claim button of row n: false when the row shows none.
    bool Claim(engine::GameObject* panel, int n) { return Press(panel, "Claim" + std::to_string(n)); }

    // A deque, because adding at its end leaves the earlier elements where they are. The queues
    // hold raw pointers to these templates, and a vector would move them when it grows.
    std::deque<TaskSo> templates;
    // The manager started last. Tests that start several destroy the old one first, and this
    // pointer dangles until the next StartTasks.
    TaskManager* tasks = nullptr;
};

// Each round takes one event type as the counted one and raises the four others first, so a task
// that listened to a foreign event would show progress above 0.
TEST_F(TaskListTest, EachTaskCountsOnlyItsOwnEventAndEveryEventSavesTheList) {
    const TaskType types[] = {TaskType::GET_DEATH, TaskType::GET_CHECKPOINT, TaskType::BEAT_BOSS,
                              TaskType::BEAT_LEVEL, TaskType::WATCH_RWD_ADS};
    for (TaskType counted : types) {
        SCOPED_TRACE(std::string(game::EnumName(counted)));
        // Without this the next round would load the list saved by the previous one, under the
        // same id \"t\", and start with its progress.
        store().DeleteKey(SaveManager::TASK_PROGRESS);
        // A requirement of 2 leaves room to see one counted event that does not yet finish the
        // task.
        StartTasks({Template("t", counted, true, Growth{.baseRequirement = 2})});
        for (TaskType other : types)
            if (other != counted) Raise(other);
        EXPECT_EQ(tasks->currentTaskObjs[0]->taskAmountProgress, 0);
        ASSERT_EQ(Stored().size(), 1u) << "an event no task counts still saves the list";

        Raise(counted);
        EXPECT_EQ(tasks->currentTaskObjs[0]->taskAmountProgress, 1);
        EXPECT_FALSE(tasks->currentTaskObjs[0]->taskCompleted);
        // One and two more make 3 against a requirement of 2: progress is not clamped to the
        // requirement, which later offers of the same task build on.
        Raise(counted, 2);  // past the requirement it goes on counting
        EXPECT_EQ(Stored()[0].taskAmountProgress, 3);
        EXPECT_TRUE(Stored()[0].taskCompleted) << "done as soon as counted, and saved so";
        engine::DestroyImmediate(&tasks->gameObject());
    }
}

// For this type the comparison is strict: five skins against a requirement of 5 fill the bar but
// do not finish the task, and the sixth does.
TEST_F(TaskListTest, OwnedSkinsAreTheProgressOfACollectionTaskWhichNeedsMoreThanItsRequirement) {
    StartTasks({Template("skins", TaskType::COLLECT_SKIN, false, Growth{.baseRequirement = 5, .requirementMax = 10})});
    engine::GameObject* panel = BuildPanel(1);
    gm->unlockedSkinsId = {"s1", "s2", "s3", "s4", "s5"};
    // Switching the panel on draws the row, so the skins have to be in place before it.
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(Row(panel, 1)->sliderProgression->value(), 1.0f);
    EXPECT_EQ(TextUnder(panel, "Progress1"), "5/5");
    EXPECT_EQ(Row(panel, 1)->barSlider->color, (engine::Vec4{0.5f, 0.5f, 0.5f, 1.0f})) << "a full bar, not yet done";
    EXPECT_FALSE(tasks->CheckTaskProgression()) << "five skins against five are not enough";

    gm->UnlockNewSkin("s6", false);
    // The death belongs to no task here. It serves only to run the check over the list, which then
    // sees 6 owned against 5.
    Raise(TaskType::GET_DEATH);  // owning a skin runs no check; a counted event does
    EXPECT_TRUE(tasks->currentTaskObjs[0]->taskCompleted);
    EXPECT_TRUE(game::ServiceHook<game::TaskCompletionCheck>::Get()->CheckTaskProgression());
}

// Three slots are filled by putting each new task at the front, so a queue A, B, C reads C, B, A.
// The queue index points at the next candidate and wraps to 0 at the end of the queue.
TEST_F(TaskListTest, AFirstStartTakesTheQueueInOrderEachToTheFront) {
    struct Case {
        int queueLength;
        std::vector<std::string> current;
        std::int32_t nextIndex;
    };
    // With four in the queue the index stops at 3, on D. With three it has wrapped to 0, and with
    // two the third slot stays empty because a task that is already current is not offered twice.
    const Case cases[] = {
        {4, {"C", "B", "A"}, 3},
        {3, {"C", "B", "A"}, 0},
        {2, {"B", "A"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queueLength);
        // A first start means an empty store; otherwise the list of the previous case would be
        // loaded instead of the queue being read.
        store().DeleteKey(SaveManager::TASK_PROGRESS);
        std::vector<const TaskSo*> queue;
        for (int i = 0; i < c.queueLength; ++i) queue.push_back(Template(std::string(1, char('A' + i)), TaskType::GET_DEATH));
        StartTasks(queue);
        EXPECT_TRUE(tasks->HasLoadedTasks());
        EXPECT_EQ(CurrentIds(), c.current);
        EXPECT_EQ(tasks->currentQueueTaskIndex, c.nextIndex);
        engine::DestroyImmediate(&tasks->gameObject());
    }
}

// The requirement is 5 plus 5 per claim and the reward 10 plus 10 per claim. After the third claim
// the requirement would be 20, which is the cap, and that ends a task that does not loop.
TEST_F(TaskListTest, ANonLoopingTaskIsOfferedWithGrowingTermsUntilItsRequirementReachesTheCap) {
    const TaskSo* once =
        Template("once", TaskType::GET_DEATH, false,
                 Growth{.baseReward = 10, .rewardAddition = 10, .rewardMax = 25, .baseRequirement = 5,
                        .requirementMax = 20, .requirementAddition = 5});
    StartTasks({once});
    // The third reward would be 10 + 2 * 10 = 30 and is held at its maximum of 25.
    const Offer offers[] = {{5, 10}, {10, 20}, {15, 25}};
    std::int64_t paid = 0;
    for (const Offer& offer : offers) {
        ASSERT_EQ(tasks->currentTaskObjs.size(), 1u);
        // A copy of the shared pointer, not a reference: the claim takes the entry out of its
        // slot, and the task must still be there to look at.
        const auto task = tasks->currentTaskObjs[0];
        EXPECT_EQ(task->currentTaskAmountRequirement, offer.requirement);
        EXPECT_EQ(task->currentRewardAmount, offer.reward);
        // Progress is never reset: each offer needs only what its requirement adds.
        Raise(TaskType::GET_DEATH, 5);
        ASSERT_TRUE(task->taskCompleted);
        ASSERT_TRUE(tasks->CollectRewardTask(task));
        paid += offer.reward;
        // The fixture's player starts with 100, so the three claims bring the money to 110, 130
        // and 155.
        EXPECT_EQ(gm->money, 100 + paid);
    }
    EXPECT_TRUE(tasks->currentTaskObjs.empty()) << "at 20 the task never comes back";
    // Asking for slot 0 to be filled again shows that the task is refused by its terms, not merely
    // missed by the claim.
    tasks->InitializeTask(0);
    EXPECT_TRUE(tasks->currentTaskObjs.empty());
}

TEST_F(TaskListTest, AClaimRefillsItsOwnSlotSkippingWhatCannotBeOfferedOrLeavingItEmpty) {
    // Its base requirement equals its cap, so as a task that does not loop it is out before its
    // first offer.
    const TaskSo* capped =
        Template("capped", TaskType::BEAT_BOSS, false, Growth{.baseRequirement = 5, .requirementMax = 5});
    // After one claim its requirement is 1 + 1 = 2, its cap, so it can be claimed exactly once.
    const TaskSo* onlyOnce = Template("B", TaskType::GET_CHECKPOINT, false,
                                      Growth{.baseRequirement = 1, .requirementMax = 2, .requirementAddition = 1});
    const Growth once{.baseRequirement = 1, .requirementMax = 2, .requirementAddition = 1};
    // Five tasks for three slots: A, B and C become current, and the index waits at 3, on
    // \"capped\".
    StartTasks({Template("A", TaskType::GET_DEATH), onlyOnce, Template("C", TaskType::BEAT_LEVEL), capped,
                Template("E", TaskType::WATCH_RWD_ADS, false, once)});
    ASSERT_EQ(CurrentIds(), (std::vector<std::string>{"C", "B", "A"}));
    ASSERT_EQ(tasks->currentQueueTaskIndex, 3);

    // The middle task: "capped" is passed over, E takes the middle slot.
    Raise(TaskType::GET_CHECKPOINT);
    // Index 1 is B. The replacement goes into the slot that was freed, so the neighbours C and A
    // stay on their rows.
    ASSERT_TRUE(tasks->CollectRewardTask(tasks->currentTaskObjs[1]));
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"C", "E", "A"}));

    // A turn that finds nothing: A and C are current, B, "capped" and now E at their caps.
    Raise(TaskType::WATCH_RWD_ADS);
    ASSERT_TRUE(tasks->CollectRewardTask(tasks->currentTaskObjs[1]));
    // With no candidate left the slot is removed rather than kept as a null entry, so code that
    // walks the list meets tasks only. The stored list shrinks with it.
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(Stored().size(), 2u);
}

// The requirement runs 3, 5, 5 and so on, because a looping task stays on offer at its cap. Since
// the progress is carried over, the second offer needs two more checkpoints and the third none.
TEST_F(TaskListTest, ALoopingTaskKeepsItsProgressAcrossClaimsSoAtItsCapItIsDoneTheMomentItComesBack) {
    // The only other candidates are current, so the claimed task is offered again at once.
    const TaskSo* looping = Template("loop", TaskType::GET_CHECKPOINT, true,
                                     Growth{.baseReward = 100, .rewardAddition = 0, .rewardMax = 100,
                                            .baseRequirement = 3, .requirementMax = 5, .requirementAddition = 2});
    StartTasks({looping, Template("B", TaskType::GET_DEATH), Template("C", TaskType::BEAT_LEVEL)});
    engine::GameObject* panel = BuildPanel(3);
    // The front page's badge runs the completion check right after each claim.
    engine::CreateObject("FrontPage")->AddComponent<FakeFrontPage>()->panel = panel;
    panel->SetActive(true);
    Frame();
    ASSERT_EQ(CurrentIds(), (std::vector<std::string>{"C", "B", "loop"}));
    // The same object returns to the slot after a claim with new terms, so this one pointer can be
    // used to follow it through all its offers.
    const auto loop = tasks->currentTaskObjs[2];

    Raise(TaskType::GET_CHECKPOINT, 3);
    ASSERT_TRUE(Claim(panel, 3));
    EXPECT_EQ(gm->money, 200);
    ASSERT_EQ(CurrentIds(), (std::vector<std::string>{"C", "B", "loop"}));
    EXPECT_EQ(loop->currentTaskAmountRequirement, 5);
    EXPECT_EQ(loop->taskAmountProgress, 3) << "the three counted stay";
    EXPECT_FALSE(loop->taskCompleted);
    // Claim only tells that a button was there to press. Whether the press paid shows in the
    // money, here unchanged, and in the popup.
    ASSERT_TRUE(Claim(panel, 3));
    EXPECT_EQ(gm->money, 200) << "3 of 5 is not done";
    EXPECT_EQ(PopupText(), "This task isn't finished yet. Keep playing to claim its reward!");

    Raise(TaskType::GET_CHECKPOINT, 2);  // two more make the five
    ASSERT_TRUE(Claim(panel, 3));
    EXPECT_EQ(gm->money, 300);
    // Back at its cap with its five kept: done as it is offered.
    EXPECT_EQ(loop->currentTaskAmountRequirement, 5);
    EXPECT_EQ(loop->taskAmountProgress, 5);
    EXPECT_TRUE(loop->taskCompleted);
    EXPECT_TRUE(Shown(panel, "Done3"));
    EXPECT_EQ(Row(panel, 3)->barSlider->color, (engine::Vec4{0.0f, 1.0f, 0.0f, 1.0f}));
    ASSERT_EQ(Stored().size(), 3u);
    // The completion found right after the refill has to be in the store as well, or a restart
    // would show the task undone with 5 of 5.
    EXPECT_TRUE(Stored()[2].taskCompleted);
    EXPECT_EQ(Stored()[2].taskAmountProgress, 5);
    ASSERT_TRUE(Claim(panel, 3));
    EXPECT_EQ(gm->money, 400) << "claimed again with no new checkpoint";
}

// Being done is not enough for a payment: the task must also be in the list of current tasks. The
// second half drives both counters of a task to the top of their 32-bit range.
TEST_F(TaskListTest, AClaimOfATaskNoLongerCurrentPaysNothingAndCountsStopAtTheirLargest) {
    // The default addition of 1 takes the requirement from 1 to its cap of 2 with the first claim.
    const TaskSo* once = Template("once", TaskType::GET_DEATH, false,
                                  Growth{.baseReward = 50, .baseRequirement = 1, .requirementMax = 2});
    StartTasks({once});
    Raise(TaskType::GET_DEATH);
    const auto task = tasks->currentTaskObjs[0];
    ASSERT_TRUE(tasks->CollectRewardTask(task));
    ASSERT_TRUE(tasks->currentTaskObjs.empty()) << "at its cap it is not offered again";
    ASSERT_TRUE(task->taskCompleted) << "a row still showing it would find it done";
    const std::int64_t money = gm->money;
    EXPECT_FALSE(tasks->CollectRewardTask(task));
    // A null task is refused the same way and logged with the same message, which is why the count
    // below is 2.
    EXPECT_FALSE(tasks->CollectRewardTask(nullptr));
    EXPECT_EQ(gm->money, money);
    EXPECT_EQ(task->taskCompletedAmount, 1);
    EXPECT_EQ(log.Count("a claim of a task that is not current is ignored"), 2);

    // A count at its largest stays there rather than turning negative.
    engine::DestroyImmediate(&tasks->gameObject());
    store().DeleteKey(SaveManager::TASK_PROGRESS);
    StartTasks({Template("deaths", TaskType::GET_DEATH, true, Growth{.requirementMax = 100})});
    const auto deaths = tasks->currentTaskObjs[0];
    // Set directly, since reaching the limit by events is out of the question. The next death must
    // leave it there, and the claim must do the same for the number of claims.
    deaths->taskAmountProgress = std::numeric_limits<std::int32_t>::max();
    deaths->taskCompletedAmount = std::numeric_limits<std::int32_t>::max();
    Raise(TaskType::GET_DEATH);
    EXPECT_EQ(deaths->taskAmountProgress, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(deaths->taskCompleted);
    ASSERT_TRUE(tasks->CollectRewardTask(deaths));
    EXPECT_EQ(deaths->taskCompletedAmount, std::numeric_limits<std::int32_t>::max());
}

// Each stored task goes to the front as it is read, so the list comes back in reverse. Slots the
// stored list does not fill stay empty even though the queue has more to offer.
TEST_F(TaskListTest, TheStoredTasksComeBackReversedWithTheirStateMatchedByIdFirst) {
    const TaskSo* death1 = Template("death1", TaskType::GET_DEATH);
    const TaskSo* death2 = Template("death2", TaskType::GET_DEATH);
    const TaskSo* level = Template("level", TaskType::BEAT_LEVEL);
    const TaskSo* level2 = Template("level2", TaskType::BEAT_LEVEL);
    // The terms are chosen to differ from what the templates give. Two claims on the defaults
    // would mean a requirement of 3 and a reward of 30, so 4 and 77 can only come from the store.
    auto stored = [](const std::string& id, TaskType type, std::int32_t progress) {
        TaskObj t;
        t.taskId = id;
        t.taskType = type;
        t.taskCompleted = progress >= 4;
        t.taskCompletedAmount = 2;
        t.currentRewardAmount = 77;
        t.currentTaskAmountRequirement = 4;
        t.taskAmountProgress = progress;
        return t;
    };
    struct Case {
        const char* what;
        std::vector<TaskObj> saved;
        std::vector<std::string> current;
    };
    // In the renamed case \"death_old\" comes first but may not take death1, whose own record
    // follows: ids are matched before types, which leaves death2 for it. A second record with the
    // same id and a type without a template are dropped, and a fourth task finds no slot.
    const Case cases[] = {
        {"reversed", {stored("level", TaskType::BEAT_LEVEL, 1), stored("death2", TaskType::GET_DEATH, 5)},
         {"death2", "level"}},
        {"two of one type", {stored("death2", TaskType::GET_DEATH, 1), stored("death1", TaskType::GET_DEATH, 2)},
         {"death1", "death2"}},
        {"a copy", {stored("death1", TaskType::GET_DEATH, 1), stored("death1", TaskType::GET_DEATH, 2)}, {"death1"}},
        {"renamed since, by type", {stored("death_old", TaskType::GET_DEATH, 3), stored("death1", TaskType::GET_DEATH, 1)},
         {"death1", "death2"}},
        {"a type the queue lacks", {stored("boss", TaskType::BEAT_BOSS, 1), stored("level", TaskType::BEAT_LEVEL, 1)},
         {"level"}},
        {"more than three",
         {stored("death1", TaskType::GET_DEATH, 1), stored("death2", TaskType::GET_DEATH, 1),
          stored("level", TaskType::BEAT_LEVEL, 1), stored("level_old", TaskType::BEAT_LEVEL, 1)},
         {"level", "death2", "death1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved before the manager starts, because its first frame is when the list is read.
        store().Save(SaveManager::TASK_PROGRESS, c.saved);
        StartTasks({death1, death2, level, level2});
        EXPECT_EQ(CurrentIds(), c.current);
        for (const auto& task : tasks->currentTaskObjs) {
            // These hold for each restored task: neither the claims nor the terms are worked out
            // anew on loading.
            EXPECT_EQ(task->taskCompletedAmount, 2);
            EXPECT_EQ(task->currentRewardAmount, 77);
            EXPECT_EQ(task->currentTaskAmountRequirement, 4);
        }
        engine::DestroyImmediate(&tasks->gameObject());
    }
    // The stored state, field by field: the first case's done task.
    store().Save(SaveManager::TASK_PROGRESS, cases[0].saved);
    // The saved order was level, then death2, so index 0 is death2 with 5 of 4 done and index 1 is
    // level with 1.
    StartTasks({death1, death2, level, level2});
    EXPECT_EQ(tasks->currentTaskObjs[0]->taskAmountProgress, 5);
    EXPECT_TRUE(tasks->currentTaskObjs[0]->taskCompleted);
    EXPECT_EQ(tasks->currentTaskObjs[1]->taskAmountProgress, 1);
    EXPECT_FALSE(tasks->currentTaskObjs[1]->taskCompleted);
}

TEST_F(TaskListTest, StoredTasksThatCannotBeReadLeaveTheOthersOrAFreshList) {
    // A string under the key where a list is expected. The start logs it and goes on as a first
    // start, with the queue filling the slots.
    store().Save<std::string>(SaveManager::TASK_PROGRESS, "not a list");
    StartTasks({Template("A", TaskType::GET_DEATH), Template("B", TaskType::BEAT_LEVEL)});
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(log.Contains("the stored tasks are not a list"));
}

TEST_F(TaskListTest, TheListSurvivesARestartAndTheSaveAllLeavesItAloneUntilRead) {
    // A needs 3 and gets two deaths before the restart and one after it, so it is done only if the
    // first two were kept.
    const std::vector<const TaskSo*> queue = {Template("A", TaskType::GET_DEATH, true, Growth{.baseRequirement = 3}),
                                              Template("B", TaskType::BEAT_LEVEL)};
    StartTasks(queue);
    Raise(TaskType::GET_DEATH, 2);
    RunFor(0.1f);
    RelaunchGame();
    // The steps of StartTasks written out, so that a save of everything can fall between building
    // the tasks and the frame that loads the stored ones. Writing the still empty list at that
    // point would lose the progress.
    engine::GameObject* go = engine::CreateObject("TaskManager");
    tasks = go->AddComponent<TaskManager>();
    tasks->allTaskSos = queue;
    tasks->InitializeAllTaskObj();
    SaveManager::SaveAll();  // before the list has read the file
    EXPECT_EQ(Stored().size(), 2u) << "the stored list is still the truth";
    Frame();
    // The first start gave B, A; loading reversed it.
    ASSERT_EQ(CurrentIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(tasks->currentTaskObjs[0]->taskAmountProgress, 2);
    Raise(TaskType::GET_DEATH);
    EXPECT_TRUE(tasks->currentTaskObjs[0]->taskCompleted);
}

// The product of claims and addition is the part that can leave its type. The result must be the
// cap even when the sum does not fit, and GetTaskRequirement and GetTaskReward also write it into
// the task.
TEST_F(TaskListTest, TermsAreWorkedOutWideAndCappedSoManyClaimsNeverWrap) {
    constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int32_t claims;
        std::int32_t base, addition, cap;
        std::int64_t baseReward, rewardAddition, rewardCap;
        Offer expected;
    };
    // In the third case the requirement would be about 2 * 10^15, far above 32 bits, and the
    // reward product exceeds 64 bits; both end at their caps. In the last one the caps of 900 and
    // 5000 lie below the bases and still win.
    const Case cases[] = {
        {0, 5, 5, 20, 10, 10, 25, {5, 10}},
        {2, 5, 5, 20, 10, 10, 25, {15, 25}},
        {2'000'000'000, 1, 1'000'000, kMax32, 1, kMax64 / 2, kMax64 - 1, {kMax32, kMax64 - 1}},
        {kMax32, kMax32, kMax32, 900, kMax64, kMax64, 5000, {900, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claims);
        // Mind the order of the arguments: the reward goes base, addition, cap, but the
        // requirement goes base, cap, addition.
        TaskObj task("t", "t", "", {}, TaskType::GET_DEATH, true, CurrencyType::GEM, c.baseReward, c.rewardAddition,
                     c.rewardCap, c.base, c.cap, c.addition);
        task.taskCompletedAmount = c.claims;
        EXPECT_EQ(TaskManager::GetTaskRequirement(task), c.expected.requirement);
        EXPECT_EQ(TaskManager::GetTaskReward(task), c.expected.reward);
        EXPECT_EQ(task.currentTaskAmountRequirement, c.expected.requirement);
        EXPECT_EQ(task.currentRewardAmount, c.expected.reward);
    }
}

// Three sources of a description are compared: one found in the tables, one whose key is missing
// there so that the template's own text is used, and one with an unclosed brace.
TEST_F(TaskListTest, ARowShowsItsTaskWithTheRequirementInItsDescriptionAndDoneInGreen) {
    TaskSo* fromTables = const_cast<TaskSo*>(Template("task_get_death", TaskType::GET_DEATH, true,
                                                      Growth{.baseReward = 1500, .rewardMax = 5000, .baseRequirement = 2}));
    fromTables->descLoc = {"Records", "task_get_death.desc"};
    // The maximum is raised along with the base, since the default of 100 would cap the
    // requirement and the thousands separator would not show.
    TaskSo* missing = const_cast<TaskSo*>(Template("m", TaskType::BEAT_LEVEL, true, Growth{.baseRequirement = 12000, .requirementMax = 20000}));
    missing->descLoc = {"Records", "no_such.desc"};
    TaskSo* braces = const_cast<TaskSo*>(Template("b", TaskType::BEAT_BOSS, true, Growth{.baseRequirement = 4}));
    braces->taskDesc = "Kalahkan {0.reqString} boss {1";
    // Queued backwards, so that after each goes to the front the table task is on row 1, the
    // missing one on row 2 and the braces on row 3.
    StartTasks({braces, missing, fromTables});
    engine::GameObject* panel = BuildPanel(3);
    panel->SetActive(true);

    EXPECT_EQ(TextUnder(panel, "Desc1"), "Die <color=yellow>2</color> times");
    EXPECT_EQ(TextUnder(panel, "Reward1"), "1,500 <sprite name=MONEY>");
    EXPECT_EQ(TextUnder(panel, "Progress1"), "0/2");
    EXPECT_EQ(TextUnder(panel, "Desc2"), "Lakukan <color=yellow>12,000</color> kali");
    EXPECT_TRUE(log.Contains("task \"m\" has no description in the tables"));
    EXPECT_EQ(TextUnder(panel, "Desc3"), "Kalahkan <color=yellow>4</color> boss {1") << "bad braces as written";
    EXPECT_FALSE(Shown(panel, "Done1"));

    Raise(TaskType::GET_DEATH, 2);
    // Off and on again makes the rows draw with the new count.
    panel->SetActive(false);
    panel->SetActive(true);
    game::TaskObjUI* row = Row(panel, 1);
    EXPECT_EQ(row->barSlider->color, (engine::Vec4{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(row->rewardText->GetComponent<engine::TextColor>()->color, (engine::Vec4{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Shown(panel, "Done1"));
    EXPECT_EQ(TextUnder(panel, "Progress1"), "2/2");
    EXPECT_EQ(Row(panel, 2)->barSlider->color, (engine::Vec4{0.5f, 0.5f, 0.5f, 1.0f})) << "the stored colour";
}

// A requirement of nothing or less is met by any progress: the bar is full, where the plain
// fraction would be infinite, not a number, or below nothing.
TEST_F(TaskListTest, ARowsBarIsFullForARequirementOfNothingOrLess) {
    struct Case {
        const char* what;
        std::int32_t requirement;
        int progress;
        float bar;
    };
    // A plain fraction would give 0/0 or 3/0 for a requirement of 0 and a value of zero or below
    // for the negative ones. The first case is the ordinary one, 2/4 = 0.5.
    const Case cases[] = {
        {"half of 4 done", 4, 2, 0.5f},
        {"nothing needed, nothing done", 0, 0, 1.0f},
        {"nothing needed, some done", 0, 3, 1.0f},
        {"less than nothing needed, nothing done", -5, 0, 1.0f},
        {"less than nothing needed, some done", -5, 2, 1.0f},
        {"the smallest requirement", std::numeric_limits<std::int32_t>::min(), 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteKey(SaveManager::TASK_PROGRESS);
        StartTasks({Template("A", TaskType::GET_DEATH, true,
                             Growth{.baseRequirement = c.requirement, .requirementAddition = 0})});
        // Makes sure the odd requirement reaches the row as given; had the list raised it to 1,
        // the bar would be tested against something else.
        ASSERT_EQ(tasks->currentTaskObjs.front()->currentTaskAmountRequirement, c.requirement);
        Raise(TaskType::GET_DEATH, c.progress);
        engine::GameObject* panel = BuildPanel(1);
        panel->SetActive(true);
        // An exact comparison is fine here because 0.5 and 1 have exact float values.
        EXPECT_EQ(Row(panel, 1)->sliderProgression->value(), c.bar);

        engine::DestroyImmediate(&tasks->gameObject());
        engine::DestroyImmediate(panel);
    }
}

// The redraw after a claim has two routes, through the front page when there is one and straight
// to the rows on screen when there is none. Both must show the same new offer.
TEST_F(TaskListTest, AClaimPaysOnceSavesAndRedrawsTheFrontPageOrTheRowsOnScreen) {
    const std::vector<const TaskSo*> queue = {
        Template("A", TaskType::GET_DEATH, true, Growth{.baseReward = 40, .baseRequirement = 1}, CurrencyType::GEM),
        Template("B", TaskType::BEAT_LEVEL), Template("C", TaskType::BEAT_BOSS)};
    for (const bool withFrontPage : {true, false}) {
        SCOPED_TRACE(withFrontPage ? "front page" : "no front page");
        store().DeleteKey(SaveManager::TASK_PROGRESS);
        StartTasks(queue);
        engine::GameObject* panel = BuildPanel(3);
        FakeFrontPage* page = nullptr;
        if (withFrontPage) {
            page = engine::CreateObject("FrontPage")->AddComponent<FakeFrontPage>();
            page->panel = panel;
        }
        panel->SetActive(true);
        Frame();
        // Taken anew in each round, because the gems paid in the first round are still there in
        // the second.
        const std::int64_t gems = gm->gem;
        Raise(TaskType::GET_DEATH);
        ASSERT_EQ(TextUnder(panel, "Desc3"), "Lakukan <color=yellow>1</color> kali");

        ASSERT_TRUE(Claim(panel, 3));
        EXPECT_EQ(gm->gem, gems + 40);
        EXPECT_EQ(store().Load<std::int64_t>(SaveManager::GEM, 0), gems + 40);
        // The freed slot took A again, one claim later: 1 + 1 needed now, 20 more paid.
        EXPECT_EQ(TextUnder(panel, "Desc3"), "Lakukan <color=yellow>2</color> kali");
        // The second offer pays 40 plus the default addition of 10.
        EXPECT_EQ(TextUnder(panel, "Reward3"), "50 <sprite name=GEM>");
        ASSERT_EQ(Stored().size(), 3u);
        EXPECT_EQ(Stored()[2].taskCompletedAmount, 1);
        if (page != nullptr) {
            EXPECT_EQ(page->badgeRedraws, 1);
            EXPECT_FALSE(page->badge);
        }
        // One death is counted and two are needed now, so the press meets an unfinished task and
        // gets the popup. This is what keeps a double press from being paid twice.
        ASSERT_TRUE(Claim(panel, 3));
        EXPECT_EQ(gm->gem, gems + 40) << "a second press pays nothing";
        EXPECT_TRUE(PopupShown());

        engine::DestroyImmediate(&tasks->gameObject());
        engine::DestroyImmediate(panel);
        if (page != nullptr) engine::DestroyImmediate(&page->gameObject());
    }
}

// A claim while the front page's task panel is hidden (the debug claim) or with no panel at
// all leaves the front page as it is: the rows on screen elsewhere draw anew, and a hidden
// panel shows the new task once it is opened.
TEST_F(TaskListTest, AClaimWithTheTaskPanelHiddenLeavesItHiddenAndRedrawsTheRowsOnScreen) {
    const std::vector<const TaskSo*> queue = {Template("A", TaskType::GET_DEATH), Template("B", TaskType::BEAT_LEVEL),
                                              Template("C", TaskType::BEAT_BOSS)};
    for (const bool withPanel : {true, false}) {
        SCOPED_TRACE(withPanel ? "panel hidden" : "no panel");
        store().DeleteKey(SaveManager::TASK_PROGRESS);
        StartTasks(queue);
        engine::GameObject* panel = BuildPanel(3);
        // In the second round the page exists but has no panel assigned, so the claim meets a
        // front page whose TaskViewUI is null.
        auto* page = engine::CreateObject("FrontPage")->AddComponent<FakeFrontPage>();
        if (withPanel) page->panel = panel;
        // A second panel that the front page does not know. It stands for rows shown elsewhere,
        // which have to follow the claim all the same.
        engine::GameObject* onScreen = BuildPanel(3);
        onScreen->SetActive(true);
        Frame();
        Raise(TaskType::GET_DEATH);
        ASSERT_EQ(CurrentIds()[2], "A");
        ASSERT_EQ(TextUnder(onScreen, "Desc3"), "Lakukan <color=yellow>1</color> kali");
        const std::int64_t money = gm->money;

        // Index 2 is A, the first in the queue and so the last slot. It pays the default base
        // reward of 10 and comes back needing 2 for 20.
        tasks->CollectRewardTaskDebug(2);
        EXPECT_EQ(gm->money, money + 10);
        EXPECT_EQ(page->badgeRedraws, 1);
        EXPECT_FALSE(panel->activeSelf()) << "the claim does not open the panel";
        EXPECT_EQ(TextUnder(onScreen, "Desc3"), "Lakukan <color=yellow>2</color> kali");
        EXPECT_EQ(TextUnder(onScreen, "Reward3"), "20 <sprite name=MONEY>");
        panel->SetActive(true);
        // Drawn from the list when it is opened, so it needs no notice of the claim that happened
        // while it was hidden.
        EXPECT_EQ(TextUnder(panel, "Desc3"), "Lakukan <color=yellow>2</color> kali");

        engine::DestroyImmediate(&tasks->gameObject());
        engine::DestroyImmediate(panel);
        engine::DestroyImmediate(onScreen);
        engine::DestroyImmediate(&page->gameObject());
    }
}

// Row 1 holds the unfinished B and row 2 holds A, so one press is refused and one pays, and only
// the second may leave an entry in the audio log.
TEST_F(TaskListTest, OnlyAClaimThatPaysSoundsItsClaimOnceOnTheSharedSource) {
    engine::GameObject* audioObject = engine::CreateObject("AudioManager");
    audioObject->AddComponent<game::AudioManager>()->audioSource =
        engine::CreateObject("SFX", audioObject)->AddComponent<engine::AudioSource>();
    StartTasks({Template("A", TaskType::GET_DEATH, true, Growth{.baseRequirement = 1}),
                Template("B", TaskType::BEAT_LEVEL)});
    engine::GameObject* panel = BuildPanel(2);
    for (int n = 1; n <= 2; ++n) Row(panel, n)->collectRewardSfx = engine::AudioClips::Define("TaskClaim", 1.0f);
    panel->SetActive(true);
    Frame();
    ASSERT_EQ(CurrentIds(), (std::vector<std::string>{"B", "A"})) << "each to the front";

    ASSERT_TRUE(Claim(panel, 1));
    EXPECT_TRUE(PopupShown()) << "not done yet";
    EXPECT_EQ(engine::AudioLog::Current().Count("TaskClaim"), 0);

    Raise(TaskType::GET_DEATH);
    ASSERT_TRUE(Claim(panel, 2));
    const std::vector<engine::AudioLogEntry> played = engine::AudioLog::Current().Entries();
    ASSERT_EQ(engine::AudioLog::Current().Count("TaskClaim"), 1);
    // The entry names the audio manager's source and not one on the row, so the sound does not
    // depend on a row that the claim redraws or empties.
    EXPECT_EQ(played.back().source, "SFX");
}

// A row drawn before a claim still holds the claimed task until it is redrawn; this one is
// offered once, so it does not come back into the list.
TEST_F(TaskListTest, AClaimOfATaskThatIsNotCurrentPaysNothingAndLeavesTheListAlone) {
    // One claim takes the requirement from 1 to its cap of 2, so A is gone for good and D, the
    // next in the queue, takes its slot.
    const Growth once{.baseReward = 40, .baseRequirement = 1, .requirementMax = 2, .requirementAddition = 1};
    StartTasks({Template("A", TaskType::GET_DEATH, false, once), Template("B", TaskType::BEAT_LEVEL),
                Template("C", TaskType::BEAT_BOSS), Template("D", TaskType::GET_CHECKPOINT)});
    Raise(TaskType::GET_DEATH);
    // Keeps the task alive after the list has dropped it, as a row that is not yet redrawn would.
    TaskManager::Task claimed;
    for (const TaskManager::Task& task : tasks->currentTaskObjs)
        if (task->taskId == "A") claimed = task;
    ASSERT_TRUE(claimed && claimed->taskCompleted);
    ASSERT_TRUE(tasks->CollectRewardTask(claimed));
    ASSERT_EQ(CurrentIds(), (std::vector<std::string>{"C", "B", "D"}));
    const std::int64_t money = gm->money;
    const std::vector<std::string> ids = CurrentIds();
    const std::vector<TaskObj> stored = Stored();

    struct Case {
        const char* what;
        TaskManager::Task task;
    };
    // The copy has the id of a current task but is another object. It must be refused as well, so
    // a claim goes by the object itself and not by its id.
    const Case cases[] = {
        {"the task just claimed", claimed},
        {"a done copy of a current task", std::make_shared<TaskObj>(*tasks->currentTaskObjs.front())},
        {"no task", nullptr},
    };
    // Marked done so that the refusal cannot come from the task being unfinished.
    cases[1].task->taskCompleted = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the expected count is 1 and not a running total.
        log.Clear();
        EXPECT_FALSE(tasks->CollectRewardTask(c.task));
        EXPECT_EQ(log.Count("a claim of a task that is not current is ignored"), 1);
        EXPECT_EQ(gm->money, money);
        EXPECT_EQ(CurrentIds(), ids);
        ASSERT_EQ(Stored().size(), stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(Stored()[i].taskCompletedAmount, stored[i].taskCompletedAmount);
    }
}

// One task on three rows: row 1 is filled and the others start empty. The claim then empties row 1
// too, and a new task must bring its contents back.
TEST_F(TaskListTest, RowsWithoutATaskHideTheirContentsAndShowThemWhenOneComes) {
    StartTasks({Template("A", TaskType::GET_DEATH, false, Growth{.baseRequirement = 1, .requirementMax = 2})});
    engine::GameObject* panel = BuildPanel(3);
    panel->SetActive(true);
    Frame();
    EXPECT_TRUE(Shown(panel, "Desc1"));
    EXPECT_FALSE(Shown(panel, "Desc2"));
    // False here means that no button was shown to press, unlike a press that is refused with a
    // popup.
    EXPECT_FALSE(Claim(panel, 3)) << "nothing to press on an empty row";

    Raise(TaskType::GET_DEATH);
    ASSERT_TRUE(Claim(panel, 1));
    EXPECT_TRUE(tasks->currentTaskObjs.empty());
    EXPECT_FALSE(Shown(panel, "Claim1")) << "the claimed task left its row";
    EXPECT_EQ(gm->money, 110);

    // Added straight to the pool of tasks, past the templates. Its requirement and cap are both 1,
    // which would rule it out at once if it did not loop.
    tasks->allTaskObjs.push_back(std::make_shared<TaskObj>("Z", "Z", "Baru {0.reqString}", game::LocText{},
                                                           TaskType::BEAT_LEVEL, true, CurrencyType::MONEY, 5, 0, 5,
                                                           1, 1, 0));
    tasks->InitializeTask(0);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(TextUnder(panel, "Desc1"), "Baru <color=yellow>1</color>");
}

// Here the real InventoryManager is the front page in place of the fake one, so the badge icon and
// the panel are driven by its own code.
TEST_F(TaskListTest, TheFrontPagesBadgeShowsADoneTaskAndAClaimRedrawsTheBadgeAndThePanel) {
    StartTasks({Template("A", TaskType::GET_DEATH), Template("B", TaskType::BEAT_LEVEL), Template("C", TaskType::BEAT_BOSS)});
    Raise(TaskType::GET_DEATH);
    engine::GameObject* panel = BuildPanel(3);
    // Kept off until the badge and the panel are assigned, so the page has its references when it
    // is switched on.
    engine::GameObject* menu = Hidden("Menu");
    auto* page = menu->AddComponent<game::InventoryManager>();
    engine::GameObject* badge = engine::CreateObject("TaskBadge", menu);
    badge->SetActive(false);
    page->taskExcIcon = badge;
    page->taskViewUI = panel;
    menu->SetActive(true);
    panel->SetActive(true);
    Frame();
    EXPECT_TRUE(badge->activeSelf()) << "A is done";

    ASSERT_TRUE(Claim(panel, 3));
    // A is back with 1 counted of the 2 it now needs, and B and C have nothing counted, so no done
    // task is left to announce.
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(TextUnder(panel, "Desc3"), "Lakukan <color=yellow>2</color> kali") << "the panel drew anew";
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
