/*
 * Finds asset files on disk, reads a picture's size without decoding it, and forms
 * double-resolution names.
 */
#include "assets.h"

#include <array>
#include <fstream>

namespace engine {

bool Assets::exists(const std::string& name) const {
    std::error_code error;
    // The error_code overload turns a file system error into false instead of an exception.
    return std::filesystem::is_regular_file(path(name), error);
}

std::optional<Size> Assets::imageSize(const std::string& name) const {
    std::ifstream file(path(name), std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), header.begin())) return std::nullopt;
    // PNG stores numbers with the high byte first; width starts at byte 16 and height at byte 20.
    // The bytes 0, 0, 2, 128 give 640.
    auto word = [&](std::size_t at) {
        return static_cast<double>((std::uint32_t{header[at]} << 24U) | (std::uint32_t{header[at + 1]} << 16U) |
                                   (std::uint32_t{header[at + 2]} << 8U) | std::uint32_t{header[at + 3]});
    };
    return Size{word(16), word(20)};
}

std::string Assets::doubled(const std::string& name) {
    const auto dot = name.rfind('.');
    const auto slash = name.rfind('/');
    // A dot before the last slash belongs to a folder, so "a.b/c" becomes "a.b/c@2x".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + "@2x";
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

}  // namespace engine
