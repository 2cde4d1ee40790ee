// The whole game under a player who presses at random, on every screen and from damaged saves, in both layouts.
// QUOBBLY_RANDOM_EVENTS sets how many steps each layout takes (a short run by default) and QUOBBLY_RANDOM_SEED
// where the seeds start; a failure names both, and the session and step, so that it can be played again.
#include "support/damaged_saves.h"
#include "support/random_play.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace testing_support;

long setting(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::stol(text) : otherwise;
}

constexpr long stepsPerSession = 600;
constexpr long stepsBetweenLeadOns = 250;

// A save is laid down before the launch; a folder in place of a key needs the documents folder, so it comes after
// a first launch, and the game is launched again on it.
void layDown(Player& player, const Save& save) {
    if (!save.folderInPlaceOf) return;
    const auto path = player.documents.path() / *save.folderInPlaceOf;
    std::filesystem::remove_all(path);
    std::filesystem::create_directory(path);
    player.relaunch();
}

class RandomInput : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Layouts, RandomInput, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Standard"; });

TEST_P(RandomInput, NoStepBreaksTheGameAndSomeStepAlwaysLeadsOn) {
    const bool tall = GetParam();
    const long events = setting("QUOBBLY_RANDOM_EVENTS", 600);
    const auto firstSeed = static_cast<std::uint64_t>(setting("QUOBBLY_RANDOM_SEED", 1));
    long done = 0;
    std::map<std::string, long> visits;
    for (std::uint64_t session = 0; done < events; ++session) {
        const std::uint64_t seed = firstSeed * 1000003 + session * 2 + (tall ? 1 : 0);
        engine::Pcg32 saves{seed};
        const Save save = randomSave(saves);
        Player player{{.tall = tall, .stored = save.values}};
        layDown(player, save);
        RandomPlay play{player, seed};
        // A long run is watched from outside; a sanitizer's report then follows the session that caused it.
        if (std::getenv("QUOBBLY_RANDOM_EVENTS"))
            std::fprintf(stderr, "random input: session %llu (%s), %ld steps done\n",
                         static_cast<unsigned long long>(session), save.name.c_str(), done);
        if (saves.between(0, 2) != 0) play.startInLevel(saves.between(1, 20));
        std::optional<std::string> fault;
        while (!fault && play.steps() < stepsPerSession && done + play.steps() < events) {
            fault = play.step();
            if (!fault && play.steps() % stepsBetweenLeadOns == 0) fault = play.leadsOn();
        }
        if (!fault) fault = play.leadsOn();
        done += play.steps();
        for (const auto& [screen, steps] : play.visits()) visits[screen] += steps;
        ASSERT_FALSE(fault) << *fault << "\nseed " << firstSeed << ", session " << session << " (" << save.name
                            << (save.folderInPlaceOf ? ", a folder for " + *save.folderInPlaceOf : "") << "), step "
                            << play.steps() - 1 << "; the last steps:\n"
                            << play.recentSteps();
    }
    std::string reached;
    for (const auto& [screen, steps] : visits) reached += " " + screen + ":" + std::to_string(steps);
    RecordProperty("steps", std::to_string(done));
    RecordProperty("reached", reached);
}

}  // namespace
