// What the host tells and offers the game besides drawing and sound: the device's facts, native alerts, leaving
// the app, and the wall clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Device {
public:
    virtual ~Device() = default;
    virtual std::string platformName() const = 0;
    virtual int screenPixelHeight() const = 0;
    virtual void hideStatusBar() = 0;
    // Seconds of the epoch.
    virtual std::int64_t wallClock() const = 0;
    // A native alert; `answer` is told which button was pressed, 1 for the first.
    virtual void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                       std::function<void(int)> answer) = 0;
    virtual void exitApp() = 0;
};

}  // namespace engine
