// Where the level map puts things: the 20 level buttons and the 19 footprints along the path, in map
// coordinates that each layout shifts by its own offset, and the pictures of the three lives pots.
#pragma once

#include "shell/display.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace screens {

inline constexpr int mapLevels = 20;

struct MapSpot {
    double x;
    double mapY;
};

struct FootprintSpot {
    const char* image;
    double x;
    double mapY;
};

// Level N at index N - 1; footprint k, between level k and level k + 1, at index k - 1.
extern const std::array<MapSpot, mapLevels> levelSpots;
extern const std::array<FootprintSpot, mapLevels - 1> footprintSpots;
inline constexpr std::array<double, 3> potX{210, 320, 430};
inline constexpr double potY = 60;

struct MapLayout {
    double offset;       // subtracted from a map y to give the canvas y
    double backgroundY;  // where the picture starts, which is also the lower drag bound
    double upperBound;
};
MapLayout mapLayoutOf(const shell::Display& display);

// The pots' pictures for 0 to 6 lives; none for any other count.
std::optional<std::array<std::string, 3>> potImages(long long lives);

// An unlocked level's button shows its best rating, or no rating yet; a rating outside 1 to 7 leaves the
// level locked.
std::optional<std::string> unlockedButtonImage(std::string_view ratingText);

// Seconds of the countdown as shown: one digit gets a leading "0".
std::string twoDigits(const std::string& seconds);

}  // namespace screens
