#pragma once
// The hand-over between the game thread, which mixes each frame, and the sound card's callback
// thread: a bounded ring of stereo frames behind one short mutex (each side only copies floats
// while holding it).
//
// The reader waits until `prebuffer` frames are queued before it starts playing, and again after
// it ran dry (it is given silence meanwhile), so uneven game frames do not stutter. When the writer
// gets more than `capacity` frames ahead, the oldest ones are dropped to keep the delay bounded.

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class sample_queue {
public:
    sample_queue(std::size_t capacity_frames, std::size_t prebuffer_frames);

    /// Game thread: appends `frames` stereo frames.
    void push(const float* stereo, std::size_t frames);
    /// Sound thread: fills `frames` stereo frames, with silence for whatever is not available.
    void pull(float* stereo, std::size_t frames);

    std::size_t queued_frames() const;
    /// Times the reader ran dry after it had started.
    std::size_t underruns() const;
    std::size_t dropped_frames() const;

private:
    mutable std::mutex mutex_;
    std::vector<float> ring_;  // 2 floats per frame
    std::size_t capacity_, prebuffer_;
    std::size_t read_ = 0;     // frame index of the oldest queued frame
    std::size_t count_ = 0;    // queued frames
    bool filling_ = true;
    std::size_t underruns_ = 0, dropped_ = 0;
};

}  // namespace engine
