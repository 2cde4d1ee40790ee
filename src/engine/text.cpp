/*
 * Turns a text node into one sprite of the frame, scaled and faded by its placement.
 */
#include "text.h"

namespace engine {

void Text::draw(const Placement& at, Frame& frame) const {
    // Fading multiplies alpha alone: a colour at 0.5 under a placement at 0.5 is drawn at 0.25.
    auto faded = [&](Color c) { return Color{c.r, c.g, c.b, c.a * at.alpha}; };
    Sprite sprite{.kind = emboss ? Sprite::Kind::EmbossedText : Sprite::Kind::Text,
                  .source = text,
                  .centre = at.offset,
                  .size = {fontSize * at.xScale, fontSize * at.yScale},
                  .color = faded(color)};
    if (emboss) {
        sprite.highlight = faded(emboss->highlight);
        sprite.shadow = faded(emboss->shadow);
    }
    frame.push_back(std::move(sprite));
}

}  // namespace engine
