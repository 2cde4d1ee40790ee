#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, TheSameSeedGivesTheSameDrawsEverywhere) {
    // Fixed values: if the generator or the reduction ever changes, recorded games stop repeating.
    engine::Pcg32 random(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.between(1, 5));
    engine::Pcg32 again(42);
    for (int draw : draws) EXPECT_EQ(again.between(1, 5), draw);
    EXPECT_EQ(draws, (std::vector<int>{2, 5, 1, 1, 3, 2, 1, 2}));
}

TEST(Random, DrawsCoverTheWholeRangeAndNothingElse) {
    engine::Pcg32 random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.between(1, 5));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(random.between(3, 3), 3);
}

}  // namespace
