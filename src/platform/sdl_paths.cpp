/*
 * Looks through a fixed list of folders and takes the first that holds the wanted file. Assets and
 * font share the candidates built around the program's folder, and a search without a match gives
 * an empty optional. The data folder is worked out from the environment alone, and is neither
 * created nor checked here.
 */
#include "sdl_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {
std::filesystem::path programFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::filesystem::current_path();
    // SDL allocates the string, so it is released once the path has copied it.
    std::filesystem::path folder = base;
    SDL_free(base);
    return folder;
}

std::vector<std::filesystem::path> besideProgram(const std::string& name) {
    const auto here = programFolder();
    return {here / name, here / ".." / "share" / "quobbly" / name, here / ".." / ".." / name};
}

// A build outside the source tree still finds the tree it was built from.
std::vector<std::filesystem::path> assetCandidates() {
    auto candidates = besideProgram("assets");
    candidates.emplace_back(QUOBBLY_SOURCE_ASSETS);
    return candidates;
}
}  // namespace

std::optional<std::filesystem::path> findAssets() {
    std::error_code error;
    for (const auto& candidate : assetCandidates()) {
        // The splash picture marks a folder as the assets. With the error code, an unreadable
        // candidate counts as a miss instead of throwing.
        if (std::filesystem::is_regular_file(candidate / "splash.png", error)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> findFont(const std::filesystem::path& assets, const std::string& fontName) {
    std::error_code error;
    for (const char* extension : {".ttf", ".otf", ".TTF", ".OTF"}) {
        const auto own = assets / "fonts" / (fontName + extension);
        if (std::filesystem::is_regular_file(own, error)) return own;
    }
    for (const auto& candidate : besideProgram("fonts")) {
        const auto shipped = candidate / "CherryBomb-Regular.otf";
        if (std::filesystem::is_regular_file(shipped, error)) return shipped.lexically_normal();
    }
    return std::nullopt;
}

std::filesystem::path standardDataFolder() {
    // An empty variable counts as unset. XDG_DATA_HOME=/d gives /d/quobbly.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "quobbly";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quobbly";
    return std::filesystem::current_path() / "quobbly-data";
}

}  // namespace platform
