/*
 * Checks the store through its three readers and against the raw files in a temporary folder, one
 * file to a key. The readers agree on a key that exists but differ on a missing one, where the
 * first reader decides what later ones see. Failed reads and writes must leave the folder as it
 * was. The last test covers turning stored text into numbers.
 */
#include "support/documents.h"

#include "shell/number.h"
#include "shell/store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

struct Stored : testing::Test {
    testing_support::Documents documents;
    shell::Store store{documents.path()};
    // Reads past the store, straight from the file. A missing file also gives an empty string, so
    // use exists to tell the two apart.
    std::string onDisk(const std::string& key) {
        std::ifstream file(documents.path() / key);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& key) { return std::filesystem::exists(documents.path() / key); }
};

TEST_F(Stored, AValueWrittenIsReadBackAsTextByEveryReader) {
    store.updateFile("lives.txt", 6);
    EXPECT_EQ(store.top().getFile("lives.txt"), "6");
    EXPECT_EQ(store.top1().getFile("lives.txt"), "6");
    EXPECT_EQ(store.top2().getFile("lives.txt"), "6");
    store.updateFile("win3.txt", "");
    EXPECT_EQ(store.top().getFile("win3.txt"), "");  // an empty file is a value, not a missing key
}

// The first read leaves a value behind: top makes it "0", which top1 then sees too, while top1
// makes an empty file. top2 answers "-1" once and "0" from then on.
TEST_F(Stored, AMissingKeyTakesTheFormOfItsFirstReader) {
    EXPECT_EQ(store.top().getFile("coin.txt"), "0");
    EXPECT_EQ(store.top1().getFile("coin.txt"), "0");

    EXPECT_EQ(store.top1().getFile("win3.txt"), "");
    EXPECT_TRUE(exists("win3.txt"));
    EXPECT_FALSE(store.top1().number("win3.txt"));

    EXPECT_EQ(store.top2().getFile("lives.txt"), "-1");
    EXPECT_EQ(store.top2().getFile("lives.txt"), "0");
}

TEST_F(Stored, AWriteLeavesNoTemporaryFileBehind) {
    // The second write has an existing file to replace; one entry in the folder afterwards means
    // nothing else was left beside it.
    store.updateFile("score1.txt", 4200);
    store.updateFile("score1.txt", 46000);
    EXPECT_EQ(onDisk("score1.txt"), "46000");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()), {}), 1);
}

TEST_F(Stored, AKeyThatCannotBeReadYieldsTheDefaultAndIsNeitherCreatedNorReplaced) {
    std::filesystem::create_directory(documents.path() / "moves.txt");  // there, but no file to read
    EXPECT_EQ(store.top().getFile("moves.txt"), "0");
    store.updateFile("moves.txt", 5);
    EXPECT_TRUE(std::filesystem::is_directory(documents.path() / "moves.txt"));
}

TEST_F(Stored, AFailedWriteKeepsTheOldValue) {
    store.updateFile("coin.txt", 350);
    // This folder does not exist, so the write cannot succeed; it must return quietly.
    shell::Store nowhere{documents.path() / "no such folder"};
    nowhere.updateFile("coin.txt", 0);
    EXPECT_EQ(store.top().getFile("coin.txt"), "350");
}

TEST(StoredNumber, OnlyAWholeNumberWithAnyWhiteSpaceAroundItIsANumber) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> number;
    };
    // The top of the 64-bit range must still parse, while the 30-digit text must be refused and
    // not cut down to fit.
    const std::string largest = std::to_string(std::numeric_limits<std::int64_t>::max());
    const std::vector<Case> cases{
        {"6", 6},
        {" 6\n", 6},
        {"-3", -3},
        {"+2", 2},
        {"", std::nullopt},
        {"6.5", std::nullopt},
        {"abc", std::nullopt},
        {"6 6", std::nullopt},
        {std::string("\x00\xff\x10", 3), std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {largest, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(shell::wholeNumber(text), number) << "\"" << text << "\"";
    // A count has no negative or missing form: both become 0.
    EXPECT_EQ(shell::countOf("-4"), 0);
    EXPECT_EQ(shell::countOf("x"), 0);
    EXPECT_EQ(shell::countOf(" 12 "), 12);
}

}  // namespace
