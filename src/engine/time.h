// The engine's own clock: time since start, advanced only when the host says that time passed.
#pragma once

#include <chrono>

namespace engine {

using Duration = std::chrono::microseconds;
using Time = std::chrono::microseconds;  // since the engine started
using namespace std::chrono_literals;

inline constexpr int framesPerSecond = 30;

// Display frame n begins at n thirtieths of a second, rounded down to the microsecond, so frames never drift.
constexpr Time frameTime(long long frame) { return Time{frame * 1'000'000 / framesPerSecond}; }
// The first display frame that begins at or after `time`, and the last that begins at or before it.
constexpr long long firstFrameFrom(Time time) { return (time.count() * framesPerSecond + 999'999) / 1'000'000; }
constexpr long long lastFrameBy(Time time) { return ((time.count() + 1) * framesPerSecond - 1) / 1'000'000; }

}  // namespace engine
