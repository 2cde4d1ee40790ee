/*
 * Drives the game through whole levels by timed touches, deciding from what the frames show and
 * keeping a running tally. winLevel loops over tries: openLevel gets from the map to the level's
 * scene, playBoard plays until an ending, and a lost or abandoned try goes round again. Faults
 * travel upward as text, so an empty optional from toMap, openLevel, waitForALife or winLevel
 * means success. winLevel has to set levelScene before it calls openLevel, which compares the
 * current scene with it.
 */
#include "run_player.h"

#include "shell_steps.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {

namespace {
// Integer division makes this 33,333 microseconds, one frame at thirty a second. Gestures wait
// this long between touch events.
constexpr auto step = std::chrono::microseconds{1'000'000 / 30};
constexpr double dragX = 615;  // right of every level button and above the home button
}  // namespace

// Members are initialised in the order they are declared, so tall has to stay declared before
// height, which is worked out from it.
RunPlayer::RunPlayer(Player& player)
    : player(player), tall(player.game().display().tall()), height(tall ? 1136 : 960) {}

engine::Frame RunPlayer::look() {
    engine::Frame frame = player.frame();
    for (const auto& sprite : frame) {
        // Only images are noted. An embossed text's source is its wording, as buttonOnMap relies
        // on, and would fill the set with numbers.
        if (sprite.kind == engine::Sprite::Kind::Image) pictures.insert(sprite.source);
    }
    return frame;
}

bool RunPlayer::showing(const std::string& file) const { return player.shows(file); }

// Every step of a wait is looked at, so that what shows only for a moment is noted too.
bool RunPlayer::waitFor(const std::function<bool()>& done, std::chrono::microseconds limit) {
    // The condition runs after the look and may have effects of its own: the one in playBoard
    // stores the board it reads.
    return player.waitUntil(
        [&] {
            look();
            return done();
        },
        limit);
}

bool RunPlayer::onMap() const { return player.scene() == (tall ? "gameselecti" : "gameselect"); }

std::string RunPlayer::where() const {
    return " (scene \"" + player.scene() + "\", overlay \"" + player.overlay() + "\", lives \"" +
           player.stored("lives.txt") + "\")";
}

std::optional<std::string> RunPlayer::toMap() {
    if (!waitFor([&] { return player.scene().starts_with("menu-scene"); }, 10s))
        return "the splash does not lead to the main menu" + where();
    settle(player);
    player.wait(250ms);  // the menu's Play listens from its start
    look();
    player.tap(menuPlaces(tall).play);
    if (!waitFor([&] { return onMap(); }, 5s)) return "the menu's Play does not lead to the map" + where();
    settle(player);
    return std::nullopt;
}

std::optional<std::string> RunPlayer::winLevel(int level, int tries) {
    // Level 3 is the scene "level3" in the standard layout and "level3i" in the tall one.
    levelScene = "level" + std::to_string(level) + (tall ? "i" : "");
    const std::string name = "level " + std::to_string(level) + (tall ? " (tall)" : " (standard)");
    for (int tried = 0;;) {
        // A try that follows a replay can find the level's popup already up, and then the map is
        // skipped.
        if (onMap()) {
            if (auto fault = openLevel(level)) return name + ": " + *fault;
        }
        const std::string play = "info/iphone4_playbutton.png";
        // The tap needs both the button in the frame and no transition still running.
        if (!waitFor([&] { return showing(play) && !player.engine().scenes().transitioning(); }, 5s))
            return name + ": no information popup with its Play button" + where();
        player.tap({320, tall ? 958.0 : 830.0});
        ++tried;
        ++counts.tries;
        const Played played = playBoard();
        if (!played.ending) return name + ", try " + std::to_string(tried) + ": " + played.fault + where();
        if (*played.ending == Ending::Won) {
            player.tap({200, tall ? 970.0 : 840.0});
            if (!waitFor([&] { return onMap(); }, 3s)) return name + ": the win screen's home button" + where();
            settle(player);
            counts.triesByLevel.push_back(tried);
            return std::nullopt;
        }
        // This comes before the replay tap, so the last allowed try does not start another.
        if (tried >= tries) return name + ": not won in " + std::to_string(tried) + " tries";
        if (*played.ending == Ending::Lost) {
            ++counts.losses;
            player.tap({390, tall ? 990.0 : 860.0});  // replay
        }
        // A quit needs no tap here, since playBoard has already pressed its way out. Either place
        // will do, as the top of the loop tells them apart.
        if (!waitFor([&] { return onMap() || showing(play); }, 3s))
            return name + ": after try " + std::to_string(tried) + ", neither the map nor the level" + where();
        settle(player);
    }
}

std::optional<std::string> RunPlayer::openLevel(int level) {
    settle(player);
    for (int drags = 0;; ++drags) {
        const auto button = buttonOnMap(level);
        if (!button) return "its button on the map shows no open level";
        // The button's centre must lie between 130 and 910 in the standard layout, or 130 and 1086
        // in the tall one. Outside that band the drag aims to bring it to mid-screen.
        if (button->y >= 130 && button->y <= height - 50) break;
        // One stroke may fall short because dragMap limits its travel, so the position is read
        // again after each. Four drags are allowed.
        if (drags == 4) return "the map's drag does not bring its button into view";
        dragMap(height / 2 - button->y);
    }
    // The second tap is for a level first held back by the out-of-lives popup. waitForALife
    // succeeds only with one life stored, so meeting the popup again is a fault.
    for (int taps = 0; taps < 2; ++taps) {
        const auto button = buttonOnMap(level);
        if (!button) return "its button left the map";
        player.tap(*button);
        const std::string popup = tall ? "timeimg/iphone_5_timescreen.png" : "timeimg/iphone_4_timescreen.png";
        if (!waitFor([&] { return player.scene() == levelScene || showing(popup); }, 3s))
            return "its button on the map does nothing" + where();
        if (player.scene() == levelScene) {
            settle(player);
            return std::nullopt;
        }
        if (auto fault = waitForALife()) return fault;
    }
    return "its button shows the out-of-lives popup with a life held" + where();
}

// The map's number stands 10 pixels below the centre of its level's button.
std::optional<Vec2> RunPlayer::buttonOnMap(int level) {
    const engine::Frame frame = look();
    for (const auto& number : frame) {
        if (number.kind != engine::Sprite::Kind::EmbossedText || number.source != std::to_string(level)) continue;
        const Vec2 centre{number.centre.x, number.centre.y - 10};
        // The level counts as open when a levelcleared picture has exactly this centre. The
        // comparison has no tolerance, so the offset of 10 must match the layout.
        const bool open = std::ranges::any_of(frame, [&](const engine::Sprite& sprite) {
            return sprite.source.starts_with("levelcleared") && sprite.centre == centre;
        });
        if (open) return centre;
    }
    return std::nullopt;
}

// A finger well clear of the buttons moves the map by `travel`, in steps, as far as one stroke reaches.
void RunPlayer::dragMap(double travel) {
    // The stroke stays 150 clear of the top and bottom edges. In the standard layout a button at
    // 1200 asks for -720, which is cut to -660: the finger goes from 810 to 150 in 11 moves of 60.
    const double reach = height - 300;
    travel = std::clamp(travel, -reach, reach);
    const double from = travel > 0 ? 150 : height - 150;
    player.press({dragX, from});
    player.wait(step);
    const int steps = std::max(1, static_cast<int>(std::abs(travel) / 60));
    for (int k = 1; k <= steps; ++k) {
        player.moveTo({dragX, from + travel * k / steps});
        player.wait(step);
    }
    player.release({dragX, from + travel});
    player.wait(step);
    look();
}

// The popup counts down to the next life and closes itself when it comes.
std::optional<std::string> RunPlayer::waitForALife() {
    ++counts.lifeWaits;
    const std::string popup = tall ? "timeimg/iphone_5_timescreen.png" : "timeimg/iphone_4_timescreen.png";
    // Waiting a second at a time lets each look note the pictures and keeps the tally right even
    // when the wait ends in a fault.
    for (std::chrono::seconds waited{0}; showing(popup); waited += 1s) {
        if (waited > 310s) return "the out-of-lives popup stays past a life's time" + where();
        player.wait(1s);
        look();
        counts.waitedForLives += 1s;
    }
    if (player.stored("lives.txt") != "1") return "the popup closed with lives \"" + player.stored("lives.txt") + "\"";
    return std::nullopt;
}

std::optional<long long> RunPlayer::numberAt(Vec2 at) {
    const auto text = player.textAt(at);
    if (!text) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text->c_str(), &end, 10);
    // No digits were read, which is different from a shown 0. Text after leading digits is
    // ignored.
    if (end == text->c_str()) return std::nullopt;
    return value;
}

std::optional<long long> RunPlayer::movesShown() { return numberAt({320, 40}); }

std::optional<RunPlayer::Ending> RunPlayer::endShown() {
    if (showing(tall ? "info/winscreen5.png" : "info/winscreen.png")) return Ending::Won;
    if (showing(tall ? "images/iphone5_640-1136_BG.png" : "images/movesoverbg.png")) return Ending::Lost;
    return std::nullopt;
}

RunPlayer::Played RunPlayer::playBoard() {
    bool tookBanked = false;
    // On its last life the player is careful: short of the goal or of the tiles on the last move, it takes five
    // moves from the bank, once a try.
    const long long lives = std::strtoll(player.stored("lives.txt").c_str(), nullptr, 10);
    // Read once, before the first move. Stored text without a number gives 0 and so counts as
    // careful too.
    const bool careful = lives <= 1;
    int untaken = 0;
    for (;;) {
        std::optional<SeenBoard> board;
        // The ending is tested first, so the board is read only while no end screen shows.
        if (!waitFor([&] { return endShown() || (board = readBoard(player.frame(), tall)); }, 5s))
            return {std::nullopt, "the board does not come to rest"};
        if (const auto ending = endShown()) return {ending, ""};
        // The clear tidies the board as the last pieces land; one more frame lets it finish.
        player.wait(2 * step);
        board = readBoard(look(), tall);
        // The board has started moving again since it was first read, so wait for rest once more.
        if (!board) continue;
        const auto moves = movesShown();
        if (!moves) return {std::nullopt, "the board shows no moves"};
        // With no moves left there is nothing to link. The loop goes round so that the check above
        // returns the ending.
        if (*moves == 0) {
            if (!waitFor([&] { return endShown().has_value(); }, 3s))
                return {std::nullopt, "no end screen after the last move"};
            continue;
        }
        const auto score = numberAt({500, tall ? 110.0 : 95.0});
        const auto goal = numberAt({130, tall ? 110.0 : 95.0});
        // Both numbers must be readable. With 1 move left, a score of 900 against a goal of 1000
        // takes the bank; so does a reached goal with tiles left.
        if (careful && *moves == 1 && !tookBanked && score && goal && (*score < *goal || board->tilesLeft() > 0)) {
            tookBanked = true;
            ++counts.bankedTakes;
            player.tap({320, tall ? 1080.0 : 926.0});
            // One move left plus five makes six.
            if (movesShown() != 6) return {std::nullopt, "the buy-more-moves button added no five moves"};
            continue;
        }
        const std::vector<Cell> chain = greedyChain(*board);
        if (chain.size() < 3) {
            // No chain anywhere: the player gives the try up by the home button, which costs a life.
            ++counts.quits;
            player.tap(tall ? Vec2{57, 1080} : Vec2{50, 926});
            player.tap({320, tall ? 638.0 : 550.0});
            return {Ending::Quit, ""};
        }
        link(chain);
        // An unchanged count means the chain was not taken. Three in a row end the try with a
        // fault, so a board that ignores touches cannot loop forever; a taken chain starts the
        // count again.
        if (movesShown() == moves) {
            if (++untaken == 3) return {std::nullopt, "the board takes no chain"};
        } else {
            untaken = 0;
        }
    }
}

// The cells must not be empty, as front and back are read unchecked. The finger rests one step on
// each cell, in chain order, and lifts on the last.
void RunPlayer::link(const std::vector<Cell>& cells) {
    player.press(cellCentre(cells.front(), tall));
    player.wait(step);
    for (std::size_t k = 1; k < cells.size(); ++k) {
        player.moveTo(cellCentre(cells[k], tall));
        player.wait(step);
        look();
    }
    player.release(cellCentre(cells.back(), tall));
    player.wait(step);
}

}  // namespace testing_support
