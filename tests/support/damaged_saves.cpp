/*
 * Makes up the contents of a documents folder from a random source, as plain data that is not
 * written to disk here. storedKeys is the list of file names, and randomSave picks a kind of save
 * and fills in values for some of those keys. A key absent from the values stands for a missing
 * file.
 */
#include "damaged_saves.h"

#include <cstdint>
#include <limits>

namespace testing_support {

namespace {

// Built during static initialisation, so storedKeys must not be called from another file's static
// initialiser.
const std::vector<std::string> countdownKeys{"minutes.txt", "seconds.txt", "currenttime.txt", "nexttime.txt"};

// Some of these still parse as whole numbers, such as " 3 \n" and "99", which is past the limit of
// six lives. The binary text needs its explicit length because it starts with a zero byte.
std::string damagedValue(engine::Random& random) {
    static const std::vector<std::string> values{
        "",
        std::string("\x00\xff\x10\n\x7f", 5),
        "-1",
        "-7",
        "123456789012345678901234567890",
        std::to_string(std::numeric_limits<std::int64_t>::max()),
        std::to_string(std::numeric_limits<std::int64_t>::min()),
        "abc",
        "6.5",
        " 3 \n",
        "0x10",
        "99",
    };
    return values[static_cast<std::size_t>(random.between(0, static_cast<int>(values.size()) - 1))];
}

}  // namespace

std::vector<std::string> storedKeys() {
    std::vector<std::string> keys{"lives.txt", "coin.txt",   "pwr.txt",    "moves.txt",
                                  "music.txt", "sounds.txt", "powerup.txt"};
    keys.insert(keys.end(), countdownKeys.begin(), countdownKeys.end());
    for (int level = 1; level <= 20; ++level) {
        for (const char* record : {"level", "score", "win"}) keys.push_back(record + std::to_string(level) + ".txt");
    }
    return keys;
}

Save randomSave(engine::Random& random) {
    Save save;
    // Draws 3, 4 and 5 all land in the default case, so damaged saves come from half of the six
    // outcomes.
    switch (random.between(0, 5)) {
    case 0:
        save.name = "a first launch";
        break;
    case 1:
        save.name = "every level open, with coins and stock";
        save.values = {{"coin.txt", "5000"}, {"pwr.txt", "4"}, {"moves.txt", "12"}, {"powerup.txt", "1"}};
        for (int level = 1; level <= 20; ++level) {
            save.values["level" + std::to_string(level) + ".txt"] = "1";
            save.values["win" + std::to_string(level) + ".txt"] = std::to_string(random.between(0, 7));
            save.values["score" + std::to_string(level) + ".txt"] = std::to_string(random.between(0, 60000));
        }
        break;
    case 2:
        save.name = "no life left, a few levels open";
        save.values = {{"lives.txt", "0"}, {"coin.txt", "150"}, {"level2.txt", "1"}, {"level3.txt", "1"}};
        break;
    default:
        save.name = "damaged";
        for (const std::string& key : storedKeys()) {
            const int kind = random.between(0, 3);
            if (kind == 0) continue;  // missing
            // A level key has one outcome in four for missing, one for open and two for damaged.
            // For other keys, kind 1 is damaged as well.
            save.values[key] = kind == 1 && key.starts_with("level") ? "1" : damagedValue(random);
        }
        if (random.between(0, 1) == 0) {
            const auto keys = storedKeys();
            // The chosen key may also have an entry in values.
            save.folderInPlaceOf = keys[static_cast<std::size_t>(random.between(0, static_cast<int>(keys.size()) - 1))];
        }
        break;
    }
    return save;
}

}  // namespace testing_support
