#pragma once
// The C library's allocator, set up for the game once, first thing in the process.
//
// glibc maps a large block on its own and unmaps it when freed, but raises that threshold to
// the size of every such block freed, up to 32 MB: after the sound bank's and the level build's
// passing buffers, blocks of a few MB came from the heap, and their memory stayed resident
// there once freed. A fixed threshold keeps every block from `kMmapThreshold` up mapped on its
// own, so what the start and a scene switch free goes back to the system. Elsewhere than glibc
// this does nothing.

#include <cstddef>

namespace app {

inline constexpr std::size_t kMmapThreshold = 128 * 1024;
/// The window loop hands freed memory back every this many frames (a second at the game's rate).
inline constexpr long kReleaseEveryFrames = 30;

void tune_allocator();

/// Gives the pages of every freed block back to the system. glibc keeps freed memory for later
/// blocks, and a frame's passing ones (the GL driver's, mostly) come from anywhere in it, so
/// over a few frames all of it is resident again; once a second holds that to what a second
/// touches. It takes well under a millisecond. Elsewhere than glibc this does nothing.
void release_freed_memory();

}  // namespace app
