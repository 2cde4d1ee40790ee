// The phone as a test sees it: a platform name, a screen height, a wall clock the test moves, and the alerts
// that the game raised, waiting for an answer.
#pragma once

#include "engine/device.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class FakeDevice : public engine::Device {
public:
    std::string platform = "Android";
    int pixelHeight = 960;
    std::chrono::microseconds clock = std::chrono::seconds{1'800'000'000};
    bool exited = false;
    bool statusBarHidden = false;

    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(int)> answer;
    };
    std::vector<Alert> alerts;

    std::string platformName() const override { return platform; }
    int screenPixelHeight() const override { return pixelHeight; }
    void hideStatusBar() override { statusBarHidden = true; }
    std::int64_t wallClock() const override { return std::chrono::duration_cast<std::chrono::seconds>(clock).count(); }
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answer) override {
        alerts.push_back({title, message, buttons, std::move(answer)});
    }
    void exitApp() override { exited = true; }
};

}  // namespace testing_support
