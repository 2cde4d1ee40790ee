// A picture from the assets, drawn at the size it is given.
#pragma once

#include "node.h"

#include <string>

namespace engine {

class Image : public Node {
public:
    Image(std::string file, Size size) : file(std::move(file)), imageSize(size) {}

    std::string file;
    Size imageSize;

    Size size() const override { return imageSize; }
    void draw(const Placement& at, Frame& frame) const override;
};

// A filled rectangle.
class Rectangle : public Node {
public:
    Rectangle(Size size, Color fill) : rectSize(size), fill(fill) {}

    Size rectSize;
    Color fill;

    Size size() const override { return rectSize; }
    void draw(const Placement& at, Frame& frame) const override;
};

}  // namespace engine
