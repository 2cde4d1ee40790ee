// A phone may kill the game at any moment, also halfway through writing a value. A child process writes one key
// over and over, long and short values in turn, and is killed at random moments; the key must then hold one of
// the values whole.
#include "support/documents.h"

#include "engine/random.h"
#include "shell/store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <set>
#include <string>
#include <thread>

namespace {

TEST(StoreKilledWhileWriting, TheKeyHoldsAWholeValueNeverAPartOrNothing) {
    testing_support::Documents documents;
    const shell::Store store{documents.path()};
    // Long enough that a write takes many system calls, and marked at its end so that a cut one shows.
    const std::string longValue = std::string(256 * 1024, '7') + "end";
    const std::string shortValue = "42";
    store.updateFile("score1.txt", longValue);

    engine::Pcg32 random{20261229};
    std::set<std::string> seen;
    constexpr int kills = 150;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (long write = 0;; ++write) store.updateFile("score1.txt", write % 2 == 0 ? shortValue : longValue);
        }
        std::this_thread::sleep_for(std::chrono::microseconds{random.between(0, 4000)});
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string held = store.top1().getFile("score1.txt");
        ASSERT_TRUE(held == longValue || held == shortValue)
            << "after kill " << kill << " the key holds " << held.size() << " bytes ending \""
            << held.substr(held.size() > 8 ? held.size() - 8 : 0) << "\"";
        seen.insert(held);
    }
    EXPECT_EQ(seen.size(), 2U) << "the kills must catch the writer at both values for the test to mean anything";
}

}  // namespace
