// A random source whose next draws the test writes down. Past the script it draws from a fixed seed, so a test
// is repeatable to the last piece; reseeding, which the board does as it plays, never disturbs the script.
#pragma once

#include "engine/random.h"

#include <deque>
#include <vector>

namespace testing_support {

class ScriptedRandom : public engine::Random {
public:
    void script(const std::vector<int>& draws) { queued.insert(queued.end(), draws.begin(), draws.end()); }
    std::size_t scriptLeft() const { return queued.size(); }

    void seed(std::uint64_t /*value*/) override { ++reseeds; }
    int between(int low, int high) override;

    int reseeds = 0;

private:
    std::deque<int> queued;
    engine::Pcg32 fallback{20261229};
};

}  // namespace testing_support
