#include "lives_timer.h"

#include "number.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace shell {

using namespace std::chrono_literals;

std::int64_t nextDueAfter(std::int64_t clock) { return clock + (lifeSeconds - clock % lifeSeconds); }

std::int64_t periodsPast(std::int64_t clock, std::int64_t due) { return (clock - due) / lifeSeconds; }

LivesTimer::LivesTimer(engine::Engine& engine, const Store& store, engine::Device& device)
    : engine(engine), store(store), device(device) {}

// A lives value that is not a number, or below 0, counts as none: the countdown runs and a grant repairs it.
std::int64_t LivesTimer::lives() const { return countOf(store.top().getFile("lives.txt")); }

namespace {
// Epoch seconds a hundred thousand years out: any clock value beyond, or below 0, is as good as none, and
// keeping to this range keeps every sum of clock values far from overflowing.
constexpr std::int64_t latestClock = 3'000'000'000'000;

std::int64_t clockValue(std::string_view text) {
    const std::int64_t value = wholeNumber(text).value_or(0);
    return value < 0 || value > latestClock ? 0 : value;
}
}  // namespace

std::int64_t LivesTimer::clockKey(const char* key) const { return clockValue(store.top().getFile(key)); }

void LivesTimer::writeCount() const {
    store.updateFile("minutes.txt", minval);
    store.updateFile("seconds.txt", secval);
}

bool LivesTimer::ticking() const { return tmrlife && engine.timers().pending(*tmrlife); }

void LivesTimer::stopTick() {
    if (tmrlife) engine.timers().cancel(*tmrlife);
    tmrlife.reset();
}

void LivesTimer::zeroClock() {
    store.updateFile("currenttime.txt", 0);
    store.updateFile("nexttime.txt", 0);
    minval = secval = 0;
    writeCount();
}

void LivesTimer::addlifefn() {
    // Lives beyond the most a player can hold count as the most; a stored number too large to add to must not
    // overflow.
    std::int64_t granted = std::min<std::int64_t>(lives(), maxLives) + 1;
    if (granted >= maxLives) {
        granted = maxLives;
        for (const auto id : tmrcatchup) engine.timers().cancel(id);
        tmrcatchup.clear();
        stopTick();
        zeroClock();
    }
    store.updateFile("lives.txt", granted);
}

void LivesTimer::ticklifefn() {
    if (secval == 0 && minval > 0) {
        secval = 59;
        --minval;
        writeCount();
    } else if (secval > 0 || minval > 0) {
        --secval;
        writeCount();
    }
    currenttime = clockKey("currenttime.txt") + 1;
    store.updateFile("currenttime.txt", currenttime);
    if (currenttime == nexttime) {
        stopTick();
        addlifefn();
        store.updateFile("currenttime.txt", 0);
        store.updateFile("nexttime.txt", 0);
        // The next countdown starts again from the wall clock.
        timerfn();
    }
}

std::int64_t LivesTimer::catchUp(std::int64_t clock, std::int64_t due) {
    addlifefn();
    const std::int64_t further = periodsPast(clock, due);
    if (further >= 1) {
        std::printf("quobbly: granting %lld more lives\n", static_cast<long long>(further));
        tmrcatchup.push_back(engine.timers().after(
            life, 10ms, [this] { addlifefn(); }, static_cast<int>(further)));
    }
    return nextDueAfter(clock);
}

// The count to the due time; "minutes.txt" and "seconds.txt" keep their last values until the first tick.
void LivesTimer::countFrom(std::int64_t clock) {
    minval = (nexttime - clock) / 60;
    secval = (nexttime - clock) % 60;
    store.updateFile("currenttime.txt", clock);
    store.updateFile("nexttime.txt", nexttime);
    if (!ticking())
        tmrlife = engine.timers().after(
            life, 1000ms, [this] { ticklifefn(); }, engine::Timers::forever);
}

void LivesTimer::timerfn() {
    if (lives() != maxLives && !ticking()) {
        const std::int64_t clock = device.wallClock();
        currenttime = clock;
        const std::int64_t stored = clockKey("nexttime.txt");
        nexttime = stored == 0 ? clock + lifeSeconds : stored;
        if (clock >= nexttime) nexttime = catchUp(clock, nexttime);
        if (lives() < maxLives) countFrom(clock);
        return;
    }
    zeroClock();
}

void LivesTimer::timerfn1() {
    const std::int64_t clock = clockKey("currenttime.txt");
    currenttime = clock;
    const std::int64_t stored = clockKey("nexttime.txt");
    nexttime = stored == 0 ? clock + lifeSeconds : stored;
    if (clock >= nexttime) nexttime = catchUp(clock, nexttime);
    if (lives() < maxLives) {
        stopTick();
        countFrom(clock);
        return;
    }
    zeroClock();
}

void LivesTimer::livesfn() {
    const std::int64_t held = lives();
    if (held < 1) return;
    store.updateFile("lives.txt", held - 1);
    stopTick();
    // From full lives the clock keys already hold 0; otherwise the time counted toward the next life is lost.
    if (held - 1 != maxLives - 1) zeroClock();
    timerfn();
}

void LivesTimer::listenForSuspendResume() {
    if (listening) return;
    listening = true;
    engine.system().listen(life, [this](engine::SystemEvent event) { suspendresumefn(event); });
}

void LivesTimer::suspendresumefn(engine::SystemEvent event) {
    if (event == engine::SystemEvent::Suspend) {
        currenttime1 = device.wallClock();
        return;
    }
    // A resume without a suspend before it has no span to add, though the countdown still takes up its clock.
    const std::int64_t currenttime2 = device.wallClock();
    const std::int64_t away = currenttime1 ? currenttime2 - *currenttime1 : 0;
    currenttime1.reset();
    const std::int64_t clock = clockValue(store.top1().getFile("currenttime.txt"));
    store.updateFile("currenttime.txt", clock + away);
    engine.timers().after(life, 10ms, [this] { timerfn1(); });
}

}  // namespace shell
