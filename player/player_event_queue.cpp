/*
 * Library threads append events under the mutex, each tagged with the current generation. drain
 * swaps the whole list out under the lock, then works without it: it skips events of older
 * generations and shrinks each unbroken run of time and position events to its last time and last
 * position.
 */
#include "player/player_event_queue.h"

#include <utility>

namespace tirvo {

namespace {

bool isTimeLike(PlayerEvent::Kind kind) {
    return kind == PlayerEvent::Kind::Time || kind == PlayerEvent::Kind::Position;
}

// Keeps the last time and the last position of a run, in the order they came last.
void appendRun(std::vector<PlayerEvent>& out, const std::vector<PlayerEvent>& run) {
    const PlayerEvent* lastTime = nullptr;
    const PlayerEvent* lastPosition = nullptr;
    for (const PlayerEvent& event : run) {
        (event.kind == PlayerEvent::Kind::Time ? lastTime : lastPosition) = &event;
    }
    // Both pointers point into run, so comparing them compares places in the run. With run T1 P1
    // T2 the result is P1, then T2.
    if (lastTime != nullptr && lastPosition != nullptr && lastPosition < lastTime) {
        std::swap(lastTime, lastPosition);
    }
    for (const PlayerEvent* event : {lastTime, lastPosition}) {
        if (event != nullptr) {
            out.push_back(*event);
        }
    }
}

}  // namespace

bool PlayerEventQueue::push(PlayerEvent::Kind kind, double value) {
    std::lock_guard lock(mutex_);
    const bool wasEmpty = events_.empty();
    events_.push_back({kind, value, generation_});
    return wasEmpty;
}

std::uint64_t PlayerEventQueue::newGeneration() {
    std::lock_guard lock(mutex_);
    return ++generation_;
}

std::uint64_t PlayerEventQueue::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

std::vector<PlayerEvent> PlayerEventQueue::drain() {
    std::vector<PlayerEvent> taken;
    std::uint64_t current = 0;
    {
        // Only the swap is done under the lock, so pushers on libvlc's threads wait for nothing
        // longer than that.
        std::lock_guard lock(mutex_);
        taken.swap(events_);
        current = generation_;
    }
    std::vector<PlayerEvent> out;
    std::vector<PlayerEvent> run;
    for (const PlayerEvent& event : taken) {
        if (event.generation != current) {
            continue;
        }
        if (isTimeLike(event.kind)) {
            run.push_back(event);
            continue;
        }
        // A non-time event closes the run, and the run's survivors go out before it, so their
        // order against Opening, Length, End and Error is kept.
        appendRun(out, run);
        run.clear();
        out.push_back(event);
    }
    // Flushes a run that reaches the end of the taken events.
    appendRun(out, run);
    return out;
}

void PlayerEventQueue::dropTimes() {
    std::lock_guard lock(mutex_);
    std::erase_if(events_, [](const PlayerEvent& event) { return isTimeLike(event.kind); });
}

void PlayerEventQueue::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

bool PlayerEventQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

}  // namespace tirvo
