// The random source. The game asks it for whole numbers in a range and may reseed it; the same seed gives the
// same draws on every platform, because both the generator and the reduction to a range are our own.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(std::uint64_t value) = 0;
    // A whole number from `low` to `high`, both included.
    virtual int between(int low, int high) = 0;
};

// A permuted congruential generator (PCG32).
class Pcg32 : public Random {
public:
    explicit Pcg32(std::uint64_t value = 0) { seed(value); }
    void seed(std::uint64_t value) override;
    int between(int low, int high) override;
    std::uint32_t next();

private:
    std::uint64_t state = 0;
};

}  // namespace engine
