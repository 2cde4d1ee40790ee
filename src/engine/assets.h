// The folder of pictures and sounds, as the game names them ("images/Bear1.png", "sounds/win.mp3").
#pragma once

#include "geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::filesystem::path path(const std::string& name) const { return folder / name; }
    bool exists(const std::string& name) const;
    // A picture's own size, read from its PNG header.
    std::optional<Size> imageSize(const std::string& name) const;
    // The name of a picture's double-resolution twin: "bees/1.png" gives "bees/1@2x.png".
    static std::string doubled(const std::string& name);

private:
    std::filesystem::path folder;
};

}  // namespace engine
