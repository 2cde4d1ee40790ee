/*
 * Tests the timer that gives back one life every five minutes up to six, with its state kept in
 * stored keys. The keys are written first, then timerfn starts the timer as a launch does, livesfn
 * spends a life, and pass moves the wall clock and the engine together. Time in the background
 * counts only after listenForSuspendResume, and is imitated by moving the device's clock alone
 * between suspend and resume. A life that is spent falls due 300 seconds later, but after catching
 * up the next one is due on a multiple of five minutes of the wall clock.
 */
#include "support/documents.h"
#include "support/fake_device.h"

#include "shell/lives_timer.h"
#include "shell/store.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

using namespace std::chrono_literals;

// The timer on its own, on a clock that the test moves: the wall clock and the engine's time pass together.
struct Phone {
    // The order matters: the store needs the directory's path, and the timer is built from engine,
    // store and device. Destruction runs backwards, so the timer goes before what it was built
    // from.
    testing_support::Documents documents;
    shell::Store store{documents.path()};
    testing_support::FakeDevice device;
    engine::Engine engine{{640, 960}};
    shell::LivesTimer timer{engine, store, device};

    std::int64_t now() const { return device.wallClock(); }
    // The wall clock moves first, so anything that runs inside advance sees the time at the end of
    // the step, even in a long one.
    void pass(std::chrono::microseconds time) {
        device.clock += time;
        engine.advance(time);
    }
    // Writes the file directly, so a test can plant any text, including damaged values. Truncating
    // keeps the tail of a longer old value from surviving.
    void put(const std::string& key, const std::string& value) {
        std::ofstream(documents.path() / key, std::ios::binary | std::ios::trunc) << value;
    }
    void put(const std::string& key, std::int64_t value) { put(key, std::to_string(value)); }
    std::string stored(const std::string& key) const { return store.top1().getFile(key); }
    // Neither part is padded, so four minutes and one second read "4:1".
    std::string countdown() const { return stored("minutes.txt") + ":" + stored("seconds.txt"); }
    // The resting state at six lives: each clock key holds "0" and the ticking has stopped.
    void expectFull() {
        EXPECT_EQ(stored("lives.txt"), "6");
        for (const char* key : {"currenttime.txt", "nexttime.txt", "minutes.txt", "seconds.txt"})
            EXPECT_EQ(stored(key), "0") << key;
        EXPECT_FALSE(timer.ticking());
    }
};

// Gives each test its own phone with the members in direct reach. Tests that loop over cases use
// Phone itself, to begin each case afresh.
struct Lives : testing::Test, Phone {};

TEST(LifeArithmetic, TheNextLifeAfterCatchingUpIsDueOnTheNextMultipleOfFiveMinutes) {
    EXPECT_EQ(shell::nextDueAfter(1'800'000'001), 1'800'000'300);
    EXPECT_EQ(shell::nextDueAfter(1'800'000'000), 1'800'000'300);  // a multiple itself gives the one after
    EXPECT_EQ(shell::nextDueAfter(1'800'000'299), 1'800'000'300);
    // Only whole periods count: 299 seconds give none, 300 give one, and 1000 give three with 100
    // left over.
    EXPECT_EQ(shell::periodsPast(1'000 + 299, 1'000), 0);
    EXPECT_EQ(shell::periodsPast(1'000 + 300, 1'000), 1);
    EXPECT_EQ(shell::periodsPast(1'000 + 1'000, 1'000), 3);
}

TEST_F(Lives, AtFullLivesNothingTicksAndTheClockKeysHoldZero) {
    put("lives.txt", 6);
    // A due time left over from earlier has no meaning at full lives and has to be cleared to
    // zero.
    put("nexttime.txt", now() + 50);
    timer.timerfn();
    pass(5s);
    expectFull();
}

TEST_F(Lives, ASpentLifeComesBackAfterFiveMinutesOfTicks) {
    put("lives.txt", 6);
    timer.timerfn();
    const auto spentAt = now();
    timer.livesfn();
    EXPECT_EQ(stored("lives.txt"), "5");
    // Spending counts 300 seconds from the moment itself, with no rounding to a multiple of five
    // minutes.
    EXPECT_EQ(stored("nexttime.txt"), std::to_string(spentAt + 300));
    EXPECT_EQ(stored("currenttime.txt"), std::to_string(spentAt));
    EXPECT_EQ(countdown(), "0:0");  // the count is written by the first tick, not before
    pass(1s);
    EXPECT_EQ(countdown(), "4:59");
    pass(58s);
    // 59 seconds have passed and 241 are left. Two more leave 239, which is 3:59, so the minute
    // turns correctly.
    EXPECT_EQ(countdown(), "4:1");
    pass(2s);
    EXPECT_EQ(countdown(), "3:59");
    // Brings the total to 299 seconds, the last tick before the life is due.
    pass(238s);
    EXPECT_EQ(countdown(), "0:1");
    EXPECT_EQ(stored("lives.txt"), "5");
    pass(1s);
    expectFull();
}

TEST_F(Lives, EachLifeSpentRestartsTheCountdownAndTheLastLifeIsDueFiveMinutesAfterIt) {
    put("lives.txt", 6);
    timer.livesfn();
    // 300 - 170 = 130 seconds, or 2:10. Spending another life now drops that progress and starts
    // again from the full five minutes.
    pass(170s);
    EXPECT_EQ(countdown(), "2:10");
    timer.livesfn();
    EXPECT_EQ(stored("lives.txt"), "4");
    EXPECT_EQ(countdown(), "0:0");
    pass(1s);
    EXPECT_EQ(countdown(), "4:59");
    // Together with the second before it, this makes 300 seconds since the second life was spent,
    // so just one life has come back.
    pass(299s);
    EXPECT_EQ(stored("lives.txt"), "5");
    pass(1s);
    EXPECT_EQ(countdown(), "4:59");  // the next life counts afresh from the wall clock
}

TEST_F(Lives, SpendingAtNoLivesChangesNothingAndTheCountdownGoesOn) {
    put("lives.txt", 1);
    timer.livesfn();
    pass(100s);
    // There is no life left to take. The due time must stay as well: 200 seconds remain, and a
    // restart would show 4:59 on the next tick.
    timer.livesfn();
    EXPECT_EQ(stored("lives.txt"), "0");
    EXPECT_EQ(countdown(), "3:20");
    pass(1s);
    EXPECT_EQ(countdown(), "3:19");
}

TEST(LivesAtLaunch, ALaunchGrantsTheLivesThatFellDueWhileClosed) {
    struct Case {
        std::int64_t dueIn;  // seconds from now; negative = past
        const char* livesAtOnce;
        const char* livesLater;
        bool counting;
        const char* firstTick;
    };
    for (const auto& [dueIn, livesAtOnce, livesLater, counting, firstTick] : {
             // timerfn grants the one life that was due, making three. The 1000 seconds since then
             // hold three whole periods, which follow within 40 ms and fill the count to six.
             Case{-1000, "3", "6", false, "0:0"},
             Case{-100, "3", "3", true, nullptr},
             Case{0, "3", "3", true, nullptr},
             Case{120, "2", "2", true, "1:59"},
         }) {
        SCOPED_TRACE(dueIn);
        Phone phone;
        auto now = [&] { return phone.now(); };
        auto stored = [&](const std::string& key) { return phone.stored(key); };
        phone.put("lives.txt", 2);
        phone.put("nexttime.txt", now() + dueIn);
        phone.timer.timerfn();
        EXPECT_EQ(stored("lives.txt"), livesAtOnce);
        phone.pass(40ms);
        EXPECT_EQ(stored("lives.txt"), livesLater);
        EXPECT_EQ(phone.timer.ticking(), counting);
        // After catching up, the next life is due on a multiple of five minutes, so the first
        // countdown depends on the clock. That is why these cases have no fixed text for it.
        if (counting && dueIn <= 0) {
            EXPECT_EQ(stored("nexttime.txt"), std::to_string(shell::nextDueAfter(now())));
        }
        if (firstTick) {
            // With the 40 ms above this completes one second, the time of the first tick: 120
            // seconds become 1:59.
            phone.pass(960ms);
            EXPECT_EQ(phone.countdown(), firstTick);
        }
    }
}

TEST(LivesAtLaunch, ALivesValueThatIsNotANumberCountsAsNoneAndTheNextGrantRepairsIt) {
    // Each counts as no lives, the negative number too: -3 is not raised to -2, and the grant
    // writes 1.
    for (const char* odd : {"", "lots", "-3"}) {
        SCOPED_TRACE(odd);
        Phone phone;
        phone.put("lives.txt", odd);
        phone.put("nexttime.txt", phone.now() + 2);
        phone.timer.timerfn();
        EXPECT_TRUE(phone.timer.ticking());
        phone.pass(2s);
        EXPECT_EQ(phone.stored("lives.txt"), "1");
    }
}

TEST_F(Lives, TimeInTheBackgroundCountsOnceTheSoundServiceIsLoaded) {
    put("lives.txt", 2);
    put("nexttime.txt", now() + 100);
    timer.timerfn();
    // Before the handler is installed a suspend and resume adjusts nothing.
    engine.suspend();
    // Only the wall clock moves, because the engine does not run while the app is in the
    // background.
    device.clock += 1000s;
    engine.resume();
    pass(20ms);
    EXPECT_EQ(stored("lives.txt"), "2");

    timer.listenForSuspendResume();
    timer.listenForSuspendResume();  // a second load installs nothing more
    // This key is the timer's own count of the time, and a resume must move it on by the length of
    // the absence.
    const auto clockBefore = std::stoll(stored("currenttime.txt"));
    engine.suspend();
    device.clock += 400s;
    engine.resume();
    EXPECT_EQ(stored("currenttime.txt"), std::to_string(clockBefore + 400));
    // The life was due after 100 seconds and 400 were added, so 300 have passed since: one life
    // for the due time and one for the full period after it. They arrive one after the other, and
    // the longer wait below shows that no third follows.
    pass(10ms);
    EXPECT_EQ(stored("lives.txt"), "3");
    pass(10ms);
    EXPECT_EQ(stored("lives.txt"), "4");
    pass(100ms);
    EXPECT_EQ(stored("lives.txt"), "4");
    EXPECT_EQ(stored("nexttime.txt"), std::to_string(shell::nextDueAfter(clockBefore + 400)));
    EXPECT_TRUE(timer.ticking());
}

TEST_F(Lives, AResumeWithoutASuspendAddsNoTime) {
    put("lives.txt", 4);
    timer.timerfn();
    timer.listenForSuspendResume();
    const std::string clock = stored("currenttime.txt");
    // Delivered without a suspend before it, so there is no start to measure an absence from, and
    // neither the clock nor the lives may change.
    engine.system().deliver(engine::SystemEvent::Resume);
    pass(20ms);
    EXPECT_EQ(stored("currenttime.txt"), clock);
    EXPECT_EQ(stored("lives.txt"), "4");
}

}  // namespace

namespace {

TEST(LivesFromDamagedKeys, NumbersAtTheEdgesOfWhatFitsNeitherOverflowNorStopTheTimer) {
    const std::string largest = std::to_string(std::numeric_limits<std::int64_t>::max());
    const std::string smallest = std::to_string(std::numeric_limits<std::int64_t>::min());
    struct Case {
        std::string lives, currenttime, nexttime;
    };
    // Each row puts a value at an edge of the 64-bit range, where plain arithmetic would leave it:
    // a present time minus the smallest due time, one life more than the largest count, or seconds
    // added to the largest clock.
    for (const auto& [lives, currenttime, nexttime] :
         {Case{"2", "0", smallest}, Case{largest, "0", "1"}, Case{"2", largest, largest}, Case{"3", smallest, "-5"}}) {
        Phone phone;
        phone.put("lives.txt", lives);
        phone.put("currenttime.txt", currenttime);
        phone.put("nexttime.txt", nexttime);
        phone.timer.timerfn();
        phone.timer.listenForSuspendResume();
        phone.engine.suspend();
        // A short absence, so that the resume also does its sum with the damaged keys in place.
        phone.device.clock += 10s;
        phone.engine.resume();
        phone.pass(301s);  // the sanitizers stop the test at the first overflow
        // Either outcome is sound: the lives are full, or the timer still runs. A timer that
        // stopped below six would never give another life.
        EXPECT_TRUE(phone.stored("lives.txt") == "6" || phone.timer.ticking()) << lives << " " << nexttime;
    }
}

}  // namespace
