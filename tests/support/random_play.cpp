/*
 * Drives a Player with weighted random input and has a GameWatch check the game after each action.
 * step picks a kind of input, its helper draws the details, and perform logs it, runs it and
 * passes on to afterStep, which reopens an exited app and keeps the first fault found. Once a
 * fault is set, step and leadsOn return it without acting further. The choices come from one
 * seeded generator, so the order and number of draws are part of what a seed reproduces: adding a
 * draw changes the rest of the run.
 */
#include "random_play.h"

#include "engine/button.h"
#include "engine/image.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace testing_support {

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr std::size_t recentKept = 40;

std::string at(Vec2 point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

std::string took(microseconds time) { return std::to_string(time.count() / 1000) + " ms"; }

// The prefix "images/Bear" has 11 characters, so a length of 16 leaves room for one more character
// and ".png". Pictures with longer names are not taken for pieces.
bool isPiece(const std::string& file) {
    return file == "images/honey.png" || (file.starts_with("images/Bear") && file.size() == 16);
}

}  // namespace

RandomPlay::RandomPlay(Player& player, std::uint64_t seed) : player(player), watch(player), random(seed) {}

// Logs, counts and then runs one action. The log line and the visit are recorded before the
// action, so they name the screen the step began on, and the log already holds the step if the
// action goes wrong.
void RandomPlay::perform(const std::string& what, const std::function<void()>& action) {
    // In a level the moves left tell how far the attempt has come.
    const std::string moves =
        player.scene().starts_with("level") ? " (moves " + player.textAt({320, 40}).value_or("-") + ")" : "";
    recent.push_back(std::to_string(count) + " " + player.scene() + moves + ": " + what);
    if (recent.size() > recentKept) recent.pop_front();
    ++count;
    std::string where = player.overlay().empty() ? player.scene() : player.scene() + " + " + player.overlay();
    if (player.scene().starts_with("level")) {
        // A level's end screens are told by their pictures and get visit entries of their own,
        // apart from ordinary play in that level.
        if (player.shows("images/bears.png")) where += " out of moves";
        if (player.shows("info/winscreen.png") || player.shows("info/winscreen5.png")) where += " won";
    }
    ++visited[where];
    action();
    afterStep();
}

// Runs after every action. Reopening comes before the check, so that the watch looks at a running
// game.
void RandomPlay::afterStep() {
    if (player.device.exited) {
        // The app is gone; the player opens it again later.
        player.device.exited = false;
        const seconds closed{between(0, 600)};
        recent.push_back("  the app exited; launched again after " + std::to_string(closed.count()) + " s");
        player.relaunch(closed);
        // The watch must hear of each relaunch, since the Game it was following has been replaced.
        watch.relaunched();
    }
    // The first fault stays: once one is set, the watch is not asked again.
    if (!fault) fault = watch.check();
}

// Mirrors LevelPlayer's way into a level: half a second for the splash, then a 50 ms fade. The
// suffix "i" picks the tall scene. Going through perform means this too is logged and watched.
void RandomPlay::startInLevel(int level) {
    const std::string name = "level" + std::to_string(level) + (player.game().display().tall() ? "i" : "");
    perform("straight into " + name, [&, this] {
        player.wait(milliseconds{500});
        player.engine().scenes().gotoScene(name, {engine::Effect::Fade, milliseconds{50}});
        player.wait(milliseconds{100});
    });
}

std::optional<std::string> RandomPlay::step() {
    if (fault) return fault;
    if (!player.device.alerts.empty()) {
        // A native alert holds the screen: the player answers it, or waits, or leaves the app.
        const int pick = between(0, 9);
        if (pick < 6) {
            answerAlert();
        } else if (pick < 9) {
            waitAWhile();
        } else {
            goAway();
        }
        return fault;
    }
    // In a level most steps link chains, so that levels run to their end; outside one the back key is rarer,
    // because there it mostly leaves and the player would rarely get to play.
    const bool inLevel = player.scene().starts_with("level");
    enum class Kind { Tap, Play, Chain, TapAnywhere, DragFrom, HalfTouch, Back, Menu, Wait, Away, Relaunch };
    struct Weight {
        Kind kind;
        int inLevel;
        int elsewhere;
    };
    // Each row gives a kind's weight in a level and elsewhere. The columns need not add up to 100,
    // as the total is summed below: in a level it is 114, of which chains take 60, a little over
    // half.
    static constexpr Weight weights[]{
        {Kind::Tap, 6, 33},     {Kind::Play, 6, 8},      {Kind::Chain, 60, 22},  {Kind::TapAnywhere, 4, 5},
        {Kind::DragFrom, 4, 4}, {Kind::HalfTouch, 3, 3}, {Kind::Back, 2, 2},     {Kind::Menu, 1, 2},
        {Kind::Wait, 23, 24},   {Kind::Away, 4, 4},      {Kind::Relaunch, 1, 1},
    };
    int total = 0;
    for (const Weight& weight : weights) total += inLevel ? weight.inLevel : weight.elsewhere;
    int pick = between(0, total - 1);
    Kind kind = Kind::Wait;
    // Takes weights off the pick until it falls below zero. In a level a pick of 10 becomes 4
    // after Tap's 6 and -2 after Play's 6, so Play is chosen; picks 12 to 71 give Chain.
    for (const Weight& weight : weights) {
        pick -= inLevel ? weight.inLevel : weight.elsewhere;
        if (pick < 0) {
            kind = weight.kind;
            break;
        }
    }
    switch (kind) {
    case Kind::Tap:
        tapSomethingTouchable();
        break;
    case Kind::Play:
        pressPlay();
        break;
    case Kind::Chain:
        linkAChain();
        break;
    case Kind::TapAnywhere:
        tapAnywhere();
        break;
    case Kind::DragFrom:
        dragFromSomethingTouchable();
        break;
    case Kind::HalfTouch:
        halfATouch();
        break;
    case Kind::Back:
        perform("back key", [this] { player.back(); });
        break;
    case Kind::Menu:
        perform("menu key", [this] { player.menuKey(); });
        break;
    case Kind::Wait:
        waitAWhile();
        break;
    case Kind::Away:
        goAway();
        break;
    case Kind::Relaunch:
        closeAndLaunch();
        break;
    }
    return fault;
}

std::vector<Vec2> RandomPlay::touchables() const {
    std::vector<engine::Node*> nodes;
    player.engine().stage().touchables(nodes);
    const engine::Size canvas = player.game().display().canvas;
    std::vector<Vec2> points;
    for (const engine::Node* node : nodes) {
        // Groups are left out and only the things themselves kept. The engine's order is
        // preserved, which tapSomethingTouchable relies on to favour what is on top.
        if (node->removed() || !node->shown() || dynamic_cast<const engine::Group*>(node)) continue;
        // What lies beyond the canvas cannot be touched, as a map's far levels cannot.
        const Vec2 centre = node->box().centre;
        if (centre.x >= 0 && centre.x <= canvas.width && centre.y >= 0 && centre.y <= canvas.height)
            points.push_back(centre);
    }
    return points;
}

// Builds the text that leadsOn compares to see whether anything changed. Touchable things are
// counted, including those beyond the canvas, so a change counts only if it alters the scene, the
// overlay, the number of alerts or that count.
std::string RandomPlay::screen() const {
    std::vector<engine::Node*> nodes;
    player.engine().stage().touchables(nodes);
    const auto shown = std::ranges::count_if(nodes, [](const engine::Node* node) {
        return !node->removed() && node->shown() && !dynamic_cast<const engine::Group*>(node);
    });
    return player.scene() + " | " + player.overlay() + " | " + std::to_string(player.device.alerts.size()) +
           " alerts | " + std::to_string(shown) + " touchable";
}

// The same grid as LevelPlayer::at, and the two must stay in step. Column 6, row 7 is (582, 835)
// on the short canvas.
Vec2 RandomPlay::cellCentre(int column, int row) const {
    const bool tall = player.game().display().tall();
    return {105.0 * column - 48, 105.0 * row + (tall ? 200 : 100)};
}

// Mostly short waits with a thin tail of long ones. In a thousand picks, 350 wait not at all, 300
// up to 100 ms, 250 up to 2 s, 95 up to 30 s, and 5 from 30 to 400 s.
microseconds RandomPlay::randomWait() {
    const int pick = between(0, 999);
    if (pick < 350) return microseconds{0};
    if (pick < 650) return milliseconds{between(1, 100)};
    if (pick < 900) return milliseconds{between(100, 2000)};
    if (pick < 995) return milliseconds{between(2000, 30000)};
    return seconds{between(30, 400)};
}

// Unlike Player::tap, no time passes after the release, so the next step may follow at once. A
// hold of zero puts press and release at the same instant.
void RandomPlay::tapHeld(Vec2 point, microseconds held) {
    player.press(point);
    player.wait(held);
    player.release(point);
}

void RandomPlay::tapSomethingTouchable() {
    const auto points = touchables();
    if (points.empty()) return waitAWhile();
    // The topmost things are the likeliest to be pressed, as a popup's buttons are.
    const int last = static_cast<int>(points.size()) - 1;
    // The smaller of two draws leans towards the front of the list: with two points, the first is
    // chosen three times in four.
    const Vec2 point = points[static_cast<std::size_t>(std::min(between(0, last), between(0, last)))];
    const microseconds held = between(0, 3) == 0 ? microseconds{0} : milliseconds{between(1, 400)};
    perform("tap " + at(point) + " held " + took(held), [=, this] { tapHeld(point, held); });
}

// A button that leads towards play, which a player who means to play presses sooner or later: the menu's Play,
// an open level on the map, a level's Play, and an end screen's replay, forward and continue.
void RandomPlay::pressPlay() {
    static const std::vector<std::string> leading{"play_off.png", "info/iphone4_playbutton.png",
                                                  "images/replaybutton.png", "images/forwardbutton.png",
                                                  "images/buy.png"};
    std::vector<engine::Node*> nodes;
    player.engine().stage().touchables(nodes);
    std::vector<Vec2> points;
    for (const engine::Node* node : nodes) {
        const auto* button = dynamic_cast<const engine::Button*>(node);
        // The cast gives null for anything that is not a button; hidden and disabled buttons are
        // passed over as well.
        if (!button || !button->shown() || !button->enabled()) continue;
        const bool openLevel = button->normalFile.starts_with("levelcleared");
        if (openLevel || std::ranges::find(leading, button->normalFile) != leading.end())
            points.push_back(button->box().centre);
    }
    const engine::Size canvas = player.game().display().canvas;
    std::erase_if(points, [&](Vec2 point) {
        return point.x < 0 || point.x > canvas.width || point.y < 0 || point.y > canvas.height;
    });
    // With no such button on the canvas the step becomes a chain, so during play the weight of
    // Play mostly adds to that of Chain.
    if (points.empty()) return linkAChain();
    const Vec2 point = points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))];
    perform("press on " + at(point), [=, this] { tapHeld(point, milliseconds{66}); });
}

void RandomPlay::tapAnywhere() {
    const engine::Size canvas = player.game().display().canvas;
    // Reaches 20 pixels past each edge, so touches just outside the canvas are tried too.
    const Vec2 point{static_cast<double>(between(-20, static_cast<int>(canvas.width) + 20)),
                     static_cast<double>(between(-20, static_cast<int>(canvas.height) + 20))};
    const microseconds held = milliseconds{between(0, 200)};
    perform("tap anywhere " + at(point) + " held " + took(held), [=, this] { tapHeld(point, held); });
}

// Along pieces of one colour as the screen shows them, with now and then a stray cell, a step back or a finger
// that leaves the board.
void RandomPlay::linkAChain() {
    const engine::Size canvas = player.game().display().canvas;
    std::vector<Vec2> path;
    if (player.scene().starts_with("level")) {
        std::map<std::pair<int, int>, std::string> pieces;
        // The board is read from the frame, not from the game's own state. Where two pieces lie on
        // one cell, the later sprite, which is drawn on top, replaces the earlier.
        for (const auto& sprite : player.frame()) {
            if (sprite.kind != engine::Sprite::Kind::Image || !isPiece(sprite.source)) continue;
            for (int column = 1; column <= 6; ++column) {
                for (int row = 1; row <= 7; ++row) {
                    const Vec2 centre = cellCentre(column, row);
                    // A piece more than a pixel from a cell's centre, such as one still moving, is
                    // not recorded.
                    if (std::abs(sprite.centre.x - centre.x) <= 1 && std::abs(sprite.centre.y - centre.y) <= 1)
                        pieces[{column, row}] = sprite.source;
                }
            }
        }
        // A few tries from random cells, keeping the first long enough to clear, or else the longest.
        std::vector<std::pair<int, int>> cells;
        const int length = between(1, 9);
        // Stops once the chain has three cells, or the wanted length if that is less. For length 5
        // a try of three cells is enough; for length 1 the first try always is. After six tries
        // the longest is used, however short.
        for (int attempt = 0; attempt < 6 && static_cast<int>(cells.size()) < std::min(length, 3); ++attempt) {
            std::pair<int, int> cell{between(1, 6), between(1, 7)};
            std::vector<std::pair<int, int>> tried{cell};
            while (static_cast<int>(tried.size()) < length) {
                // Drawn afresh for every link: one time in ten any neighbour will do, whatever its
                // colour.
                const bool stray = between(0, 9) == 0;
                std::vector<std::pair<int, int>> next;
                // All eight neighbours are considered, diagonals included, less those off the
                // board or already in the chain.
                for (int dc = -1; dc <= 1; ++dc) {
                    for (int dr = -1; dr <= 1; ++dr) {
                        const std::pair<int, int> near{cell.first + dc, cell.second + dr};
                        if (near == cell || near.first < 1 || near.first > 6 || near.second < 1 || near.second > 7)
                            continue;
                        if (std::ranges::find(tried, near) != tried.end()) continue;
                        // Looking up a cell with no recorded piece adds an entry with no name, so
                        // two such cells match each other. The first reference stays valid through
                        // the second lookup, because std::map does not move its elements when it
                        // grows.
                        const std::string& mine = pieces[cell];
                        const std::string& theirs = pieces[near];
                        // Only the last cell is compared with the next, and honey matches on
                        // either side, so a chain can pass through honey from one colour to
                        // another.
                        if (stray || mine == theirs || mine == "images/honey.png" || theirs == "images/honey.png")
                            next.push_back(near);
                    }
                }
                if (next.empty()) break;
                cell = next[static_cast<std::size_t>(between(0, static_cast<int>(next.size()) - 1))];
                tried.push_back(cell);
                if (tried.size() >= 3 && between(0, 14) == 0) tried.push_back(tried[tried.size() - 3]);  // a step back
            }
            // Only a strictly longer try replaces the one kept, so among equals the earliest
            // stays.
            if (tried.size() > cells.size()) cells = tried;
        }
        for (const auto& [column, row] : cells) path.push_back(cellCentre(column, row));
        if (between(0, 9) == 0) path.push_back({320, -30});  // off the board before lifting
    } else {
        // Outside a level a drag scrolls the map, or moves over nothing.
        const int x = between(0, static_cast<int>(canvas.width));
        path = {{static_cast<double>(x), static_cast<double>(between(0, static_cast<int>(canvas.height)))},
                {static_cast<double>(x), static_cast<double>(between(-200, static_cast<int>(canvas.height) + 1600))}};
    }
    const microseconds pace = milliseconds{between(0, 60)};
    std::string what = "drag";
    for (const Vec2& point : path) what += " " + at(point);
    perform(what + " every " + took(pace), [=, this] {
        // The path is never empty here: in a level the first try holds at least its starting cell,
        // and elsewhere there are two points. A path of one point is simply a press and a release.
        player.press(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            player.wait(pace);
            player.moveTo(path[i]);
        }
        player.wait(pace);
        player.release(path.back());
    });
}

void RandomPlay::dragFromSomethingTouchable() {
    const auto points = touchables();
    if (points.empty()) return waitAWhile();
    const Vec2 from = points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))];
    const Vec2 to = cellCentre(between(1, 6), between(1, 7));
    perform("drag from " + at(from) + " to " + at(to), [=, this] {
        player.press(from);
        // These two pauses are drawn while the action runs, so the log line does not show them;
        // the seed still reproduces them.
        player.wait(milliseconds{between(0, 100)});
        // The finger passes the halfway point, so the game sees a move in progress before the one
        // that arrives.
        player.moveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
        player.wait(milliseconds{between(0, 100)});
        player.moveTo(to);
        player.release(to);
    });
}

// A finger that comes down and stays, or a move or lift whose beginning the game never saw.
void RandomPlay::halfATouch() {
    // No time passes in this step, and a press is left without a release, so the steps that follow
    // run with the finger still down.
    const Vec2 point = cellCentre(between(1, 6), between(1, 7));
    switch (between(0, 2)) {
    case 0:
        perform("press " + at(point), [=, this] { player.press(point); });
        break;
    case 1:
        perform("move to " + at(point), [=, this] { player.moveTo(point); });
        break;
    default:
        perform("lift at " + at(point), [=, this] { player.release(point); });
        break;
    }
}

void RandomPlay::waitAWhile() {
    const microseconds time = randomWait();
    perform("wait " + took(time), [=, this] { player.wait(time); });
}

// The app goes to the background, perhaps with a finger down, and comes back; meanwhile no input reaches it.
void RandomPlay::goAway() {
    // One time in four the absence is anything up to 1000 s; otherwise it follows the usual spread
    // of waits.
    const microseconds away = between(0, 3) == 0 ? microseconds{seconds{between(0, 1000)}} : randomWait();
    const bool twice = between(0, 4) == 0;
    perform("away for " + took(away) + (twice ? ", suspended twice" : ""), [=, this] {
        player.engine().suspend();
        // A second suspend is still matched by a single resume, which must be enough to wake the
        // game.
        if (twice) player.engine().suspend();
        player.press({320, 480});
        player.engine().key({engine::KeyEvent::Phase::Up, "back"});
        // Unlike Player::minimise, this also advances the engine while it is suspended, besides
        // moving the device clock.
        player.wait(away);
        player.engine().resume();
    });
}

void RandomPlay::closeAndLaunch() {
    const seconds closed{between(0, 2000)};
    perform("closed for " + std::to_string(closed.count()) + " s and launched again", [=, this] {
        player.relaunch(closed);
        watch.relaunched();
    });
}

void RandomPlay::answerAlert() {
    // A copy, because the action erases the original from the list before calling its answer.
    // Callers make sure that there is an alert to take.
    auto alert = player.device.alerts.front();
    // Buttons are numbered from 1, so an alert with two buttons gets 1 or 2.
    const int button = between(1, static_cast<int>(alert.buttons.size()));
    perform("answer the alert \"" + alert.title + "\" with button " + std::to_string(button), [=, this] {
        player.device.alerts.erase(player.device.alerts.begin());
        alert.answer(button);
    });
}

// Tries three rounds of growing patience, each made of an alert's answer, a tap on each touchable
// point, the back key and a wait. It returns at the first change of screen, with an empty result
// unless the watch found a fault.
std::optional<std::string> RandomPlay::leadsOn() {
    if (fault) return fault;
    const std::string start = screen();
    // Compares with the screen at the start, not with the one before the last step.
    const auto movedOn = [&] { return screen() != start; };
    for (const seconds patience : {seconds{3}, seconds{30}, seconds{301}}) {
        if (!player.device.alerts.empty()) answerAlert();
        if (fault || movedOn()) return fault;
        const auto points = touchables();
        // The points are those found at the start of the round. At most 60 are tapped, each taking
        // 66 + 400 ms, so a round's taps last under 28 s of game time.
        for (std::size_t i = 0; i < points.size() && i < 60; ++i) {
            const Vec2 point = points[i];
            perform("leading on: tap " + at(point), [=, this] {
                tapHeld(point, milliseconds{66});
                player.wait(milliseconds{400});
            });
            if (fault || movedOn()) return fault;
        }
        perform("leading on: back key", [this] {
            player.back();
            player.wait(milliseconds{400});
        });
        if (fault || movedOn()) return fault;
        perform("leading on: wait " + std::to_string(patience.count()) + " s", [=, this] { player.wait(patience); });
        if (fault || movedOn()) return fault;
    }
    // This message is returned but not kept in fault, so later calls to step still run.
    return "no sensible input leads on from " + start;
}

std::string RandomPlay::recentSteps() const {
    std::string out;
    // Lines about an exit already start with two spaces, so they end up indented below the step
    // that caused them.
    for (const std::string& line : recent) out += "  " + line + "\n";
    return out;
}

}  // namespace testing_support
