// Canvas geometry: every position is the centre of what it places, in pixels of the 640-wide canvas.
#pragma once

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Channels from 0 to 1, as the game's colour tables give them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// A box around a centre, for hit tests.
struct Box {
    Vec2 centre;
    Size size;
    bool contains(Vec2 point) const {
        return point.x >= centre.x - size.width / 2 && point.x <= centre.x + size.width / 2 &&
               point.y >= centre.y - size.height / 2 && point.y <= centre.y + size.height / 2;
    }
};

}  // namespace engine
