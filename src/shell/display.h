// The display configuration, fixed once at start-up by the screen's height in pixels: the standard layout on a
// 640 x 960 canvas, or the tall layout on 640 x 1136 from 1136 pixels up. Every scene of one layout leads only
// to scenes of the same layout, so the scene names carry it.
#pragma once

#include "engine/geometry.h"

#include <string>

namespace shell {

enum class Layout { Standard, Tall };

struct Display {
    Layout layout = Layout::Standard;
    engine::Size canvas{640, 960};

    static Display forScreenHeight(int pixels);
    engine::Vec2 centre() const { return {canvas.width / 2, canvas.height / 2}; }
    bool tall() const { return layout == Layout::Tall; }

    // "home" is "homei" in the tall layout, and so on for every scene.
    std::string scene(const std::string& standardName) const { return tall() ? standardName + "i" : standardName; }
    // Overlays take "5" instead: "getapp5", "powerinapp5".
    std::string overlay(const std::string& standardName) const { return tall() ? standardName + "5" : standardName; }
};

inline constexpr int tallScreenHeight = 1136;

}  // namespace shell
