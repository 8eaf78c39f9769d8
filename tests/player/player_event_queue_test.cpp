/*
 * Tests the queue that carries player events from other threads to the draining thread. push
 * returns whether the queue was empty before, so a pusher asks for one wake-up per batch, and
 * drain takes everything queued at once. newGeneration starts a new media and discards what was
 * pushed before it. Runs of Time and Position keep only their last values, and dropTimes removes
 * queued Time and Position events but keeps the rest.
 */
#include "player/player_event_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tirvo {
namespace {

using Kind = PlayerEvent::Kind;

// Keeps only the kinds, so a whole drained sequence compares in one expectation.
std::vector<Kind> kinds(const std::vector<PlayerEvent>& events) {
    std::vector<Kind> out;
    for (const PlayerEvent& event : events) {
        out.push_back(event.kind);
    }
    return out;
}

TEST(PlayerEventQueue, OnlyThePushOntoAnEmptyQueueAsksForAWakeUp) {
    PlayerEventQueue queue;
    EXPECT_TRUE(queue.push(Kind::Opening, 0));
    // The queue already holds Opening, so this push asks for no wake-up.
    EXPECT_FALSE(queue.push(Kind::Length, 3000));
    EXPECT_EQ(queue.drain().size(), 2u);
    EXPECT_TRUE(queue.empty());
    // Emptied by the drain, the queue asks again at the next push.
    EXPECT_TRUE(queue.push(Kind::Time, 10));
}

TEST(PlayerEventQueue, DropsTheEventsOfEarlierMedia) {
    PlayerEventQueue queue;
    queue.push(Kind::Opening, 0);
    queue.push(Kind::Length, 3000);
    // Opening and Length of the earlier media are discarded; the Length pushed after carries the
    // new generation number.
    const auto generation = queue.newGeneration();
    queue.push(Kind::Length, 1000);
    const auto events = queue.drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, 1000);
    EXPECT_EQ(events[0].generation, generation);
    EXPECT_TRUE(queue.empty());
}

TEST(PlayerEventQueue, KeepsOnlyTheLastTimeAndPositionOfARun) {
    PlayerEventQueue queue;
    queue.push(Kind::Opening, 0);
    // The run Time 100, Position 0.1, Time 200, Position 0.2 becomes Time 200 then Position 0.2;
    // Length breaks the run, so Position 0.3 and Time 300 after it stand on their own.
    queue.push(Kind::Time, 100);
    queue.push(Kind::Position, 0.1);
    queue.push(Kind::Time, 200);
    queue.push(Kind::Position, 0.2);
    queue.push(Kind::Length, 3000);
    queue.push(Kind::Position, 0.3);
    queue.push(Kind::Time, 300);
    const auto events = queue.drain();
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Opening, Kind::Time, Kind::Position,
                                                Kind::Length, Kind::Position, Kind::Time}));
    EXPECT_EQ(events[1].value, 200);
    EXPECT_EQ(events[2].value, 0.2);
    EXPECT_EQ(events[4].value, 0.3);
    EXPECT_EQ(events[5].value, 300);
}

TEST(PlayerEventQueue, ASeekForgetsQueuedTimesOnly) {
    PlayerEventQueue queue;
    queue.push(Kind::Time, 100);
    queue.push(Kind::Length, 3000);
    queue.push(Kind::Position, 0.1);
    // Position 0.1 goes with Time 100; only Length stays.
    queue.dropTimes();
    EXPECT_EQ(kinds(queue.drain()), std::vector<Kind>{Kind::Length});
}

TEST(PlayerEventQueue, TakesPushesFromOtherThreads) {
    PlayerEventQueue queue;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&queue] {
            for (int i = 0; i < 1000; ++i) {
                queue.push(Kind::Length, i);
            }
        });
    }
    std::size_t drained = 0;
    // Draining while the four threads push checks that nothing is lost or doubled between pushes
    // and drains; the drain after the joins takes the rest, 4 × 1000 in all.
    for (int i = 0; i < 100; ++i) {
        drained += queue.drain().size();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    drained += queue.drain().size();
    EXPECT_EQ(drained, 4000u);
}

}  // namespace
}  // namespace tirvo
