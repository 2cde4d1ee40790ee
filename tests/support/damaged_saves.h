// Documents folders as a long-lived phone may leave them: every key the game keeps, each holding a sensible value,
// a damaged one (empty, binary, negative, 30 digits, the largest whole numbers, words) or nothing at all, and now
// and then a folder where a key's file should be.
#pragma once

#include "engine/random.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Every key the game keeps in its documents folder.
std::vector<std::string> storedKeys();

struct Save {
    std::string name;  // says what kind of save it is, for a failure's message
    std::map<std::string, std::string> values;
    std::optional<std::string> folderInPlaceOf;  // a key whose file is a folder
};

// One of a few kinds of save, chosen by `random`: a first launch, a player well on with coins and stock, one
// with no life left, and damaged ones.
Save randomSave(engine::Random& random);

}  // namespace testing_support
