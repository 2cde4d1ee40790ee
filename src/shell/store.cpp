/*
 * Reads and replaces the key files. A `Reader` that finds no file creates one through `updateFile`
 * with its own default, so even a read can write. `updateFile` returns nothing, so callers are not
 * told of a failed write.
 */
#include "store.h"

#include "number.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace shell {

std::string Store::Reader::getFile(std::string_view key) const {
    const auto path = store.pathOf(key);
    std::error_code error;
    // `symlink_status` does not follow links, so a link to nowhere counts as existing and is not
    // replaced by the default.
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        store.updateFile(key, created);
        return std::string(missing);
    }
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on some platforms, hence the separate test.
    if (!file || std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "quobbly: cannot read %s\n", std::string(key).c_str());
        return std::string(missing);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::int64_t> Store::Reader::number(std::string_view key) const { return wholeNumber(getFile(key)); }

void Store::updateFile(std::string_view key, std::string_view value) const {
    const auto path = pathOf(key);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return;
    // A value that is there but cannot be read is kept rather than replaced blindly.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
        !std::ifstream(path, std::ios::binary)) {
        std::fprintf(stderr, "quobbly: cannot replace %s\n", std::string(key).c_str());
        return;
    }
    auto temporary = path;
    temporary += ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            std::fprintf(stderr, "quobbly: cannot write %s\n", std::string(key).c_str());
            return;
        }
        file.write(value.data(), static_cast<std::streamsize>(value.size()));
        // Closing flushes the buffered text, so a full disk may show only now. Testing the stream
        // before the rename keeps the old value in that case.
        file.close();
        if (!file) {
            std::filesystem::remove(temporary, error);
            std::fprintf(stderr, "quobbly: cannot write %s\n", std::string(key).c_str());
            return;
        }
    }
    // Both names lie in one folder, so the rename need not cross file systems.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        std::fprintf(stderr, "quobbly: cannot write %s\n", std::string(key).c_str());
    }
}

}  // namespace shell
