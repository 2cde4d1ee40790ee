// A button of two pictures: it shows the pressed one while the finger that began on it is on it, and acts only
// when that finger lifts on it. A disabled button lets touches through to what lies beneath.
#pragma once

#include "node.h"

#include <functional>
#include <string>

namespace engine {

class Button : public Node {
public:
    Button(std::string normal, std::string pressed, Size size, std::function<void()> onRelease = {})
        : normalFile(std::move(normal)),
          pressedFile(std::move(pressed)),
          buttonSize(size),
          onRelease(std::move(onRelease)) {}

    std::string normalFile;
    std::string pressedFile;
    Size buttonSize;
    std::string id;
    std::function<void()> onRelease;

    void setEnabled(bool on);
    bool enabled() const { return isEnabled; }
    bool pressed() const { return isPressed; }

    Size size() const override { return buttonSize; }
    bool listensToTouch() const override { return true; }
    bool touch(const TouchEvent& event) override;
    void draw(const Placement& at, Frame& frame) const override;

private:
    bool isEnabled = true;
    bool isPressed = false;
    bool tracking = false;
};

}  // namespace engine
