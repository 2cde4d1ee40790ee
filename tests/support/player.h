// A player of the whole game: it launches Quobbly on a fake phone, touches the canvas, presses the phone's keys,
// lets simulated time pass, and reads what is on the screen and what is stored. Tests are short scripts of what
// a player does.
#pragma once

#include "documents.h"
#include "fake_audio.h"
#include "fake_device.h"
#include "scripted_random.h"

#include "game.h"
#include "platform/stand_in_ads.h"

#include "engine/frame.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

using namespace std::chrono_literals;
using engine::Vec2;

struct Launch {
    bool tall = false;
    std::string platform = "Android";
    std::map<std::string, std::string> stored;  // written to the documents folder before the launch
};

class Player {
public:
    explicit Player(const Launch& launch = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Time passes on the engine and on the wall clock alike.
    void wait(std::chrono::microseconds time);
    // Waits in steps until `done` holds, or gives up after `limit`; true when it held.
    bool waitUntil(const std::function<bool()>& done, std::chrono::microseconds limit = 10s);

    void tap(Vec2 at);
    void drag(const std::vector<Vec2>& path);
    void press(Vec2 at);
    void moveTo(Vec2 at);
    void release(Vec2 at);
    void back();
    void menuKey();
    // The app goes to the background for a while; no game time passes meanwhile.
    void minimise(std::chrono::seconds away);
    // Closes the app, lets time pass, and launches it again on the same documents.
    void relaunch(std::chrono::seconds closed = 0s);

    std::string scene() const;
    std::string overlay() const;
    engine::Frame frame() const;
    // The topmost sprite showing this picture, if any.
    std::optional<engine::Sprite> picture(const std::string& file) const;
    bool shows(const std::string& file) const { return picture(file).has_value(); }
    std::vector<std::string> texts() const;
    bool showsText(const std::string& text) const;
    // The topmost text shown at this canvas point, give or take a pixel.
    std::optional<std::string> textAt(Vec2 at) const;

    std::string stored(const std::string& key) const;
    bool storedExists(const std::string& key) const;
    void store(const std::string& key, const std::string& value);

    FakeDevice device;
    FakeAudio audio;
    ScriptedRandom random;
    platform::StandInAds ads{false};  // no advertisement is ever available, as on a phone offline
    Documents documents;

    Game& game() { return *theGame; }
    engine::Engine& engine() { return theGame->engine(); }

private:
    void launchGame();
    std::unique_ptr<Game> theGame;
};

}  // namespace testing_support
