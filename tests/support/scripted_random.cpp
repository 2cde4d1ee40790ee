/*
 * Scripted draws are used up in order before the fallback; one out of range fails the test but is
 * still returned.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace testing_support {

int ScriptedRandom::between(int low, int high) {
    if (queued.empty()) return fallback.between(low, high);
    const int draw = queued.front();
    queued.pop_front();
    EXPECT_TRUE(draw >= low && draw <= high) << "scripted draw " << draw << " is outside " << low << ".." << high;
    return draw;
}

}  // namespace testing_support
