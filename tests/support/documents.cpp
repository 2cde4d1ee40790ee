/*
 * Gives each instance an empty temporary folder, named by process id and a running count so that
 * concurrent tests do not share one.
 */
#include "documents.h"

#include <unistd.h>
#include <atomic>
#include <string>

namespace testing_support {

Documents::Documents() {
    static std::atomic<int> count{0};
    folder = std::filesystem::temp_directory_path() /
             ("quobbly-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

Documents::~Documents() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace testing_support
