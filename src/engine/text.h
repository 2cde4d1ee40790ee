// Plain and embossed text in one font, centred on its position.
#pragma once

#include "node.h"

#include <optional>
#include <string>

namespace engine {

struct Emboss {
    Color highlight;
    Color shadow;
};

class Text : public Node {
public:
    Text(std::string text, double fontSize, Color color = {0, 0, 0, 1}, std::optional<Emboss> emboss = {})
        : text(std::move(text)), fontSize(fontSize), color(color), emboss(emboss) {}

    std::string text;
    double fontSize;
    Color color;
    std::optional<Emboss> emboss;

    // An estimate, for hit tests only: texts of this game take no touches of their own.
    Size size() const override { return {fontSize * 0.55 * static_cast<double>(text.size()), fontSize}; }
    void draw(const Placement& at, Frame& frame) const override;
};

}  // namespace engine
