/*
 * Runs the whole game against fake devices and plays it through the engine's touch and key calls.
 * Input itself takes no time: the clock moves only through wait, or directly while the app is
 * suspended or closed. What a test checks comes from the current frame or from files in the
 * documents folder, which outlive a relaunch.
 */
#include "player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {
// Integer division gives 33333 microseconds, a thirtieth of a second rounded down.
constexpr auto step = std::chrono::microseconds{1'000'000 / 30};
}

Player::Player(const Launch& launch) {
    device.platform = launch.platform;
    device.pixelHeight = launch.tall ? 1136 : 960;
    // Files must be in place before launchGame, so that the game finds them when it starts.
    for (const auto& [key, value] : launch.stored) store(key, value);
    launchGame();
}

Player::~Player() = default;

void Player::launchGame() {
    theGame = std::make_unique<Game>(Platform{device, audio, random, ads.networks(), documents.path(), QUOBBLY_ASSETS});
    // The ads need the engine of this very Game, so each launch attaches them again, before start.
    ads.attach(theGame->engine());
    theGame->start();
}

void Player::wait(std::chrono::microseconds time) {
    // The device clock moves first, so code run by advance already reads the later time.
    device.clock += time;
    engine().advance(time);
}

bool Player::waitUntil(const std::function<bool()>& done, std::chrono::microseconds limit) {
    // The condition is tested before each step and once more at the end. The wait can overrun the
    // limit by less than a step: 10 s takes 301 steps, about 10.03 s.
    for (std::chrono::microseconds waited{0}; waited < limit; waited += step) {
        if (done()) return true;
        wait(step);
    }
    return done();
}

void Player::press(Vec2 at) { engine().touch(engine::TouchPhase::Began, at); }
void Player::moveTo(Vec2 at) { engine().touch(engine::TouchPhase::Moved, at); }
void Player::release(Vec2 at) { engine().touch(engine::TouchPhase::Ended, at); }

void Player::tap(Vec2 at) {
    press(at);
    wait(step);
    release(at);
    wait(step);
}

void Player::drag(const std::vector<Vec2>& path) {
    if (path.empty()) return;
    press(path.front());
    wait(step);
    for (std::size_t i = 1; i < path.size(); ++i) {
        moveTo(path[i]);
        wait(step);
    }
    release(path.back());
    wait(step);
}

void Player::back() {
    engine().key({engine::KeyEvent::Phase::Down, "back"});
    // A back key whose release the engine does not take closes the app, as the phone would.
    if (!engine().key({engine::KeyEvent::Phase::Up, "back"})) device.exitApp();
    wait(step);
}

void Player::menuKey() {
    engine().key({engine::KeyEvent::Phase::Down, "menu"});
    engine().key({engine::KeyEvent::Phase::Up, "menu"});
    wait(step);
}

void Player::minimise(std::chrono::seconds away) {
    engine().suspend();
    // Only the device clock moves here; the engine is not advanced for the time away.
    device.clock += away;
    engine().resume();
    wait(step);
}

void Player::relaunch(std::chrono::seconds closed) {
    // The old game is destroyed before the clock moves, and before a new one is built on the same
    // devices and documents.
    theGame.reset();
    device.clock += closed;
    launchGame();
}

std::string Player::scene() const { return theGame->engine().scenes().currentName(); }
std::string Player::overlay() const { return theGame->engine().scenes().overlayName(); }
engine::Frame Player::frame() const { return theGame->engine().frame(); }

std::optional<engine::Sprite> Player::picture(const std::string& file) const {
    const engine::Frame shown = frame();
    // Searched from the back, because later sprites are drawn over earlier ones.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->kind == engine::Sprite::Kind::Image && it->source == file) return *it;
    }
    return std::nullopt;
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> out;
    for (const auto& sprite : frame()) {
        if (sprite.kind == engine::Sprite::Kind::Text || sprite.kind == engine::Sprite::Kind::EmbossedText)
            out.push_back(sprite.source);
    }
    return out;
}

bool Player::showsText(const std::string& text) const {
    const auto shown = texts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

std::optional<std::string> Player::textAt(Vec2 at) const {
    const engine::Frame shown = frame();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const bool text = it->kind == engine::Sprite::Kind::Text || it->kind == engine::Sprite::Kind::EmbossedText;
        if (text && std::abs(it->centre.x - at.x) <= 1 && std::abs(it->centre.y - at.y) <= 1) return it->source;
    }
    return std::nullopt;
}

std::string Player::stored(const std::string& key) const {
    std::ifstream file(documents.path() / key, std::ios::binary);
    // A missing file reads as an empty string, just like an empty file; storedExists tells them
    // apart.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Player::storedExists(const std::string& key) const { return std::filesystem::exists(documents.path() / key); }

void Player::store(const std::string& key, const std::string& value) {
    // The temporary stream closes at the end of the statement, so the value is written out before
    // anything reads the file.
    std::ofstream(documents.path() / key, std::ios::binary | std::ios::trunc) << value;
}

}  // namespace testing_support
