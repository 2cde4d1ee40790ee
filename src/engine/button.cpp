/*
 * Follows one finger from its start on the button to its lifting or cancelling. The button takes
 * the touch focus at the start and gives it back at the end, and tracking marks the time between.
 */
#include "button.h"

#include "touch.h"

namespace engine {

void Button::setEnabled(bool on) {
    isEnabled = on;
    // Forgetting the finger means that enabling the button again in mid-touch does not let that
    // touch press it.
    if (!on) isPressed = tracking = false;
}

bool Button::touch(const TouchEvent& event) {
    if (!isEnabled) return false;
    switch (event.phase) {
    case TouchPhase::Began:
        tracking = isPressed = true;
        event.focus(this);
        return true;
    case TouchPhase::Moved:
        if (!tracking) return false;
        // Tracking goes on when the finger slides off, so sliding back shows the pressed picture
        // again.
        isPressed = box().contains(event.position);
        return true;
    case TouchPhase::Ended: {
        if (!tracking) return false;
        const bool inside = box().contains(event.position);
        // State and focus are cleared first, so onRelease finds the button already at rest.
        tracking = isPressed = false;
        event.focus(nullptr);
        if (inside && onRelease) onRelease();
        return true;
    }
    case TouchPhase::Cancelled:
        tracking = isPressed = false;
        event.focus(nullptr);
        return true;
    }
    return false;
}

void Button::draw(const Placement& at, Frame& frame) const {
    frame.push_back({.kind = Sprite::Kind::Image,
                     .source = isPressed ? pressedFile : normalFile,
                     .centre = at.offset,
                     .size = {buttonSize.width * at.xScale, buttonSize.height * at.yScale},
                     .color = {1, 1, 1, at.alpha}});
}

}  // namespace engine
