/*
 * The buffer keeps a read index and a fill count, and the write position is worked out from both.
 * push makes room by moving the read index past the oldest frames; pull takes frames from that
 * index and switches between filling and playing. The mutex guards all of this, so the getters
 * take it too.
 */
#include "platform/audio/sample_queue.h"

#include <algorithm>
#include <cstring>

namespace engine {

// At least one frame of capacity keeps the modulo steps from dividing by zero. A prebuffer above
// the capacity could never be reached, and playback would never start.
sample_queue::sample_queue(std::size_t capacity_frames, std::size_t prebuffer_frames)
    : ring_(2 * std::max<std::size_t>(capacity_frames, 1)),
      capacity_(std::max<std::size_t>(capacity_frames, 1)),
      prebuffer_(std::min(prebuffer_frames, std::max<std::size_t>(capacity_frames, 1))) {}

void sample_queue::push(const float* stereo, std::size_t frames) {
    std::lock_guard lock(mutex_);
    if (frames > capacity_) {  // only the newest part can fit
        dropped_ += frames - capacity_;
        stereo += 2 * (frames - capacity_);
        frames = capacity_;
    }
    // With capacity 10, 8 queued and 5 arriving, 3 old frames go and 10 are queued afterwards. The
    // drop cannot exceed count_, because frames is at most capacity_ here.
    if (count_ + frames > capacity_) {
        const std::size_t drop = count_ + frames - capacity_;
        read_ = (read_ + drop) % capacity_;
        count_ -= drop;
        dropped_ += drop;
    }
    std::size_t write = (read_ + count_) % capacity_;
    while (frames > 0) {
        const std::size_t run = std::min(frames, capacity_ - write);
        std::memcpy(&ring_[2 * write], stereo, run * 2 * sizeof(float));
        stereo += 2 * run;
        frames -= run;
        count_ += run;
        write = (write + run) % capacity_;
    }
}

void sample_queue::pull(float* stereo, std::size_t frames) {
    std::lock_guard lock(mutex_);
    // The test for a non-empty queue matters with a prebuffer of 0: without it, pulls from an
    // empty queue would count as underruns.
    if (filling_ && count_ >= prebuffer_ && count_ > 0) filling_ = false;
    std::size_t served = 0;
    if (!filling_) {
        while (served < frames && count_ > 0) {
            const std::size_t run = std::min({frames - served, count_, capacity_ - read_});
            std::memcpy(stereo + 2 * served, &ring_[2 * read_], run * 2 * sizeof(float));
            served += run;
            count_ -= run;
            read_ = (read_ + run) % capacity_;
        }
        if (served < frames) {
            filling_ = true;
            ++underruns_;
        }
    }
    std::memset(stereo + 2 * served, 0, (frames - served) * 2 * sizeof(float));
}

std::size_t sample_queue::queued_frames() const {
    std::lock_guard lock(mutex_);
    return count_;
}

std::size_t sample_queue::underruns() const {
    std::lock_guard lock(mutex_);
    return underruns_;
}

std::size_t sample_queue::dropped_frames() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

}  // namespace engine
