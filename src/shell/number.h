// Reading a stored text as a number: a whole number, with any white space around it, that fits 64 bits.
// Anything else (empty, a fraction, words, binary, 30 digits) is not a number, and the caller decides.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

std::optional<std::int64_t> wholeNumber(std::string_view text);

// A count kept in the store (lives, coins, power-ups, moves, scores): not a number, or below 0, counts as 0.
std::int64_t countOf(std::string_view text);

// A count grown by `more`, stopping at the largest number a count can hold rather than overflowing.
std::int64_t grown(std::int64_t count, std::int64_t more);

}  // namespace shell
