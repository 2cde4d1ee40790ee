// The desktop window that stands in for the phone. The mouse (or a touch screen) is the finger, Escape and the
// back key are "back", the menu key is "menu", and minimising the window, sending the app to the background or a
// wake long after its moment (a laptop asleep) suspend and resume the game.
#pragma once

#include "sdl_audio.h"
#include "sdl_screen.h"

#include "engine/assets.h"
#include "engine/device.h"
#include "engine/engine.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

struct HostOptions {
    std::optional<engine::Size> screen;  // pixels; the window's size
    std::string platformName = "Android";
    std::filesystem::path assets;
};

class SdlHost : public engine::Device {
public:
    explicit SdlHost(HostOptions options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Empty when the window is open; otherwise the one line that says why not.
    const std::string& failure() const { return whyNot; }
    engine::Audio& audio() { return *sound; }
    const engine::Assets& assetFolder() const { return assets; }

    // Opens the window for the canvas the game chose and draws every text in `font`, then runs until the player
    // leaves. The game's time runs from `started`, the moment it started up: the splash fades in while the window
    // is still being made.
    int run(engine::Engine& engine, const std::filesystem::path& font, std::chrono::steady_clock::time_point started);

    std::string platformName() const override { return options.platformName; }
    int screenPixelHeight() const override;
    void hideStatusBar() override {}
    std::int64_t wallClock() const override;
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answer) override;
    void exitApp() override { running = false; }

private:
    bool handle(const SDL_Event& event, engine::Engine& engine, bool& repaint);
    void suspend(engine::Engine& engine);
    void resume(engine::Engine& engine);
    void showPendingAlert();
    void afterFirstPicture();

    HostOptions options;
    engine::Assets assets;
    std::string whyNot;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlScreen> screen;
    std::unique_ptr<SdlAudio> sound;
    bool running = true;
    bool suspended = false;
    bool mouseDown = false;
    std::optional<std::int64_t> frozenClock;  // the wall clock as the game saw it when it fell asleep
    struct PendingAlert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(int)> answer;
    };
    std::optional<PendingAlert> pendingAlert;
};

}  // namespace platform
