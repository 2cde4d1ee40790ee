/*
 * Turns pictures and filled rectangles into sprites, applying the scale and alpha gathered from
 * their parents.
 */
#include "image.h"

namespace engine {

namespace {
// Only the size is scaled: a sprite is placed by its centre, so it grows evenly on both sides.
Size scaled(Size size, const Placement& at) { return {size.width * at.xScale, size.height * at.yScale}; }
}  // namespace

void Image::draw(const Placement& at, Frame& frame) const {
    frame.push_back({.kind = Sprite::Kind::Image,
                     .source = file,
                     .centre = at.offset,
                     .size = scaled(imageSize, at),
                     .color = {1, 1, 1, at.alpha},
                     .rotation = rotation});
}

// The fill's own alpha multiplies the placement's: 0.5 under 0.5 gives 0.25.
void Rectangle::draw(const Placement& at, Frame& frame) const {
    if (fill.a * at.alpha <= 0) return;  // an invisible shield draws nothing, yet still takes touches
    frame.push_back({.kind = Sprite::Kind::Rect,
                     .source = {},
                     .centre = at.offset,
                     .size = scaled(rectSize, at),
                     .color = {fill.r, fill.g, fill.b, fill.a * at.alpha}});
}

}  // namespace engine
