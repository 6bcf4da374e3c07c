#pragma once
// What the finish screen reads of the level run: the run's provider registers itself with
// ServiceHook<LevelTreasureTally>; without one both counts read 0.
namespace game {

class LevelTreasureTally {
public:
    virtual ~LevelTreasureTally() = default;
    // This level's treasures banked so far, in this run and earlier ones.
    virtual int GetCurrentCollectedTreasure() const = 0;
    // The treasures placed in this level.
    virtual int TreasureAvailableThisLevel() const = 0;
};

}  // namespace game
