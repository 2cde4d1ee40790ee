/*
 * Compares the game before and after each step and reports the first broken rule as text. The
 * screen is read by counting known pictures in the scene tree, the stored values by reading the
 * key files directly. Board and layout rules need only the present state, while the rules for
 * stored values and lives also need what the previous check remembered. Call check after every
 * step, since two steps between checks are judged as one, and call relaunched when the app starts
 * anew.
 */
#include "game_watch.h"

#include "damaged_saves.h"

#include "shell/number.h"

#include "engine/image.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

bool isPiece(const std::string& file) {
    // "images/Bear" and ".png" take 15 characters, so a length of 16 leaves exactly one between
    // them. "images/Bear1.png" is a piece; "images/Bear1on.png", with 18, is a highlight.
    return file == "images/honey.png" ||
           (file.starts_with("images/Bear") && file.size() == 16 && file.ends_with(".png"));
}
bool isHighlight(const std::string& file) {
    return file == "images/honeyon.png" || (file.starts_with("images/Bear") && file.ends_with("on.png"));
}

// What one scene holds, hidden parts included: a highlight is hidden until its piece joins a chain.
struct Census {
    long pieces = 0;
    long highlights = 0;
    long winScreens = 0;
    long outOfMovesScreens = 0;
    long quitPopups = 0;
};

void take(const engine::Node& node, Census& census) {
    // A removed node takes its whole subtree out of the count, even children not marked as removed
    // themselves.
    if (node.removed()) return;
    if (const auto* image = dynamic_cast<const engine::Image*>(&node)) {
        const std::string& file = image->file;
        census.pieces += isPiece(file) ? 1 : 0;
        census.highlights += isHighlight(file) ? 1 : 0;
        census.winScreens += file == "info/winscreen.png" || file == "info/winscreen5.png" ? 1 : 0;
        census.outOfMovesScreens += file == "images/bears.png" ? 1 : 0;
        census.quitPopups += file == "homepage/BG.png" ? 1 : 0;
    }
    if (const auto* group = dynamic_cast<const engine::Group*>(&node)) {
        for (const auto& child : group->children()) take(*child, census);
    }
}

// One census for each scene on the stage: the current one, one leaving it, and an overlay.
std::vector<Census> censusOfScenes(Player& player) {
    std::vector<Census> scenes;
    for (const auto& view : player.engine().stage().children()) {
        if (view->removed()) continue;
        take(*view, scenes.emplace_back());
    }
    return scenes;
}

// A missing file and a folder in its place both give nullopt, while an empty file gives an empty
// string. checkStored relies on that difference.
std::optional<std::string> readKey(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The game writes a count or a record as plain digits, and nothing else.
bool plainCount(const std::string& text) {
    // The largest 64-bit number has 19 digits, so longer text cannot be a count.
    return !text.empty() && text.size() <= 19 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "(none)"; }

bool isStock(const std::string& key) {
    return key == "lives.txt" || key == "coin.txt" || key == "pwr.txt" || key == "moves.txt";
}

// Gives a number only from 0 to 6. With anything else, such as a damaged "99", checkLives has no
// basis to compare and lets the step pass.
std::optional<std::int64_t> validLives(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    const auto number = shell::wholeNumber(*value);
    if (!number || *number < 0 || *number > 6) return std::nullopt;
    return number;
}

}  // namespace

GameWatch::GameWatch(Player& player) : player(player) {
    // What is on disk now is the baseline, so a save must be laid down before the watch is made,
    // or its values count as changes made by the game.
    for (const std::string& key : storedKeys()) before[key] = readKey(player.documents.path() / key);
}

// The stored values in before are kept on purpose, so a record lost between closing and launching
// still shows.
void GameWatch::relaunched() {
    quitPopupBefore = false;
    sceneBefore.clear();
    outOfMovesScreensBefore = 0;
}

std::optional<std::string> GameWatch::check() {
    // A fault on the screen returns before anything is remembered, so the next check still
    // compares with the state before the faulty step.
    if (auto fault = checkBoards()) return fault;
    if (auto fault = checkLayout()) return fault;
    std::map<std::string, std::optional<std::string>> now;
    for (const std::string& key : storedKeys()) now[key] = readKey(player.documents.path() / key);
    auto fault = checkStored(now);
    // Must run before the fields below are overwritten, because it compares the present screens
    // with the previous ones.
    if (!fault) fault = checkLives(now);

    long outOfMoves = 0;
    long quitPopups = 0;
    for (const Census& scene : censusOfScenes(player)) {
        outOfMoves += scene.outOfMovesScreens;
        quitPopups += scene.quitPopups;
    }
    outOfMovesScreensBefore = outOfMoves;
    quitPopupBefore = quitPopups > 0;
    sceneBefore = player.scene();
    before = std::move(now);
    return fault;
}

std::optional<std::string> GameWatch::checkBoards() const {
    for (const Census& scene : censusOfScenes(player)) {
        // A board is 6 columns of 7, so 42 pieces, and each brings a highlight that is counted
        // even while hidden. A scene without pieces must have no highlights either.
        if ((scene.pieces != 0 && scene.pieces != 42) || scene.highlights != (scene.pieces == 0 ? 0 : 42))
            return "a board of " + std::to_string(scene.pieces) + " pieces and " + std::to_string(scene.highlights) +
                   " highlights";
        if (scene.winScreens + scene.outOfMovesScreens > 1)
            return std::to_string(scene.winScreens) + " win and " + std::to_string(scene.outOfMovesScreens) +
                   " out-of-moves screens at once";
        if (scene.quitPopups > 1) return std::to_string(scene.quitPopups) + " quit popups at once";
    }
    return std::nullopt;
}

std::optional<std::string> GameWatch::checkLayout() const {
    const bool tall = player.device.pixelHeight >= 1136;
    const std::string& scene = player.scene();
    // The suffix must agree with the height both ways: at 960 pixels a scene name ending in "i" is
    // a fault, and at 1136 one without it is.
    if (!scene.empty() && scene.ends_with("i") != tall) return "the scene " + scene + " of the other layout";
    const std::string& overlay = player.overlay();
    if (!overlay.empty() && overlay.ends_with("5") != tall) return "the overlay " + overlay + " of the other layout";
    return std::nullopt;
}

std::optional<std::string> GameWatch::checkStored(const std::map<std::string, std::optional<std::string>>& now) {
    for (const auto& [key, value] : now) {
        const auto& old = before.at(key);
        // Unchanged text passes even when damaged, and so does a file that is gone; the rules
        // below judge only values newly written.
        if (value == old || !value) continue;
        const std::string change = key + " went from " + quoted(old) + " to " + quoted(value);
        // A key read before it ever existed may be made empty, or "0", by its first reader.
        if (value->empty() && !old) continue;
        const bool stock = isStock(key);
        const bool record = key.starts_with("score") || key.starts_with("win") || key.starts_with("level");
        // The countdown, the two sound settings and powerup.txt have no rule here.
        if (!stock && !record) continue;
        if (!plainCount(*value)) return change + ": not a count";
        const auto number = shell::wholeNumber(*value);
        // Stays empty when the old text was no number. An empty optional compares as less than any
        // value, so "abc" turning into 7 lives is still a fault, while 99 turning into 98 is not.
        const auto was = old ? shell::wholeNumber(*old) : std::nullopt;
        // A damaged count above 6 is spent from like any other; the game never raises one past 6.
        if (key == "lives.txt" && number > 6 && !(was > 6 && number < was)) return change + ": more than 6 lives";
        if (!was) continue;
        if (key.starts_with("level") && *was == 1 && number != 1) return change + ": a level was locked again";
        if (key.starts_with("score") && *was > 0 && number < was) return change + ": a best score went down";
        // Only a rating from 1 to 7 is protected: 5 to 3 is a fault, but a damaged 99 may be
        // replaced by 3.
        if (key.starts_with("win") && *was >= 1 && *was <= 7 && number < was) return change + ": a rating went down";
    }
    return std::nullopt;
}

// A life is spent only by an ending: an out-of-moves screen appearing, or leaving a level by its quit popup.
std::optional<std::string> GameWatch::checkLives(const std::map<std::string, std::optional<std::string>>& now) {
    const auto was = validLives(before.at("lives.txt"));
    const auto is = validLives(now.at("lives.txt"));
    if (!was || !is || *is >= *was) return std::nullopt;
    long outOfMoves = 0;
    for (const Census& scene : censusOfScenes(player)) outOfMoves += scene.outOfMovesScreens;
    // Only a rise in out-of-moves screens counts, so one that stays up does not pay for a second
    // life. Going from 3 lives to 2 as the screen appears is one ending and passes; going from 3
    // to 1 then is a fault.
    const long endings =
        (outOfMoves > outOfMovesScreensBefore ? 1 : 0) + (quitPopupBefore && player.scene() != sceneBefore ? 1 : 0);
    if (*was - *is > endings)
        return "lives went from " + std::to_string(*was) + " to " + std::to_string(*is) + " with " +
               std::to_string(endings) + " ending(s)";
    return std::nullopt;
}

}  // namespace testing_support
