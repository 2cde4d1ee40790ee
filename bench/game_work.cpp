// The game's work in its heaviest frames, timed in-process on the tests' fake phone: the frame in which a chain
// through two honey pieces blasts two rows and two columns, and the frame that builds a level. Each frame is
// what the host does in one turn of its loop: the touches, the engine's advance and the flattened frame. Also
// the memory held over 200 level entries, and how often the window loop wakes and how many display frames the
// game computes on screens at rest and through a move, paced as the host paces them.
#include "platform/pacer.h"
#include "support/level_player.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace testing_support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto frameStep = std::chrono::microseconds{1'000'000 / 30};

std::size_t sprites = 0;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// One turn of the host's loop, after whatever touches came first: time passes, and the frame is made.
template <typename Before>
double frameTime(Player& player, Before before) {
    const auto start = Clock::now();
    before();
    player.device.clock += frameStep;
    player.engine().advance(frameStep);
    const engine::Frame frame = player.engine().frame();
    const auto took = Clock::now() - start;
    sprites = frame.size();
    return microseconds(took);
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// The window loop over `span`, as the host paces it: how often it woke and how many display frames the game
// computed meanwhile.
void paced(const char* what, Player& player, std::chrono::seconds span) {
    const Clock::time_point start = Clock::time_point{} + 1000s;
    platform::Pacer pacer{player.engine(), start, [](Clock::duration) {}};
    pacer.woke(start);
    const long long computedBefore = player.engine().framesComputed();
    int wakes = 0;
    while (pacer.wake() && *pacer.wake() <= start + span) wakes += pacer.woke(*pacer.wake()) ? 1 : 0;
    std::printf("paced %s wakes=%d frames=%lld seconds=%lld\n", what, wakes,
                player.engine().framesComputed() - computedBefore, static_cast<long long>(span.count()));
}

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%s median_us=%.1f worst_us=%.1f repeats=%zu\n", what, times[times.size() / 2], times.back(),
                times.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 50;

    auto fullLives = LevelPlayer::inLevel(1, {}, bottomRow("YYY"));
    fullLives.wait(2s);  // the pieces settle
    paced("still_board_full_lives", fullLives, 10s);
    // A chain along the bottom row: every piece above it falls one row.
    fullLives.press(fullLives.at({1, 7}));
    fullLives.moveTo(fullLives.at({2, 7}));
    fullLives.moveTo(fullLives.at({3, 7}));
    fullLives.release(fullLives.at({3, 7}));
    paced("played_move", fullLives, 2s);
    auto fiveLives = LevelPlayer::inLevel(1, {{"lives.txt", "5"}});
    fiveLives.wait(2s);
    paced("still_board_five_lives", fiveLives, 10s);
    Player menu;
    menu.wait(3s);  // the splash, then the menu and its bees
    paced("menu", menu, 10s);
    menu.engine().scenes().gotoScene("gameselect");
    menu.wait(1s);
    paced("level_map", menu, 10s);

    // A red chain of four through two honey drops: two blasts in one move when both drops are placed. The count
    // of honey pieces on the board before the chain is printed, so that a report says which was timed.
    std::vector<double> blasts;
    long long score = 0;
    int honeyShown = 0;
    for (int k = 0; k < repeats; ++k) {
        auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "2"}}, bottomRow("RBRGYG"));
        player.wait(500ms);
        player.dropHoneyOn({2, 7});
        player.wait(1s);
        player.dropHoneyOn({4, 7});
        player.wait(1s);
        honeyShown = 0;
        for (const auto& sprite : player.frame()) honeyShown += sprite.source == "images/honey.png";
        player.press(player.at({1, 7}));
        player.wait(frameStep);
        for (Cell cell : {Cell{2, 7}, Cell{3, 7}, Cell{4, 7}}) {
            player.moveTo(player.at(cell));
            player.wait(frameStep);
        }
        double heaviest = frameTime(player, [&] { player.release(player.at({4, 7})); });
        for (int frame = 0; frame < 45; ++frame) heaviest = std::max(heaviest, frameTime(player, [] {}));
        blasts.push_back(heaviest);
        score = player.score();
    }
    report("double_blast", blasts);
    std::printf("double_blast_score %lld honey_pieces %d\n", score, honeyShown);

    // Level entries from the map, levels 1 to 10 in turn; the heaviest frame of each entry is its build.
    Player player;
    player.wait(3s);  // the splash, then the menu
    std::vector<double> builds;
    long rssAfter10 = 0;
    for (int entry = 1; entry <= 200; ++entry) {
        player.engine().scenes().gotoScene("gameselect");
        for (int frame = 0; frame < 5; ++frame) frameTime(player, [] {});
        const std::string level = "level" + std::to_string((entry - 1) % 10 + 1);
        double heaviest = frameTime(player, [&] {
            player.engine().scenes().gotoScene(level, {engine::Effect::Fade, 50ms});
        });
        for (int frame = 0; frame < 10; ++frame) heaviest = std::max(heaviest, frameTime(player, [] {}));
        builds.push_back(heaviest);
        if (player.scene() != level)
            std::printf("entry %d shows %s, not %s\n", entry, player.scene().c_str(), level.c_str());
        if (entry == 10) rssAfter10 = residentKilobytes();
    }
    report("level_build", builds);
    std::printf("rss_kb_after_10_entries %ld\nrss_kb_after_200_entries %ld\n", rssAfter10, residentKilobytes());
    return 0;
}
