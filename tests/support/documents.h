// A documents folder of the test's own, removed afterwards.
#pragma once

#include <filesystem>

namespace testing_support {

class Documents {
public:
    Documents();
    ~Documents();
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace testing_support
