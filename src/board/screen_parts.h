// The pieces every screen of a level is made of: a group that takes every touch on the canvas (a popup or end
// screen must shield the board, the bar and a lying honey drop beneath it), embossed texts and buttons.
#pragma once

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"

#include <functional>
#include <string>

namespace board {

// Every text of the level is white or gold, embossed in one warm brown.
inline constexpr engine::Color embossColor{0.55F, 0.27F, 0, 1};
inline constexpr engine::Emboss emboss{embossColor, embossColor};
inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color gold{1, 0.8F, 0.01F, 1};

inline engine::Group& shieldedGroup(engine::Group& layer, engine::Size canvas) {
    auto& group = layer.add<engine::Group>();
    auto& shield = group.add<engine::Rectangle>(canvas, engine::Color{0, 0, 0, 0});
    shield.moveTo({canvas.width / 2, canvas.height / 2});
    shield.setTouchListener([](const engine::TouchEvent&) { return true; });
    return group;
}

inline engine::Text& embossedText(engine::Group& group, std::string text, double size, engine::Color color,
                                  engine::Vec2 at) {
    auto& made = group.add<engine::Text>(std::move(text), size, color, emboss);
    made.moveTo(at);
    return made;
}

inline engine::Image& picture(engine::Group& group, std::string file, engine::Size size, engine::Vec2 at) {
    auto& made = group.add<engine::Image>(std::move(file), size);
    made.moveTo(at);
    return made;
}

inline engine::Button& button(engine::Group& group, std::string normal, std::string pressed, engine::Size size,
                              engine::Vec2 at, std::function<void()> onRelease) {
    auto& made = group.add<engine::Button>(std::move(normal), std::move(pressed), size, std::move(onRelease));
    made.moveTo(at);
    return made;
}

}  // namespace board
