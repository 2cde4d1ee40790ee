// A frame is a value: the display tree flattened into the sprites to draw, back to front. The host draws a
// frame only when it differs from the last one, so a still screen costs nothing however often it is rebuilt.
#pragma once

#include "geometry.h"

#include <string>
#include <vector>

namespace engine {

struct Sprite {
    enum class Kind { Image, Rect, Text, EmbossedText };
    Kind kind = Kind::Image;
    std::string source;  // the image's file, or the text itself
    Vec2 centre;
    Size size;            // on the canvas, scale included; for text, height is the font size
    Color color;          // a rectangle's fill, a text's colour; alpha multiplied by every parent's
    Color highlight;      // embossed text only
    Color shadow;         // embossed text only
    double rotation = 0;  // degrees clockwise about the centre
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

using Frame = std::vector<Sprite>;

}  // namespace engine
