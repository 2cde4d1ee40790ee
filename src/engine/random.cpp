/*
 * Draws 32-bit numbers from a 64-bit linear congruential state and reduces them to a range without
 * bias; seeding and range draws both go through next().
 */
#include "random.h"

namespace engine {

namespace {
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;
}  // namespace

void Pcg32::seed(std::uint64_t value) {
    state = 0;
    next();
    state += value;
    next();
}

std::uint32_t Pcg32::next() {
    const std::uint64_t old = state;
    state = old * multiplier + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // The mask turns a left shift of 32, undefined for 32 bits, into 0 when the rotation is 0.
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

int Pcg32::between(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32U) - ((std::uint64_t{1} << 32U) % span);
    // For 1 to 6 the limit is 4294967292, so the four highest draws are thrown back.
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
