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

}  // namespace engine
