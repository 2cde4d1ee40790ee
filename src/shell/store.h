// The stored values: one small text file per key in the documents folder, written whole and read whole, with
// nothing cached, so the lives countdown that one screen writes is what the next screen reads.
//
// Three readers differ only in what a key that does not exist yet becomes: `top` creates it holding "0" and
// yields "0", `top1` creates it empty and yields "", `top2` creates it holding "0" and yields "-1" (start-up's
// first-run test). A file that exists but cannot be read yields the reader's default and is left alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class Store {
public:
    explicit Store(std::filesystem::path documents) : folder(std::move(documents)) {}

    class Reader {
    public:
        std::string getFile(std::string_view key) const;
        // The key read as a whole number, if it is one.
        std::optional<std::int64_t> number(std::string_view key) const;

    private:
        friend class Store;
        Reader(const Store& store, std::string_view created, std::string_view missing)
            : store(store), created(created), missing(missing) {}
        const Store& store;
        std::string_view created;  // what a missing key's new file holds
        std::string_view missing;  // what reading a missing key yields
    };

    Reader top() const { return {*this, "0", "0"}; }
    Reader top1() const { return {*this, "", ""}; }
    Reader top2() const { return {*this, "0", "-1"}; }

    // Replaces the value whole. The new text goes to a temporary file that then takes the key's name, so a
    // crash or a full disk leaves either the old value or the new one, never an empty file.
    void updateFile(std::string_view key, std::string_view value) const;
    void updateFile(std::string_view key, std::int64_t value) const { updateFile(key, std::to_string(value)); }

    const std::filesystem::path& documents() const { return folder; }

private:
    std::filesystem::path pathOf(std::string_view key) const { return folder / std::string(key); }
    std::filesystem::path folder;
};

}  // namespace shell
