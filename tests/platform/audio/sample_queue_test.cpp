// The hand-over to the sound card's thread.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/sample_queue.h"

namespace {

// n stereo frames whose left and right samples are first, first + 1, ...
std::vector<float> frames(std::size_t n, float first) {
    std::vector<float> s(2 * n);
    // frames(3, 1) gives 1, 1, 2, 2, 3, 3. Both halves of a frame are equal, so a read that starts
    // half a frame off shows up as unequal pairs.
    for (std::size_t i = 0; i < n; ++i) s[2 * i] = s[2 * i + 1] = first + static_cast<float>(i);
    return s;
}

std::vector<float> pull(engine::sample_queue& q, std::size_t n) {
    // The filler is neither silence nor a frame value used here, so a sample that pull leaves
    // unwritten fails the comparison.
    std::vector<float> out(2 * n, -99.0f);
    q.pull(out.data(), n);
    return out;
}

TEST(SampleQueue, WaitsForThePrebufferThenPlaysInOrderAcrossTheWrap) {
    engine::sample_queue q(8, 4);
    q.push(frames(3, 1).data(), 3);
    EXPECT_EQ(pull(q, 2), std::vector<float>(4, 0.0f));  // still filling
    EXPECT_EQ(q.queued_frames(), 3u);
    q.push(frames(3, 4).data(), 3);
    EXPECT_EQ(pull(q, 4), frames(4, 1));
    // Frames 5 and 6 are still queued, so five more make seven of eight and nothing is dropped.
    q.push(frames(5, 7).data(), 5);  // wraps around the end of the ring
    EXPECT_EQ(pull(q, 7), frames(7, 5));
    EXPECT_EQ(q.underruns(), 0u);
}

TEST(SampleQueue, RunningDryGivesSilenceAndRefills) {
    engine::sample_queue q(8, 2);
    q.push(frames(3, 1).data(), 3);
    // Three frames answer a request for four: the rest is silence, and the shortfall counts as one
    // underrun.
    auto out = pull(q, 4);
    EXPECT_EQ(out, (std::vector<float>{1, 1, 2, 2, 3, 3, 0, 0}));
    EXPECT_EQ(q.underruns(), 1u);
    q.push(frames(1, 9).data(), 1);
    EXPECT_EQ(pull(q, 1), std::vector<float>(2, 0.0f));  // below the prebuffer again
}

TEST(SampleQueue, AWriterTooFarAheadDropsTheOldest) {
    engine::sample_queue q(4, 1);
    q.push(frames(3, 1).data(), 3);
    // Six frames for a ring of four: 1 and 2 are lost, 3 to 6 remain.
    q.push(frames(3, 4).data(), 3);
    EXPECT_EQ(q.dropped_frames(), 2u);
    EXPECT_EQ(pull(q, 4), frames(4, 3));
    q.push(frames(10, 20).data(), 10);  // more than the whole ring
    EXPECT_EQ(pull(q, 4), frames(4, 26));
}

TEST(SampleQueue, AReaderThreadSeesEveryFrameInOrder) {
    engine::sample_queue q(4096, 256);
    constexpr std::size_t total = 50000;
    std::vector<float> got;
    std::atomic<bool> done{false};
    // Until the join, got belongs to the reader alone; the test body watches done and the queue's
    // own count instead.
    std::thread reader([&] {
        std::vector<float> block(2 * 128);
        while (got.size() < 2 * total) {
            q.pull(block.data(), 128);
            // Real frames count from 1, so a zero can only be silence and is skipped.
            for (std::size_t i = 0; i < block.size(); i += 2)
                if (block[i] != 0) got.insert(got.end(), {block[i], block[i + 1]});
            std::this_thread::yield();
        }
        done = true;
    });
    for (std::size_t sent = 0; sent < total; sent += 100) {
        // The wait below lets the queue fall to 2048 frames before the next 100, so the ring of
        // 4096 never overflows.
        q.push(frames(100, static_cast<float>(sent + 1)).data(), 100);
        while (q.queued_frames() > 2048) std::this_thread::yield();
    }
    const std::vector<float> silence(2 * 512, 0.0f);  // lets a refilling reader start again
    // Without padding, a tail shorter than the prebuffer of 256 could stay queued and the reader
    // would never finish.
    while (!done) {
        if (q.queued_frames() < 512) q.push(silence.data(), 512);
        std::this_thread::yield();
    }
    reader.join();
    EXPECT_EQ(q.dropped_frames(), 0u);
    EXPECT_EQ(got, frames(total, 1));
}

}  // namespace
