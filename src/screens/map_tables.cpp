/*
 * Holds the map's coordinates and the rules that turn stored values into pictures and text. The
 * functions keep no state and touch no store: callers pass in what they read, and an empty result
 * tells them to leave what is on screen as it is.
 */
#include "map_tables.h"

#include "shell/number.h"

namespace screens {

// Map y falls as the path climbs. Level 1 at 2819 starts at canvas y 1079 in the tall layout (2819
// - 1740) and at 889 in the other. Level 20 at 1225 starts at -515 or -705, above the canvas,
// until the map is dragged down.
const std::array<MapSpot, mapLevels> levelSpots{{
    {250, 2819}, {370, 2730}, {250, 2609}, {280, 2437}, {500, 2346}, {382, 2260}, {206, 2256},
    {230, 2102}, {240, 1944}, {420, 1999}, {500, 1900}, {480, 1752}, {280, 1671}, {180, 1528},
    {325, 1449}, {500, 1516}, {470, 1404}, {545, 1270}, {400, 1196}, {225, 1225},
}};

const std::array<FootprintSpot, mapLevels - 1> footprintSpots{{
    {"footprint_right.png", 320, 2800}, {"footprint_left.png", 320, 2650},  {"footprint.png", 250, 2519},
    {"footprint_right.png", 350, 2419}, {"footprint_left.png", 420, 2324},  {"footprint_left.png", 302, 2280},
    {"footprint_right.png", 186, 2186}, {"footprint_right.png", 225, 2028}, {"footprint_right.png", 350, 1984},
    {"footprint_right.png", 520, 1965}, {"footprint_left.png", 510, 1830},  {"footprint_left.png", 350, 1702},
    {"footprint_left.png", 220, 1601},  {"footprint_right.png", 245, 1500}, {"footprint_right.png", 400, 1500},
    {"footprint_left.png", 530, 1426},  {"footprint_right.png", 500, 1334}, {"footprint_left.png", 470, 1240},
    {"footprint_left.png", 305, 1220},
}};

MapLayout mapLayoutOf(const shell::Display& display) {
    if (display.tall()) return {1740, -60, 1200};
    return {1930, -230, 1200};
}

std::optional<std::array<std::string, 3>> potImages(long long lives) {
    if (lives < 0 || lives > 6) return std::nullopt;
    // Each pot holds two lives: half full with one, full with two.
    std::array<std::string, 3> pots;
    for (std::size_t pot = 0; pot < pots.size(); ++pot) {
        // What is left for this pot after the ones before it took two each. With 3 lives the pots
        // see 3, 1 and -1: full, half full, empty.
        const long long held = lives - 2 * static_cast<long long>(pot);
        pots[pot] = held >= 2 ? "images/fill_10.png" : held == 1 ? "images/fill_4.png" : "images/fill_0.png";
    }
    return pots;
}

std::optional<std::string> unlockedButtonImage(std::string_view ratingText) {
    const auto rating = shell::wholeNumber(ratingText);
    // Text that is no number means not rated yet and still opens the level, whereas a stored 0 is
    // a number out of range.
    if (!rating) return "levelcleared.png";
    if (*rating < 1 || *rating > 7) return std::nullopt;
    return "levelcleared_" + std::to_string(*rating) + ".png";
}

// Counts characters: "7" becomes "07", while "12" and an empty text stay as they are.
std::string twoDigits(const std::string& seconds) { return seconds.size() == 1 ? "0" + seconds : seconds; }

}  // namespace screens
