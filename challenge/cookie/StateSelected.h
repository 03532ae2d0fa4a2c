#pragma once
// The kind of a cookie piece, as the scene sets it.

#include <cstdint>

enum class StateSelected : std::int32_t {
    /// A neutral piece: a tap only plays the crunch sound.
    Default = 0,
    /// A tap counts towards the cookie and pushes the piece away.
    WinPuzzle = 1,
    /// A tap kills the player and pushes the piece away.
    LosePuzzle = 2,
};
