#pragma once
// The checkpoint store that the skip reward moves on by one step (an obstacle course's store on
// the object "SaveController" implements it). The hub reads it when the reward is granted.

#include <cstdint>

class LevelSkipStore {
public:
    virtual ~LevelSkipStore() = default;
    /// The number of the checkpoint reached last.
    virtual std::int32_t SkipFromStep() const = 0;
    /// The level key of the level's stored progress.
    virtual std::int32_t SkipLevelKey() const = 0;
};
