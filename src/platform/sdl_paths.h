// Where the program finds what it needs, from whatever folder it was started in: its assets beside it (an
// installed copy or the build tree), the font, and the player's documents folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

std::optional<std::filesystem::path> findAssets();
// A font file named like the game's font in assets/fonts, else the Cherry Bomb copy that the build ships.
std::optional<std::filesystem::path> findFont(const std::filesystem::path& assets, const std::string& fontName);
std::filesystem::path standardDataFolder();

}  // namespace platform
