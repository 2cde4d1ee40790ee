/*
 * Lays a shield over the canvas and, on it, a background and two buttons, each of which is handed
 * one of the caller's callbacks.
 */
#include "board/quit_popup.h"

#include "board/screen_parts.h"

namespace board {

QuitPopup::QuitPopup(engine::Group& layer, const LayoutDef& layout, engine::Size canvas, std::function<void()> yes,
                     std::function<void()> no)
    : group(shieldedGroup(layer, canvas)) {
    const engine::Vec2 centre = layout.centre();
    picture(group, "homepage/BG.png", {570, 322}, centre);
    // Heights follow the layout's centre; y grows downward, so +70 lies below it and -125 above.
    button(group, "homepage/surebutton.png", "homepage/surebutton_on.png", {320, 101}, {320, centre.y + 70},
           std::move(yes));
    button(group, "homepage/closebutton.png", "homepage/closebutton_on.png", {64, 64}, {560, centre.y - 125},
           std::move(no));
}

}  // namespace board
