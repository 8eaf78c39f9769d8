#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace tirvo {

// One event of the media library, as its threads report it.
struct PlayerEvent {
    // End: the media played to its end; Error: it cannot be played.
    enum class Kind { Opening, Length, Time, Position, End, Error };
    Kind kind = Kind::Opening;
    // Length and Time: milliseconds; Position: 0.0 to 1.0.
    double value = 0;
    // The media the event belongs to; every new media gets a new one.
    std::uint64_t generation = 0;
};

// Carries events from the media library's threads to the user-interface thread. Pushing
// takes only a short lock, so the library's threads never wait for the user interface.
class PlayerEventQueue {
public:
    // Any thread. Tags the event with the current generation; true when the queue was
    // empty, so that one wake-up serves a whole run of events.
    bool push(PlayerEvent::Kind kind, double value);
    // A new media begins: events of earlier ones are dropped from now on.
    std::uint64_t newGeneration();
    std::uint64_t generation() const;
    // Takes every queued event of the current generation. In a run of time and position
    // events only the last of each kind is kept, since only the latest matters.
    std::vector<PlayerEvent> drain();
    // Forgets queued time and position events, which a seek has made stale.
    void dropTimes();
    void clear();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<PlayerEvent> events_;
    std::uint64_t generation_ = 0;
};

}  // namespace tirvo
